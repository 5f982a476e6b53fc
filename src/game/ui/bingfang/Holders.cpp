/*
 * Supplies the settings that make the shared Holder into bedside tables, bed trays and a toy
 * stand. The box rule decides from an item's rectangle whether it is taken, and the rest rule
 * gives the shift that settles it. The toy stand brings its own functions for both, because its
 * rims curve and their height depends on the item's centre.
 */
#include "game/ui/bingfang/Holders.h"

#include "game/vo/Constant.h"

namespace hospital::ui::bingfang {

using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

Desk1::Desk1()
    : Holder({.refused = largeKinds(),
              .box = box::centred(-91, 107, 0),
              .rest = rest::vertical(rest::band(-18, -11)),
              .props = {"flower"}}) {}

Desk2::Desk2()
    : Holder({.refused = largeKinds(),
              .box = box::centred(-107, 107, -11),
              .rest = rest::vertical(rest::band(-21, -15)),
              .props = {"frame"}}) {}

Desk3::Desk3()
    : Holder({.refused = largeKinds(),
              .box = box::centred(-109, 107, -47),
              .rest = rest::vertical(rest::band(-58, -51)),
              .props = {"penZai", "zhiJinHe"}}) {}

Desk4::Desk4()
    : Holder({.refused = largeKinds(),
              .box = box::centred(-95, 118, -10),
              .rest = rest::vertical(rest::band(-20, -14)),
              .props = {"flower2"}}) {}

// No rest rule is given, so there is no shift for the sort to take into account.
LittleDesk::LittleDesk()
    : Holder({.refused = largeKinds(), .box = box::sidesBetween(-136, 127, -81, 4), .sort = Sort::WithoutOffset}) {}

ToySet::ToySet()
    : Holder({.refused = {vo::Constant::TYPE_PERSON},
              .box =
                  [](const rt::Rect& r) {
                      if (r.left() < -342 || r.right() > 342) return false;
                      // Where the centre lies outside the tier's span the rim is not a number, the
                      // comparison is false and the item is refused.
                      return r.bottom() <= bottomEclipse.getY(box::centre(r)).second;
                  },
              .into = Into::Self,
              .rest =
                  [](const rt::Rect& r) {
                      // Outside the upper tier's span both comparisons below fail, so the item
                      // isn't shifted. With the upper rim at -60, a bottom at -100 moves down 40.
                      auto [upper, lower] = topEclipse.getY(box::centre(r));
                      double b = r.bottom();
                      if (b > lower) return rt::Point{0, rest::level(133)(b)};
                      if (b < upper) return rt::Point{0, upper - b};
                      return rt::Point{0, 0};
                  }}) {}

}  // namespace hospital::ui::bingfang
