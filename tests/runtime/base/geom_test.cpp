/*
 * Pins down the edge rules of rectangles: left and top belong to a rectangle, right and bottom do
 * not, and an empty one contains and meets nothing. Layout and hit tests that place rectangles
 * side by side get one owner for a shared edge.
 */
#include <gtest/gtest.h>

#include "runtime/base/geom.h"

namespace {

using rt::Rect;

TEST(Rect, ContainsAPointOnItsLeftAndTopEdgesOnly) {
    const Rect r{10, 20, 30, 40};
    EXPECT_TRUE(r.contains(10, 20));
    // The right edge is at 10 + 30 = 40 and the bottom at 20 + 40 = 60, so this point is just
    // inside both.
    EXPECT_TRUE(r.contains(rt::Point{39.9, 59.9}));
    EXPECT_FALSE(r.contains(40, 30));  // right edge
    EXPECT_FALSE(r.contains(20, 60));  // bottom edge
    EXPECT_FALSE(Rect(10, 20, 0, 40).contains(10, 30));
}

TEST(Rect, ContainmentAndIntersectionAreStrict) {
    const Rect box{0, 0, 100, 50};
    struct Case {
        Rect other;
        bool inside, meets;
        Rect shared;
    };
    // In the corner case the other rectangle spans 90 to 110 and 40 to 60, while the box ends at
    // 100 and 50, which leaves 10x10 shared. Touching edges share no area, so the intersection is
    // the empty default.
    const Case cases[] = {
        {{10, 10, 20, 20}, true, true, {10, 10, 20, 20}},
        {{0, 0, 100, 50}, true, true, {0, 0, 100, 50}},      // the same rectangle
        {{90, 40, 20, 20}, false, true, {90, 40, 10, 10}},   // a corner overlaps
        {{100, 0, 10, 50}, false, false, {}},                // touches the right edge only
        {{0, -10, 100, 10}, false, false, {}},               // touches the top edge only
        {{-10, -10, 200, 100}, false, true, {0, 0, 100, 50}}, // holds the box
        {{20, 20, 0, 10}, false, false, {}},                 // empty, though within
        {{200, 200, 5, 5}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.other.x << "," << c.other.y << " " << c.other.width << "x" << c.other.height);
        EXPECT_EQ(box.containsRect(c.other), c.inside);
        EXPECT_EQ(box.intersects(c.other), c.meets);
        // Meeting and sharing are symmetric, so both are asked in either direction; containment is
        // not.
        EXPECT_EQ(c.other.intersects(box), c.meets);
        EXPECT_EQ(box.intersection(c.other), c.shared);
        EXPECT_EQ(c.other.intersection(box), c.shared);
    }
    EXPECT_FALSE(Rect{}.containsRect(Rect{}));
    EXPECT_TRUE(Rect(-62, -57, 127, 133).intersects(Rect(-10, 70, 20, 20)));  // reaches 76 high
}

}  // namespace
