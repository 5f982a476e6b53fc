/*
 * Tweens a display node, a red rectangle of 100 by 40, through the property names that nodes
 * offer. Each test starts tweens or delayed calls, moves the fixture's virtual clock by frames and
 * reads the node back. Beside plain properties it covers those that act through others, and what
 * happens to pending work when the node is killed or dropped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/shape.h"
#include "runtime/tween/tween.h"
#include "runtime/tween/tween_fixture.h"

namespace {

using tweentest::TweenFixture;

class NodeTweenTest : public TweenFixture {
protected:
    NodeTweenTest() {
        shape->graphics().beginFill(0xff0000);
        // This size is the base that the width and height tweens divide by.
        shape->graphics().drawRect(0, 0, 100, 40);
    }
    std::shared_ptr<rt::Shape> shape = std::make_shared<rt::Shape>();
};

TEST_F(NodeTweenTest, DrivesTheTransformAndAlphaOfANode) {
    rt::Tween::to(shape, 1, {{"x", 100}, {"y", -50}, {"scaleX", 2}, {"scaleY", 0.5}, {"rotation", 90}, {"alpha", 0}},
                  {.ease = rt::ease::linear});
    // Half of each way from the defaults: x from 0 to 100, scaleX from 1 to 2, rotation from 0 to
    // 90.
    frame(500);
    EXPECT_DOUBLE_EQ(shape->x(), 50);
    EXPECT_DOUBLE_EQ(shape->scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(shape->rotation(), 45);
    frame(500);
    EXPECT_DOUBLE_EQ(shape->y(), -50);
    EXPECT_DOUBLE_EQ(shape->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(shape->alpha(), 0);
}

TEST_F(NodeTweenTest, WidthAndHeightScaleTheNode) {
    rt::Tween::to(shape, 1, {{"width", 200}, {"height", 20}});
    // 200 / 100 = 2 across and 20 / 40 = 0.5 down.
    frame(1000);
    EXPECT_DOUBLE_EQ(shape->scaleX(), 2);
    EXPECT_DOUBLE_EQ(shape->scaleY(), 0.5);
}

TEST_F(NodeTweenTest, AutoAlphaHidesAtZeroAndShowsAbove) {
    rt::Tween::to(shape, 1, {{"autoAlpha", 0}});
    // One millisecond before the end alpha is tiny but not zero, so the node must still show.
    frame(999);
    EXPECT_TRUE(shape->visible());
    frame(1);
    EXPECT_FALSE(shape->visible());
    rt::Tween::to(shape, 1, {{"autoAlpha", 1}});
    frame(100);
    EXPECT_TRUE(shape->visible());
}

TEST_F(NodeTweenTest, ANodeIsKnownAlikeByItsTweensAndItsDelayedCalls) {
    int called = 0;
    // The same object through a base pointer: the kill has to match by object, not by pointer
    // type.
    rt::NodePtr asNode = shape;
    rt::Tween::to(shape, 1, {{"x", 100}});
    rt::Tween::delayedCall(0.5, [&] { ++called; }, rt::TweenTarget::owner(shape));
    rt::Tween::killTweensOf(asNode);
    frame(1000);
    EXPECT_EQ(shape->x(), 0);
    EXPECT_EQ(called, 0);
}

TEST_F(NodeTweenTest, ATweenOfADroppedNodeIsHarmless) {
    int updates = 0;
    rt::Tween::to(shape, 1, {{"x", 100}}, {.onUpdate = [&] { ++updates; }});
    frame(100);
    // Drops the fixture's own reference; a tween that kept the node alive would go on counting
    // updates.
    shape.reset();
    frames(20, 100);
    EXPECT_EQ(updates, 1);
}

}  // namespace
