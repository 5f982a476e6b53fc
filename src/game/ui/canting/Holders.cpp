#include "game/ui/canting/Holders.h"

#include "game/vo/Constant.h"

namespace hospital::ui::canting {

using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

FoodHolder::FoodHolder()
    : Holder(
          {.refused = {vo::Constant::TYPE_PERSON},
           .box = [](const rt::Rect& r) { return -50 < r.left() && r.left() < 224 && r.right() > 0 && r.top() < 48; },
           .into = Into::Self,
           .rest = rest::vertical(rest::level(0))}) {}

WeiBoLuTop::WeiBoLuTop()
    : Holder({.refused = {vo::Constant::TYPE_PERSON},
              .box = box::sides(-257, 80, 93),
              .into = Into::Self,
              .rest = rest::vertical(rest::exact(85)),
              .sort = Sort::None}) {}

}  // namespace hospital::ui::canting
