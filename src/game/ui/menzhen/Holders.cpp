/*
 * Configures the clinic's open holders: each constructor only describes which items fit and where
 * they settle, and Holder applies it.
 */
#include "game/ui/menzhen/Holders.h"

#include <cmath>

#include "game/vo/Constant.h"

namespace hospital::ui::menzhen {

using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

DC1::DC1()
    : Holder({.refused = largeKinds(),
              .box =
                  [](const rt::Rect& r) {
                      // The centre may lie up to 50 either side of the resting middle -6, limits
                      // excluded.
                      double c = box::centre(r);
                      return -56 < c && c < 44 && -132 < r.bottom() && r.bottom() < 115;
                  },
              .into = Into::Self,
              .rest = rest::centreTo(-6, rest::level(67))}) {}

MenZhenGui::MenZhenGui()
    : Holder({.refused = largeKinds(),
              .box = box::sides(-208, 210, -89),
              .rest = rest::vertical(rest::exact(-95)),
              .sort = Sort::None,
              .props = {"penZai4"}}) {}

// A bottom of -60 falls in the range from -102 to -13 and rests on -13; one at 0 falls in none and
// stays.
GuiZi::GuiZi()
    : Holder({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_YI_DONG_LA_JI_TONG, vo::Constant::TYPE_LUN_YI},
              .box = box::sides(-150, 140, 150),
              .into = Into::Self,
              .rest = rest::vertical(rest::ranges({{-INFINITY, -134, -134}, {-102, -13, -13}, {15, 123, 123}}))}) {}

}  // namespace hospital::ui::menzhen
