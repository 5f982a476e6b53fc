#pragma once
// The canteen's bin: an item standing between -100 and 100 that reaches into
// its opening drops into it (linear, 0.5 s) and shrinks away.
#include "game/ui/base/RubbishBin.h"

namespace hospital::ui::canting {

class LaJiTong : public base::RubbishBin {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.LaJiTong";
    LaJiTong();
};

}  // namespace hospital::ui::canting
