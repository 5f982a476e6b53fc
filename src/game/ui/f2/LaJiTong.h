#pragma once
// The bin in floor 2's toilet cubicle: an item between -58 and 60 that
// reaches into its opening drops into it at its own size.
#include "game/ui/base/RubbishBin.h"

namespace hospital::ui::f2 {

class LaJiTong : public base::RubbishBin {
public:
    static constexpr const char* CLASS_NAME = "ui.f2.LaJiTong";
    LaJiTong();
};

}  // namespace hospital::ui::f2
