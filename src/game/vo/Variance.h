#pragma once
// A value with variance: value + (0.5 - r) * variance, r drawn afresh each
// time, so the result is uniform over value +- variance / 2.
#include "runtime/base/random.h"

namespace hospital::vo {

class Variance {
public:
    static double draw(double value, double variance) { return value + (0.5 - rt::random::next()) * variance; }
};

}  // namespace hospital::vo
