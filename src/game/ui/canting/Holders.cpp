/*
 * Describes three open surfaces to the base holder as data: the kinds refused, the box a drop must
 * meet, the parent it gets and the shift that brings it to rest. The base class does the work, and
 * only the display adds a test of its own.
 */
#include "game/ui/canting/Holders.h"

#include "game/vo/Constant.h"

namespace hospital::ui::canting {

using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

// The right edge must pass 0 as well: an item from -40 to -10 is refused though its left edge is
// in range.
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

ShuiGuoShiWu::ShuiGuoShiWu()
    : Holder({.refused = {vo::Constant::TYPE_PERSON},
              .box = box::sides(-484, 486, 156),
              .into = Into::Self,
              .rest = [](const rt::Rect& r) {
                  using C = rest::Clamp;
                  // Built once and shared by later calls. The outer walls are -483 and 486; the
                  // pairs -202/-142 and 142/203 stand at the two dividers.
                  static const auto sides = rest::clamps({{C::LeftWall, -483},
                                                          {C::PushLeft, -202},
                                                          {C::PushRight, -142},
                                                          {C::PushLeft, 142},
                                                          {C::PushRight, 203},
                                                          {C::RightWall, 486}});
                  // The bottom alone picks the level: -1 goes to -22, while 0 goes to 152.
                  double b = r.bottom();
                  return rt::Point{sides(r), b < 0 ? rest::exact(-22)(b) : rest::exact(152)(b)};
              }}) {}

bool ShuiGuoShiWu::canAcceptItem(const vo::TouchedPointItem& item) {
    // The drawn height as shown, scale included: a dragged item is enlarged.
    return item.view && item.view->height() <= 300 && Holder::canAcceptItem(item);
}

}  // namespace hospital::ui::canting
