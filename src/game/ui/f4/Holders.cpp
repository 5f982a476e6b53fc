#include "game/ui/f4/Holders.h"

#include "game/vo/Constant.h"

namespace hospital::ui::f4 {

using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

Desk::Desk()
    : Holder({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_DAN_JIA, vo::Constant::TYPE_LUN_YI},
              .box = box::sidesBetween(-232, 232, 10, 95),
              .sort = Sort::WithoutOffset,
              .props = {"flowers"}}) {}

}  // namespace hospital::ui::f4
