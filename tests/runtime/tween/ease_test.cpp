/*
 * Checks the easing curves as plain functions from time to progress, both called directly and
 * looked up by name. Every family is held to its end points, a few curves to values worked out by
 * hand, and the back curves to their closed formula. A lookup of an unknown name gives nullptr, so
 * a result has to be tested before it is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "runtime/tween/ease.h"

namespace {

TEST(Ease, DefaultIsQuadraticEaseOutThreeQuartersAtHalfTime) {
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_DOUBLE_EQ(rt::ease::quadOut(0.5), 0.75);
    EXPECT_DOUBLE_EQ(rt::ease::linear(0.5), 0.5);
    EXPECT_DOUBLE_EQ(rt::ease::named("quadOut")(0.5), 0.75);
    EXPECT_DOUBLE_EQ(rt::ease::named("linear")(0.3), 0.3);
}

TEST(Ease, EveryNamedCurveRunsFromZeroToOne) {
    const std::string families[] = {"quad", "cubic", "quart", "quint", "sine",
                                    "expo", "circ",  "back",  "elastic", "bounce"};
    for (const auto& f : families)
        for (const char* kind : {"In", "Out", "InOut"}) {
            rt::Ease e = rt::ease::named(f + kind);
            // Stops the test here, as the calls below would go through a null function.
            ASSERT_NE(e, nullptr) << f << kind;
            EXPECT_NEAR(e(0), 0, 1e-9) << f << kind;
            EXPECT_NEAR(e(1), 1, 1e-9) << f << kind;
            if (std::string(kind) == "InOut") {
                // An in-out curve joins two mirrored halves, so it passes through the middle at
                // half time.
                EXPECT_NEAR(e(0.5), 0.5, 1e-9) << f << kind;
            }
        }
}

TEST(Ease, KnownValuesAndUnknownNames) {
    EXPECT_DOUBLE_EQ(rt::ease::named("quadIn")(0.5), 0.25);
    // 1 - (1 - 0.5)^3 = 0.875.
    EXPECT_DOUBLE_EQ(rt::ease::named("cubicOut")(0.5), 0.875);
    EXPECT_LT(rt::ease::named("backIn")(0.2), 0);           // pulls back first
    EXPECT_GT(rt::ease::named("elasticOut")(0.2), 1);       // overshoots
    EXPECT_NEAR(rt::ease::named("bounceOut")(1 / 2.75), 1, 1e-9);  // first touch of the ground
    // A family needs its kind and linear takes none; case and spelling must match exactly.
    for (const char* bad : {"", "quad", "Quad.easeOut", "quadSideways", "linearIn"})
        EXPECT_EQ(rt::ease::named(bad), nullptr) << bad;
}

TEST(Ease, BackCurvesTakeTheirOvershoot) {
    // Back-out runs past the end and settles: (t-1)^2 * ((s+1)(t-1) + s) + 1.
    auto expectedOut = [](double s, double t) { return (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s) + 1; };
    const rt::Ease out18 = rt::ease::backOut(1.8);
    double peak18 = 0, peakDefault = 0;
    // The limit lies a little above 1 because adding 0.05 twenty times may round to just over 1
    // and lose the last sample.
    for (double t = 0; t <= 1.0001; t += 0.05) {
        EXPECT_NEAR(out18(t), expectedOut(1.8, t), 1e-12) << t;
        EXPECT_NEAR(rt::ease::named("backOut")(t), expectedOut(rt::ease::kBackOvershoot, t), 1e-12) << t;
        peak18 = std::max(peak18, out18(t));
        peakDefault = std::max(peakDefault, rt::ease::named("backOut")(t));
    }
    EXPECT_NEAR(out18(1), 1, 1e-12);
    EXPECT_GT(peak18, peakDefault);
    EXPECT_GT(peakDefault, 1.09);
    // No overshoot is a plain cubic; the in and in-out curves take it alike.
    EXPECT_NEAR(rt::ease::backOut(0)(0.5), rt::ease::named("cubicOut")(0.5), 1e-12);
    // The in curve is t^2 * ((s+1)t - s); here 0.25 * (1.4 - 1.8) = -0.1.
    EXPECT_NEAR(rt::ease::backIn(1.8)(0.5), 0.25 * (2.8 * 0.5 - 1.8), 1e-12);
    EXPECT_NEAR(rt::ease::backInOut(1.8)(0.5), 0.5, 1e-12);
    EXPECT_LT(rt::ease::backInOut(1.8)(0.1), 0);
}

}  // namespace
