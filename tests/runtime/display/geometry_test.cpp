/*
 * Checks the geometry of display nodes: point conversion, bounds, hit tests, scroll windows and
 * colour transforms. The fixture nests a scaled and a rotated sprite around one box, so a
 * conversion that skips a level or applies the steps in the wrong order gives visibly wrong
 * numbers. Tests either measure that box or build small shapes of their own. Results are compared
 * with rectangles and points worked out by hand, with a small tolerance where rotation brings in
 * rounding.
 */
#include <gtest/gtest.h>

#include "runtime/display/stage.h"

namespace {

using rt::Point;
using rt::Rect;
using rt::Shape;
using rt::Sprite;

void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-6);
    EXPECT_NEAR(r.y, y, 1e-6);
    EXPECT_NEAR(r.width, w, 1e-6);
    EXPECT_NEAR(r.height, h, 1e-6);
}

void expectPoint(Point p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

// The offset is part of the drawing, and the node itself stays at 0,0. Its local bounds therefore
// start at x,y, while its position is still the origin.
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// stage > world (at 100,50, scale 2) > arm (at 10,0, rotated 90) > a 10x20 box
class Geometry : public ::testing::Test {
protected:
    // A point goes through the transforms from the inside out: rotation and offset of the arm,
    // then scale and offset of the world.
    void SetUp() override {
        stage->addChild(world);
        world->setPosition(100, 50);
        world->setScale(2);
        world->addChild(arm);
        arm->setX(10);
        arm->setRotation(90);
        arm->addChild(shape);
    }
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(800, 600);
    std::shared_ptr<Sprite> world = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> arm = std::make_shared<Sprite>();
    std::shared_ptr<Shape> shape = box(0, 0, 10, 20);
};

TEST_F(Geometry, LocalAndGlobalThroughNestedTransforms) {
    // arm (x, y) -> world (10 - y, x) -> stage (100 + 2 (10 - y), 50 + 2 x)
    expectPoint(shape->localToGlobal({10, 0}), 120, 70);
    // With x 0 and y 20 the formula gives 100 + 2 (10 - 20) = 80 and 50 + 0 = 50.
    expectPoint(shape->localToGlobal({0, 20}), 80, 50);
    expectPoint(shape->globalToLocal({120, 70}), 10, 0);
    // The arm's point 3,4 lies at 10 - 4 = 6 and 3 in the world's space; going out to the stage
    // and back in again must not alter that.
    expectPoint(world->globalToLocal(arm->localToGlobal({3, 4})), 6, 3);
}

TEST_F(Geometry, BoundsInAnySpace) {
    expectRect(shape->getBounds(shape.get()), 0, 0, 10, 20);
    // The quarter turn swaps the sides: y from 0 to 20 becomes x from 10 down to -10, and x from 0
    // to 10 becomes y. The stage then doubles this, with a left edge of 100 - 20 = 80.
    expectRect(shape->getBounds(world.get()), -10, 0, 20, 10);
    expectRect(shape->getBounds(nullptr), 80, 50, 40, 20);
    expectRect(shape->getBounds(stage.get()), 80, 50, 40, 20);
    // The target space may also be a descendant. The result is the box as the arm sees it, with
    // both outer transforms cancelled.
    expectRect(world->getBounds(arm.get()), 0, 0, 10, 20);
    // a node in another branch: measured through both transforms
    auto side = stage->addChild(std::make_shared<Sprite>());
    side->setPosition(80, 50);
    expectRect(shape->getBounds(side.get()), 0, 0, 40, 20);
    EXPECT_NEAR(arm->width(), 20, 1e-6);  // in the parent's space: rotated
    EXPECT_NEAR(arm->height(), 10, 1e-6);
}

// A stroke of 4 reaches 2 beyond the outline on each side, so 10 grows to 14 in getBounds, while
// getRect leaves it out.
TEST_F(Geometry, StrokesCountOnlyInGetBounds) {
    auto outlined = std::make_shared<Shape>();
    outlined->graphics().lineStyle(4, 0x000000);
    outlined->graphics().drawRect(0, 0, 10, 10);
    expectRect(outlined->getBounds(outlined.get()), -2, -2, 14, 14);
    expectRect(outlined->getRect(outlined.get()), 0, 0, 10, 10);
    auto line = std::make_shared<Shape>();
    line->graphics().lineStyle(2);
    line->graphics().moveTo(5, 0);
    line->graphics().lineTo(5, 10);
    // A vertical line has no width but is still content: the height of 10 must survive and not be
    // dropped as an empty rectangle.
    expectRect(line->getRect(line.get()), 5, 0, 0, 10);
}

// Visibility and mask use matter when a parent adds up its children. Asking the hidden box
// directly still measures and hits it, and hiding the holder does not change the holder's own
// bounds.
TEST_F(Geometry, HiddenChildrenAndMasksDoNotCountButTheNodeItselfAlways) {
    auto holder = std::make_shared<Sprite>();
    auto visible = holder->addChild(box(0, 0, 10, 10));
    auto hidden = holder->addChild(box(50, 50, 10, 10));
    auto mask = holder->addChild(box(-40, -40, 10, 10));
    hidden->setVisible(false);
    visible->setMask(mask);
    expectRect(holder->getBounds(holder.get()), 0, 0, 10, 10);
    expectRect(hidden->getBounds(hidden.get()), 50, 50, 10, 10);
    EXPECT_FALSE(holder->hitTestPoint(55, 55, true));
    EXPECT_TRUE(hidden->hitTestPoint(55, 55, true));
    holder->setVisible(false);
    expectRect(holder->getBounds(holder.get()), 0, 0, 10, 10);
}

// Setting a size works through the scale: 30 over a natural width of 10 gives 3, and 10 over 20
// gives 0.5. An empty sprite has no width to divide by, so its scale stays at 1.
TEST_F(Geometry, SettingWidthAndHeightScales) {
    auto s = box(0, 0, 10, 20);
    s->setWidth(30);
    s->setHeight(10);
    EXPECT_DOUBLE_EQ(s->scaleX(), 3);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
    EXPECT_NEAR(s->width(), 30, 1e-9);
    auto empty = std::make_shared<Sprite>();
    empty->setWidth(50);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

// Angles are read back above -180 and up to 180 inclusive. So -190 becomes 170 by adding a full
// turn, and -180 reads as 180 and not as itself.
TEST_F(Geometry, RotationIsKeptWithinAHalfTurn) {
    struct Case {
        double set, read;
    };
    for (Case c : {Case{270, -90}, Case{-190, 170}, Case{180, 180}, Case{-180, 180}, Case{720, 0}, Case{45, 45}}) {
        arm->setRotation(c.set);
        EXPECT_DOUBLE_EQ(arm->rotation(), c.read) << c.set;
    }
}

TEST_F(Geometry, PointHitTestsByBoundsOrByShape) {
    auto ring = std::make_shared<Shape>();
    ring->graphics().beginFill(0x00FF00);
    ring->graphics().drawCircle(50, 50, 50);
    ring->graphics().drawCircle(50, 50, 20);  // even-odd: a hole
    stage->addChild(ring);
    EXPECT_TRUE(ring->hitTestPoint(50, 50, false));
    EXPECT_FALSE(ring->hitTestPoint(50, 50, true));
    // This point is 35 from the centre, between the inner radius of 20 and the outer one of 50, so
    // it is on the ring.
    EXPECT_TRUE(ring->hitTestPoint(50, 15, true));
    EXPECT_TRUE(ring->hitTestPoint(3, 3, false));
    EXPECT_FALSE(ring->hitTestPoint(3, 3, true));  // a corner outside the circle
    // through the nested transforms of the fixture
    EXPECT_TRUE(shape->hitTestPoint(118, 52, true));
    // Stage 122 is world 11, which is -1 on the arm's y axis and just outside the box. The point
    // at 118 maps to 1,1 and is inside.
    EXPECT_FALSE(shape->hitTestPoint(122, 52, true));
}

TEST_F(Geometry, ObjectHitTestUsesStageBounds) {
    // The fixture's box covers x 80 to 120 and y 50 to 70 on the stage, so a box starting at
    // 110,60 overlaps it, although the two have different parents.
    auto near = stage->addChild(box(110, 60, 5, 5));
    auto far = stage->addChild(box(300, 300, 5, 5));
    EXPECT_TRUE(shape->hitTestObject(*near));
    EXPECT_FALSE(shape->hitTestObject(*far));
}

TEST_F(Geometry, ScrollRectShiftsAndClips) {
    auto view = stage->addChild(std::make_shared<Sprite>());
    auto content = view->addChild(box(0, 0, 100, 100));
    view->setPosition(10, 10);
    view->setScrollRect(Rect{50, 50, 20, 20});
    // The window's corner 50,50 is moved to the view's origin, so that point of the content shows
    // at the view's position, 10,10.
    expectPoint(content->localToGlobal({50, 50}), 10, 10);
    EXPECT_TRUE(view->hitTestPoint(15, 15, true));
    EXPECT_FALSE(view->hitTestPoint(35, 35, true));  // inside the content, outside the window
    expectRect(view->getBounds(stage.get()), 10, 10, 20, 20);
    expectRect(view->getBounds(view.get()), 50, 50, 20, 20);
    EXPECT_DOUBLE_EQ(view->width(), 20);
    // The content ends at 100 and the window starts at 90, so 10 by 10 is left of the 40 by 40
    // asked for.
    view->setScrollRect(Rect{90, 90, 40, 40});  // the window reaches past the content
    expectRect(view->getBounds(stage.get()), 10, 10, 10, 10);
}

// A class that measures its own bounds: a frame whose size is its slot, whatever sticks out.
class Slot : public Sprite {
protected:
    // The fixed rectangle replaces the measuring of drawings and children, and since the argument
    // is ignored, getBounds and getRect agree.
    std::optional<Rect> measureBounds(bool) const override { return Rect{0, 0, 30, 30}; }
};

TEST_F(Geometry, AClassCanMeasureItsOwnBounds) {
    auto holder = stage->addChild(std::make_shared<Sprite>());
    auto slot = holder->addChild(std::make_shared<Slot>());
    slot->addChild(box(-50, -50, 200, 10));
    slot->setPosition(5, 5);
    expectRect(slot->getBounds(slot.get()), 0, 0, 30, 30);
    expectRect(holder->getRect(stage.get()), 5, 5, 30, 30);
    EXPECT_DOUBLE_EQ(slot->width(), 30);
    // The point lies on the child's painted strip, but the bounds test uses the slot's own 30 by
    // 30 and misses it.
    EXPECT_FALSE(slot->hitTestPoint(100, -40));
    expectRect(slot->boundsUnder({}, true), -50, -50, 200, 10);  // what is painted is still everything
}

// A tint of one half keeps half of each colour and adds half of the tint: red 255 gives 127.5 and
// green 128 gives 64. When dim follows, it scales both parts of red, to 0.25 and 63.75.
TEST_F(Geometry, ColourTransformTintAndConcat) {
    auto t = rt::ColorTransform::tint(0xFF8000, 0.5);
    EXPECT_DOUBLE_EQ(t.redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(t.redOffset, 127.5);
    EXPECT_DOUBLE_EQ(t.greenOffset, 64);
    EXPECT_DOUBLE_EQ(t.alphaMultiplier, 1);
    rt::ColorTransform dim;
    dim.redMultiplier = 0.5;
    auto both = dim.concat(t);  // t first, then dim
    EXPECT_DOUBLE_EQ(both.redMultiplier, 0.25);
    EXPECT_DOUBLE_EQ(both.redOffset, 63.75);
    EXPECT_TRUE(rt::ColorTransform{}.isIdentity());
}

}  // namespace
