#include "game/ui/shoushushi/LaJiTong.h"

#include <algorithm>


namespace hospital::ui::shoushushi {

namespace {

// The common part must be at least half as wide as the item or the opening, and at least half
// as high as either.
bool fits(const rt::Rect& r) {
    constexpr rt::Rect opening{-56, -115, 110, 66};
    if (!base::RubbishBin::overlaps(r, opening)) return false;
    double w = std::min(r.right(), opening.right()) - std::max(r.left(), opening.left());
    double h = std::min(r.bottom(), opening.bottom()) - std::max(r.top(), opening.top());
    return (w >= r.width / 2 || w >= opening.width / 2) && (h >= r.height / 2 || h >= opening.height / 2);
}

}  // namespace

LaJiTong::LaJiTong()
    : RubbishBin({.refused = generalRefused(), .testsDestroyable = false, .fits = fits, .endPoint = {0, -73}}) {}

}  // namespace hospital::ui::shoushushi
