#pragma once
// The catalogue items of the eye and dental clinic.
#include "game/ui/base/CatalogueItems.h"
#include "game/ui/f1/Items.h"
#include "game/vo/Constant.h"

namespace hospital::ui::yake {

// The same plant as floor 1's, another kind.
class PenZai : public base::InteractiveObj {
public:
    PenZai() {
        type = vo::Constant::TYPE_PEN_ZAI;
        areaRect = f1::PenZai::AREA;
    }
};

// The eye-chart pointer and the eye occluder, held by their grips.
class ShiLiBiaoGun : public base::TypedItem<vo::Constant::TYPE_SHI_LI_GUN> {};

class ShiLiZheYan : public base::TypedItem<vo::Constant::TYPE_SHI_LI_ZHE_YAN> {};

class YaoPing1 : public base::MedicineBottle {};
class YaoPing2 : public base::MedicineBottle {};

}  // namespace hospital::ui::yake
