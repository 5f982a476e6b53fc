#include <gtest/gtest.h>

#include <string>

#include "runtime/tween/ease.h"

namespace {

TEST(Ease, DefaultIsQuadraticEaseOutThreeQuartersAtHalfTime) {
    EXPECT_DOUBLE_EQ(rt::ease::quadOut(0.5), 0.75);
    EXPECT_DOUBLE_EQ(rt::ease::linear(0.5), 0.5);
    EXPECT_DOUBLE_EQ(rt::ease::named("quadOut")(0.5), 0.75);
    EXPECT_EQ(rt::ease::named("linear"), &rt::ease::linear);
}

TEST(Ease, EveryNamedCurveRunsFromZeroToOne) {
    const std::string families[] = {"quad", "cubic", "quart", "quint", "sine",
                                    "expo", "circ",  "back",  "elastic", "bounce"};
    for (const auto& f : families)
        for (const char* kind : {"In", "Out", "InOut"}) {
            rt::Ease e = rt::ease::named(f + kind);
            ASSERT_NE(e, nullptr) << f << kind;
            EXPECT_NEAR(e(0), 0, 1e-9) << f << kind;
            EXPECT_NEAR(e(1), 1, 1e-9) << f << kind;
            if (std::string(kind) == "InOut") {
                EXPECT_NEAR(e(0.5), 0.5, 1e-9) << f << kind;
            }
        }
}

TEST(Ease, KnownValuesAndUnknownNames) {
    EXPECT_DOUBLE_EQ(rt::ease::named("quadIn")(0.5), 0.25);
    EXPECT_DOUBLE_EQ(rt::ease::named("cubicOut")(0.5), 0.875);
    EXPECT_LT(rt::ease::named("backIn")(0.2), 0);           // pulls back first
    EXPECT_GT(rt::ease::named("elasticOut")(0.2), 1);       // overshoots
    EXPECT_NEAR(rt::ease::named("bounceOut")(1 / 2.75), 1, 1e-9);  // first touch of the ground
    for (const char* bad : {"", "quad", "Quad.easeOut", "quadSideways", "linearIn"})
        EXPECT_EQ(rt::ease::named(bad), nullptr) << bad;
}

}  // namespace
