#include "game/ui/yake/Holders.h"

#include "game/vo/Constant.h"

namespace hospital::ui::yake {

using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

YaKeTools::YaKeTools()
    : Holder({.box = box::sidesBetween(-116, 115, -18, 76),
              .into = Into::DrawnContainer,
              .rest = rest::vertical(rest::exact(75)),
              .sort = Sort::None}) {}

Robot::Robot() : DecorHolder() {}

}  // namespace hospital::ui::yake
