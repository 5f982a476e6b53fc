#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1).
#include <string_view>

namespace rt {

using Ease = double (*)(double);

namespace ease {

double linear(double t);
// The default wherever none is named: quadratic ease-out (0.75 at half time).
double quadOut(double t);

// By name: "linear", or a family ("quad", "cubic", "quart", "quint", "sine", "expo",
// "circ", "back", "elastic", "bounce") followed by "In", "Out" or "InOut", e.g.
// "cubicInOut". Null for an unknown name.
Ease named(std::string_view name);

}  // namespace ease
}  // namespace rt
