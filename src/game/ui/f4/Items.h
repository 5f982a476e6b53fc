#pragma once
// The catalogue items of floor 4.
#include "game/ui/base/CatalogueItems.h"
#include "game/vo/Constant.h"

namespace hospital::ui::f4 {

class Book1 : public base::BookItem<6> {};

class Book2 : public base::BookItem<2> {};

class Book3 : public base::BookItem<1> {};

// The walking aids of the wall rack.
class GuaiGun : public base::TypedItem<vo::Constant::TYPE_GUAI_GUN> {};

class GuaiZhang : public base::TypedItem<vo::Constant::TYPE_GUAI_ZHANG> {};

// The bandage sock: in a hand it turns its toes away from the body.
class BengDaiWa : public base::InteractiveObj {
public:
    BengDaiWa() { type = vo::Constant::TYPE_BENG_DAI_WA; }
    void doAction(const rt::RecordPtr& action) override;
};

}  // namespace hospital::ui::f4
