/*
 * Turns a curve name or an overshoot into a function from progress to eased progress. Each family
 * is written once as its "in" curve, and the out and inOut templates mirror that curve to get the
 * other two. A compile-time table joins each family name to its three plain functions. named()
 * picks from the table, while the back functions build closures around a given overshoot.
 */
#include "runtime/tween/ease.h"

#include <cmath>
#include <numbers>
#include <string>

namespace rt::ease {
namespace {

// The "in" curve of each family; "out" and "in-out" are derived from it.
double quad(double t) { return t * t; }
double cubic(double t) { return t * t * t; }
double quart(double t) { return t * t * t * t; }
double quint(double t) { return t * t * t * t * t; }
double sine(double t) { return 1 - std::cos(t * std::numbers::pi / 2); }
// The power alone would give 2^-10, about 0.001, at t = 0, so the guard makes the start exact.
double expo(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
// Past t = 1 the root would be of a negative number and give NaN, so progress must stay within
// 0..1.
double circ(double t) { return 1 - std::sqrt(1 - t * t); }
// At t = 1 the overshoot cancels out, (s + 1) - s = 1; below t = s / (s + 1) the result is
// negative, which is the pull back.
double back(double t, double s) { return t * t * ((s + 1) * t - s); }
double back(double t) { return back(t, kBackOvershoot); }
double elastic(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    constexpr double period = 0.3;
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * std::numbers::pi / period);
}
double bounceOut(double t) {
    // Four parabolas, each touching 1 where the next bounce begins.
    constexpr double k = 7.5625, d = 2.75;
    // k equals d * d, so the divisions by d cancel: at t = 2 / d the second arc gives (2 - 1.5)^2
    // + 0.75 = 1.
    auto arc = [&](double centre, double top) { return k * (t - centre / d) * (t - centre / d) + top; };
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) return arc(1.5, 0.75);
    if (t < 2.5 / d) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}
double bounce(double t) { return 1 - bounceOut(1 - t); }

using Curve = double (*)(double);

template <class In>
double out(const In& in, double t) {
    // Turns the curve half round about its middle: quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}
template <class In>
double inOut(const In& in, double t) {
    // Two half-size copies that meet at 0.5: quad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
template <Curve In>
double out(double t) {
    return out(In, t);
}
template <Curve In>
double inOut(double t) {
    return inOut(In, t);
}

struct Family {
    std::string_view name;
    Curve in, out, inOut;
};
template <Curve In>
constexpr Family family(std::string_view name) {
    return {name, In, out<In>, inOut<In>};
}

constexpr Family families[] = {
    family<quad>("quad"),   family<cubic>("cubic"), family<quart>("quart"),     family<quint>("quint"),
    family<sine>("sine"),   family<expo>("expo"),   family<circ>("circ"),       family<back>("back"),
    family<elastic>("elastic"), family<bounce>("bounce"),
};

}  // namespace

double linear(double t) { return t; }
double quadOut(double t) { return out<quad>(t); }

Ease backIn(double overshoot) {
    return [overshoot](double t) { return back(t, overshoot); };
}
Ease backOut(double overshoot) {
    return [overshoot](double t) { return out([overshoot](double u) { return back(u, overshoot); }, t); };
}
Ease backInOut(double overshoot) {
    return [overshoot](double t) { return inOut([overshoot](double u) { return back(u, overshoot); }, t); };
}

Ease named(std::string_view name) {
    if (name == "linear") return linear;
    for (const auto& f : families) {
        // No family name is the start of another, so at most one row gets past this test, and a
        // wrong ending such as "quadFoo" runs on to the null result.
        if (!name.starts_with(f.name)) continue;
        std::string_view kind = name.substr(f.name.size());
        if (kind == "In") return f.in;
        if (kind == "Out") return f.out;
        if (kind == "InOut") return f.inOut;
    }
    return nullptr;
}

}  // namespace rt::ease
