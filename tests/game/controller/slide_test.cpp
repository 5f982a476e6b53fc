// The kinetic scroller: following the finger (at half speed past a bound),
// coasting with friction, springing back, and the releases its client hears.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/controller/SlideCtrller.h"
#include "support/stage_test.h"

namespace hospital::test {
namespace {

using controller::SlideCtrller;

// Each test drags a finger across a hit area on a test stage and reads where SlideCtrller leaves
// the layer. make() places the list and builds a scroller over it, drag() presses and moves once a
// frame, and lift() releases at the point where the drag ended, so the three run in that order.
// The tests then step frames by hand to watch the coast or the spring, and read list->y(),
// scrollSpeed and the releases recorded in Client.
struct Client : controller::ISlideClient {
    void handleSlideTouch(rt::Point press, rt::Point release) override { touches.push_back({press, release}); }
    std::vector<std::pair<rt::Point, rt::Point>> touches;
};

class SlideTest : public testsupport::StageTest {
protected:
    SlideTest() {
        testsupport::startTicker(*stage);
        // The offset sets stage and parent coordinates (100, 50) apart, so the release test can
        // tell which of the two the client is given.
        parent->setPosition(100, 50);
        stage->addChild(parent);
        area->graphics().beginFill(0x336699);
        area->graphics().drawRect(0, 0, 800, 900);
        parent->addChild(area);
        parent->addChild(list);
    }
    // Members are destroyed in reverse order, which would take client before scroller. Resetting
    // here ends the scroller while the client whose address it was given still exists.
    ~SlideTest() override { scroller.reset(); }

    // A vertical list at `at` between the bounds, over the hit area.
    void make(double at, double minVal, double maxVal) {
        list->setY(at);
        scroller = std::make_unique<SlideCtrller>(list, "y", 0, minVal, maxVal, area);
        scroller->client = &client;
    }
    // A press at a stage point, then moves by `step` on y, one a frame.
    void drag(double x, double y, const std::vector<double>& steps) {
        input.down(x, y);
        frames(1);
        for (double step : steps) {
            y += step;
            input.move(x, y);
            frames(1);
        }
        at_ = {x, y};
    }
    // Runs one frame after the release, so a coast has already made its first step when this
    // returns.
    void lift() {
        input.up(at_.x, at_.y);
        frames(1);
    }

