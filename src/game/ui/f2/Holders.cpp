#include "game/ui/f2/Holders.h"

#include "game/vo/Constant.h"

namespace hospital::ui::f2 {

using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

Desk::Desk()
    : Holder({.refused = largeKinds(),
              .box = box::sidesBetween(-264, 252, -76, 32),
              .sort = Sort::WithoutOffset,
              .searchInner = true,
              .props = {"huaPen"}}) {}

}  // namespace hospital::ui::f2
