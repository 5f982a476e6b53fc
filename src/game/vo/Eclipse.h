#pragma once
// An ellipse in a holder's coordinates (y grows downward): the tiers of the
// ward's toy stand. Outside its span the rims are not numbers, so every
// comparison with them is false.
#include <utility>

#include "runtime/base/geom.h"

namespace hospital::vo {

struct Eclipse {
    Eclipse(rt::Point centre, double a, double b) : center(centre), a(a), b(b), aa(a * a), bb(b * b) {}

    // The rims above and below x: (upper, lower).
    std::pair<double, double> getY(double x) const;
    // Between the rims at the point's x, both included.
    bool contains(rt::Point p) const;
    rt::Point getPoint(double angle) const;

    rt::Point center;
    double a, b, aa, bb;
};

}  // namespace hospital::vo
