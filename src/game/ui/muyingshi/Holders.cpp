#include "game/ui/muyingshi/Holders.h"

#include "game/vo/Constant.h"

namespace hospital::ui::muyingshi {

using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

namespace {

// Level 70; a tall item goes further down until its top is at -90.
rt::Point settle(const rt::Rect& r) {
    double dy = rest::level(70)(r.bottom());
    if (r.top() + dy < -90) dy = -90 - r.top();
    return {0, dy};
}

}  // namespace

ChuGui3::ChuGui3()
    : Holder({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_BABY},
              .box = box::sides(-209, 254, 85),
              .into = Into::Self,
              .rest = rest::vertical(rest::level(51))}) {}

XiYuYongPin::XiYuYongPin()
    : Holder({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_BABY},
              .box =
                  [](const rt::Rect& r) {
                      return r.left() > -152 && r.right() < 172 && r.height < 180 && r.bottom() < 88;
                  },
              .into = Into::Self,
              .rest = settle}) {}

Desk::Desk() : DecorHolder({"xiangKuang"}) {}

ZhangPeng::ZhangPeng() : DecorHolder({"toy"}) {}

}  // namespace hospital::ui::muyingshi
