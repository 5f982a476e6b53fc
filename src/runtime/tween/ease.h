#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1).
#include <functional>
#include <string_view>

namespace rt {

using Ease = std::function<double(double)>;

namespace ease {

double linear(double t);
// The default wherever none is named: quadratic ease-out (0.75 at half time).
double quadOut(double t);

// By name: "linear", or a family ("quad", "cubic", "quart", "quint", "sine", "expo",
// "circ", "back", "elastic", "bounce") followed by "In", "Out" or "InOut", e.g.
// "cubicInOut". Null for an unknown name.
Ease named(std::string_view name);

// The back family with its overshoot: how far it pulls back before it starts
// (in) or runs past the end before it settles (out); "backIn" and the rest
// by name use kBackOvershoot.
constexpr double kBackOvershoot = 1.70158;
Ease backIn(double overshoot);
Ease backOut(double overshoot);
Ease backInOut(double overshoot);

}  // namespace ease
}  // namespace rt