    std::shared_ptr<rt::Sprite> parent = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> area = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> list = std::make_shared<rt::Sprite>();
    std::unique_ptr<SlideCtrller> scroller;
    Client client;
    rt::Point at_{};
};

TEST_F(SlideTest, TheLayerFollowsTheFingerAtHalfSpeedWhilePastABoundAndExactlyInside) {
    struct Case {
        double start, minVal, maxVal;
        std::vector<double> steps;
        double expected;
    };
    for (const Case& c : {
             // A step that starts on or past a bound counts half: -100 gives -50. The next row
             // goes on from -50, which is inside, so its second -100 counts in full and ends at
             // -150.
             Case{0, -1000, 0, {-100}, -50},               // on the upper bound: half
             Case{0, -1000, 0, {-100, -100}, -150},        // then inside: exact
             Case{-500, -1000, 0, {60, -20}, -460},        // inside both ways
             Case{-1000, -1000, 0, {-100}, -1050},         // on the lower bound: half
             Case{0, 0, 0, {80, 80}, 80},                  // shorter than the screen: always half
         }) {
        make(c.start, c.minVal, c.maxVal);
        drag(400, 500, c.steps);
        EXPECT_DOUBLE_EQ(list->y(), c.expected) << c.start << " " << c.steps.size();
        lift();
        frames(30);
        // Dropped before the next case, because make() constructs the new scroller before the
        // assignment releases the old one.
        scroller.reset();
    }
}

TEST_F(SlideTest, PulledPastABoundItSpringsBackIn0_3sWithoutCoasting) {
    make(0, 0, 0);
    drag(400, 500, {100, 100});
    EXPECT_DOUBLE_EQ(list->y(), 100);
    lift();
    EXPECT_FALSE(scroller->isCoasting());
    frames(3);
    EXPECT_GT(list->y(), 0);
    frames(5);
    EXPECT_DOUBLE_EQ(list->y(), 0);
}

TEST_F(SlideTest, AFlickCoastsWithFrictionUntilUnderTenPixelsASecond) {
    make(-500, -5000, 0);
    drag(400, 500, {-30, -30});
    // The speed has the opposite sign to the movement: the finger goes up, y falls, and
    // scrollSpeed is +30 pixels over one frame's milliseconds.
    double speed = scroller->scrollSpeed;
    EXPECT_NEAR(speed, 30.0 / FRAME_MS, 1e-9);
    double before = list->y();
    lift();  // the first coasting step runs in the release's frame
    EXPECT_TRUE(scroller->isCoasting());
    double moved = before - list->y();
    EXPECT_NEAR(moved, speed * FRAME_MS, 1e-6) << "release speed × dt";
    int steps = 1;
    double last = moved;
    // The limit of 100 turns a coast that never ends into a failure below instead of a hang.
    while (scroller->isCoasting() && steps < 100) {
        before = list->y();
        frames(1);
        double step = before - list->y();
        EXPECT_NEAR(step, last * SlideCtrller::FRICTION, 1e-6);
        last = step;
        ++steps;
    }
    EXPECT_FALSE(scroller->isCoasting());
    EXPECT_LT(std::abs(scroller->scrollSpeed), SlideCtrller::STOP_SPEED);
    // Dividing by FRICTION gives back the speed one step earlier, which must still have been fast
    // enough to go on.
    EXPECT_GE(std::abs(scroller->scrollSpeed / SlideCtrller::FRICTION), SlideCtrller::STOP_SPEED) << "stops at the first slow step";
    double rest = list->y();
    frames(5);
    EXPECT_EQ(list->y(), rest);
}

TEST_F(SlideTest, CoastingIntoABoundStopsExactlyOnItAndAStillFingerLeavesNoSpeed) {
    make(-100, -2000, 0);
    // The drag ends at -20 with 40 pixels a frame of speed, so the first coasting step would
    // overshoot 0 and has to be cut to the bound.
    drag(400, 500, {40, 40});
    lift();
    frames(10);
    EXPECT_EQ(list->y(), 0) << "on the bound, no bounce";
    EXPECT_FALSE(scroller->isCoasting());

    make(-500, -2000, 0);
    drag(400, 500, {-40, -40, 0});  // held still for a frame
    EXPECT_EQ(scroller->scrollSpeed, 0);
    double held = list->y();
    lift();
    frames(5);
    EXPECT_EQ(list->y(), held);
}

TEST_F(SlideTest, EveryReleaseOnTheHitAreaReachesTheClientAndOneElsewhereEndsTheFollowAlone) {
    make(-500, -2000, 0);
    input.up(400, 500);  // no press seen yet
    frames(1);
    EXPECT_TRUE(client.touches.empty());
    drag(400, 500, {-50});
    lift();
    ASSERT_EQ(client.touches.size(), 1u);
    EXPECT_EQ(client.touches[0].first, (rt::Point{300, 450})) << "in the parent's coordinates";
    EXPECT_EQ(client.touches[0].second, (rt::Point{300, 400}));

    // Dragged off the hit area and let go there: the follow ends, the client hears nothing.
    frames(30);
    // The area covers stage y from 50 to 950, and this drag ends at 1000, below it.
    drag(400, 500, {200, 200, 100});
    ASSERT_TRUE(scroller->isFollowing());
    lift();
    EXPECT_FALSE(scroller->isFollowing());
    EXPECT_EQ(client.touches.size(), 1u);
    // Lets the release's own motion finish, so a later change could only come from the pointer.
    frames(10);
    double rest = list->y();
    input.move(400, 200);
    frames(2);
    EXPECT_EQ(list->y(), rest) << "no longer follows the pointer";
}

TEST_F(SlideTest, AFollowStepThatMeasuresNoTimeKeepsTheSpeedBefore) {
    make(-500, -2000, 0);
    drag(400, 500, {-20});
    double speed = scroller->scrollSpeed;
    input.move(400, 460);
    // Advances the stage without the clock, so the elapsed time is zero and dividing by it would
    // give an infinite speed. The position still follows: -520 becomes -540.
    stage->advanceFrame();  // a frame on the same millisecond
    EXPECT_DOUBLE_EQ(scroller->scrollSpeed, speed);
    EXPECT_TRUE(std::isfinite(list->y()));
    EXPECT_DOUBLE_EQ(list->y(), -540);
    // This move bypassed drag(), so the release point is set by hand for lift().
    at_ = {400, 460};
    lift();
    EXPECT_TRUE(scroller->isCoasting());
    EXPECT_TRUE(std::isfinite(list->y()));
}

TEST_F(SlideTest, SlideToStopsCoastingAndGlidesThere) {
    make(-500, -5000, 0);
    drag(400, 500, {-60, -60});
    lift();
    ASSERT_TRUE(scroller->isCoasting());
    scroller->slideTo(-1200);
    EXPECT_FALSE(scroller->isCoasting());
    frames(8);
    EXPECT_DOUBLE_EQ(list->y(), -1200);
    // reset() puts the layer at 0, not at the -500 it was made with.
    scroller->reset();
    EXPECT_EQ(list->y(), 0);
}

}  // namespace
}  // namespace hospital::test
