#pragma once
// The catalogue items of floor 1 (the queue ticket is ui/f1/No.h).
#include "game/ui/base/CatalogueItems.h"
#include "game/vo/Constant.h"

namespace hospital::ui::f1 {

class FirstAidBox : public base::TypedItem<vo::Constant::TYPE_FIRST_AID_BOX> {};

// The potted plant on the counter; its footprint is fixed, leaves or not.
class PenZai : public base::InteractiveObj {
public:
    static constexpr rt::Rect AREA{-55, -65, 107, 110};
    PenZai() {
        type = vo::Constant::TYPE_PEN_ZAI;
        areaRect = AREA;
    }
};

}  // namespace hospital::ui::f1
