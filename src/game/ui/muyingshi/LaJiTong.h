#pragma once
// The mother-and-baby room's bin: as floor 2's, and it takes coins.
#include "game/ui/base/RubbishBin.h"

namespace hospital::ui::muyingshi {

class LaJiTong : public base::RubbishBin {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.LaJiTong";
    LaJiTong();
};

}  // namespace hospital::ui::muyingshi
