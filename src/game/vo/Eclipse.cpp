#include "game/vo/Eclipse.h"

#include <cmath>

namespace hospital::vo {

std::pair<double, double> Eclipse::getY(double x) const {
    double d = x - center.x;
    // For a = 5, b = 3 and d = 4, h is 3 * sqrt(1 - 16/25) = 1.8.
    double h = b * std::sqrt(1 - d * d / aa);
    return {center.y - h, center.y + h};
}

bool Eclipse::contains(rt::Point p) const {
    auto [upper, lower] = getY(p.x);
    return upper <= p.y && p.y <= lower;
}

rt::Point Eclipse::getPoint(double angle) const {
    // The angle is the ellipse's parameter in radians; unless a equals b, it differs from the
    // direction seen from the centre.
    return {center.x + a * std::cos(angle), center.y + b * std::sin(angle)};
}

}  // namespace hospital::vo
