/*
 * Covers single tweens from their making to their end: when start values are read, in what order
 * callbacks come, how repeats and delays add up, and how two tweens share a property. Each test
 * makes tweens on the fixture's box, moves the virtual clock by frames and compares exact values.
 * Most use linear easing so that the value follows directly from the elapsed time. Killing and
 * completing are tested as opposites: one leaves the value where it is, the other jumps to the
 * end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/base/trace.h"
#include "runtime/tween/tween.h"
#include "runtime/tween/tween_fixture.h"

namespace {

using tweentest::TweenFixture;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, DefaultEasingIsThreeQuartersOfTheWayAtHalfTime) {
    rt::Tween::to(target(), 1, {{"x", 100}});
    frame(500);
    // The default ease is quadratic out: 1 - 0.5^2 = 0.75 of the way.
    EXPECT_DOUBLE_EQ(box->x, 75);
    frame(500);
    EXPECT_DOUBLE_EQ(box->x, 100);

    // The second tween starts from the 100 the first one left, so a quarter of the way down to 0
    // is 75.
    rt::Tween::to(target(), 1, {{"x", 0}}, {.ease = rt::ease::linear});
    frame(250);
    EXPECT_DOUBLE_EQ(box->x, 75);
}

TEST_F(TweenTest, ToReadsItsStartWhenItsDelayIsOver) {
    rt::Tween::to(target(), 1, {{"x", 100}}, {.delay = 0.5, .ease = rt::ease::linear});
    frame(400);
    EXPECT_EQ(box->x, 0);
    box->x = 50;  // moved by someone else while the tween waits
    // The delay ends exactly here, and the start is read as the 50 just written, not as the 0 at
    // the time of making.
    frame(100);
    EXPECT_EQ(box->x, 50);
    frame(500);
    // Half way from 50 to 100.
    EXPECT_DOUBLE_EQ(box->x, 75);
}

TEST_F(TweenTest, FromAndFromToJumpToTheirStartAtOnce) {
    box->x = 10;
    // The value found now, 10, becomes the end, and the given 100 the start.
    rt::Tween::from(target(), 1, {{"x", 100}}, {.delay = 2});
    EXPECT_EQ(box->x, 100);  // before any frame, even while delayed
    // 2 s of delay and 1 s of tween.
    frame(3000);
    EXPECT_EQ(box->x, 10);

    rt::Tween::fromTo(target(), 1, {{"y", -5}}, {{"y", 5}}, {.ease = rt::ease::linear});
    EXPECT_EQ(box->y, -5);
    frame(500);
    EXPECT_DOUBLE_EQ(box->y, 0);
}

TEST_F(TweenTest, StartUpdateAndCompleteCallbacksRunInOrder) {
    std::vector<std::string> calls;
    // Active from 50 to 150 ms. Frames fall at 40, 80, 120, 160 and 200: nothing, start and
    // update, update, update and complete, nothing.
    rt::Tween::to(target(), 0.1, {{"x", 1}},
                  {.delay = 0.05,
                   .onStart = [&] { calls.push_back("start"); },
                   .onUpdate = [&] { calls.push_back("update"); },
                   .onComplete = [&] { calls.push_back("complete"); }});
    frame(40);
    EXPECT_TRUE(calls.empty());
    frames(4, 40);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "update", "complete"}));
}

TEST_F(TweenTest, NewerTweenTakesThePropertyOverFromTheOlder) {
    int olderCompleted = 0;
    rt::Tween::to(target(), 1, {{"x", 100}, {"y", 100}}, {.ease = rt::ease::linear, .onComplete = [&] { ++olderCompleted; }});
    frame(500);
    // Takes over x alone, starting from its present 50.
    rt::Tween::to(target(), 1, {{"x", -100}}, {.ease = rt::ease::linear});
    frame(500);
    EXPECT_DOUBLE_EQ(box->x, -25);  // 50 -> -100, half way
    EXPECT_DOUBLE_EQ(box->y, 100);  // the older tween still drives y and ends
    EXPECT_EQ(olderCompleted, 1);
    frame(500);
    EXPECT_DOUBLE_EQ(box->x, -100);

    // An older tween left with nothing to drive is dropped without completing.
    int lostCompleted = 0;
    rt::Tween::to(target(), 1, {{"x", 0}}, {.onComplete = [&] { ++lostCompleted; }});
    // The set takes x, the one property the tween above was driving.
    rt::Tween::set(target(), {{"x", 7}});
    frame(2000);
    EXPECT_EQ(box->x, 7);
    EXPECT_EQ(lostCompleted, 0);
}

TEST_F(TweenTest, KillLeavesValuesWhereTheyAreWithoutCompleting) {
    int completed = 0;
    auto tween = rt::Tween::to(target(), 1, {{"x", 100}, {"y", 100}},
                               {.ease = rt::ease::linear, .onComplete = [&] { ++completed; }});
    frame(500);
    // With a list of names just those properties are let go; the tween lives on for y and
    // completes.
    rt::Tween::killTweensOf(target(), {"x"});
    frame(500);
    EXPECT_DOUBLE_EQ(box->x, 50);
    EXPECT_DOUBLE_EQ(box->y, 100);
    EXPECT_EQ(completed, 1);

    rt::Tween::to(target(), 1, {{"x", 0}}, {.onComplete = [&] { ++completed; }});
    frame(100);
    // Read rather than worked out, as what counts is that it stays the same.
    double x = box->x;
    rt::Tween::killTweensOf(target());
    frame(1000);
    EXPECT_EQ(box->x, x);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, CompleteJumpsToTheEndOnce) {
    int completed = 0;
    auto tween = rt::Tween::to(target(), 1, {{"x", 100}}, {.delay = 1, .onComplete = [&] { ++completed; }});
    // Still within its delay, the tween skips the wait and the run alike.
    tween->complete();
    EXPECT_EQ(box->x, 100);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween->active());
    // A marker value: a later frame or a second complete that still wrote x would bring back 100.
    box->x = 3;
    frame(3000);
    tween->complete();
    EXPECT_EQ(box->x, 3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EndlessYoyoGoesBackAndForthAndNeverCompletes) {
    bool completed = false;
    auto tween = rt::Tween::to(target(), 1, {{"x", 100}},
                               {.ease = rt::ease::linear, .repeat = -1, .yoyo = true, .onComplete = [&] { completed = true; }});
    // Each pair is a frame length and the x after it. The last frame crosses many cycles at once:
    // 10250 ms is five full round trips of 2000 and a quarter of the way forward, so 25.
    const std::pair<std::uint32_t, double> expected[] = {{500, 50}, {500, 100}, {500, 50}, {500, 0}, {8250, 25}};
    for (auto [ms, x] : expected) {
        frame(ms);
        EXPECT_DOUBLE_EQ(box->x, x) << clock.now();
    }
    EXPECT_TRUE(tween->active());
    EXPECT_FALSE(completed);
    tween->complete();  // an endless tween completes at the end of a forward cycle
    EXPECT_EQ(box->x, 100);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, FiniteRepeatsEndOnTheLastCycle) {
    struct Case {
        bool yoyo;
        int repeat;
        double end;
    };
    // repeat counts the extra cycles, so 2 means three in all. With yoyo an odd repeat ends on a
    // backward cycle, at 0.
    for (auto c : {Case{false, 2, 100}, Case{true, 1, 0}, Case{true, 2, 100}}) {
        box->x = 0;
        int completed = 0;
        rt::Tween::to(target(), 0.5, {{"x", 100}}, {.repeat = c.repeat, .yoyo = c.yoyo, .onComplete = [&] { ++completed; }});
        // Short of the end for each case: 3 * 480 = 1440 of 1500 ms, or 2 * 480 = 960 of 1000.
        frames(c.repeat + 1, 480);
        EXPECT_EQ(completed, 0);
        frame(500);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(box->x, c.end) << c.yoyo << c.repeat;
    }
}

TEST_F(TweenTest, DelayedCallsRunOnceAndDieWithTheirOwner) {
    int plain = 0, owned = 0, killed = 0, orphaned = 0;
    auto owner = std::make_shared<int>(0);
    auto gone = std::make_shared<int>(0);
    rt::Tween::delayedCall(0.5, [&] { ++plain; });
    rt::Tween::delayedCall(0.5, [&] { ++owned; }, rt::TweenTarget::owner(owner));
    rt::Tween::delayedCall(0.5, [&] { ++orphaned; }, rt::TweenTarget::owner(gone));
    rt::Tween::delayedCall(0.5, [&] { ++killed; }, target());
    // target() builds a new value each time, so calls and tweens are matched by the box behind it.
    rt::Tween::killTweensOf(target());  // kills the delayed calls of the target as well
    // A waiting call must not keep its owner alive, and is dropped once the owner is gone.
    gone.reset();
    frame(499);
    EXPECT_EQ(plain + owned, 0);
    frames(3, 500);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(orphaned, 0);
    EXPECT_EQ(killed, 0);

    int late = 0;
    rt::Tween::delayedCall(0.1, [&] { ++late; }, rt::TweenTarget::owner(owner));
    rt::Tween::to(rt::TweenTarget::fields(box, {{"x", &tweentest::Box::x}}), 0.05, {{"x", 1}});
    rt::Tween::killDelayedCallsTo(rt::TweenTarget::owner(owner));
    // Were the box's tween stopped as well, x would not reach 1 below.
    rt::Tween::killDelayedCallsTo(target());  // leaves the tweens of the target alone
    frame(200);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(box->x, 1);
}

TEST_F(TweenTest, ATweenOfADestroyedObjectIsHarmless) {
    int calls = 0;
    rt::Tween::to(target(), 1, {{"x", 100}}, {.onUpdate = [&] { ++calls; }, .onComplete = [&] { ++calls; }});
    frame(100);
    // The first frame has made an update already; from here on no callback may come.
    calls = 0;
    box.reset();
    frames(20, 100);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, UnknownPropertyIsTracedByName) {
    rt::TraceCapture trace;
    rt::Tween::to(target(), 1, {{"x", 10}, {"wobble", 1}});
    EXPECT_TRUE(trace.contains("unknown property wobble"));
    // The known property beside the unknown one is still driven to its end.
    frame(1000);
    EXPECT_EQ(box->x, 10);
}

TEST_F(TweenTest, ATweenMadeBetweenFramesCountsFromItsMaking) {
    frame(40);
    clock.advance(10);  // the tween is made 10 ms into the frame
    rt::Tween::to(target(), 0.1, {{"x", 100}}, {.ease = rt::ease::linear});
    // The clock reads 50 at the making and 80 now, so 30 of 100 ms have passed. Counting from the
    // last frame, at 40, would give 40.
    frame(30);
    EXPECT_DOUBLE_EQ(box->x, 30);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    auto second = std::make_shared<tweentest::Box>();
    auto secondTarget = rt::TweenTarget::fields(second, {{"x", &tweentest::Box::x}});
    rt::Tween::to(target(), 0.1, {{"x", 1}}, {.onComplete = [&] {
                      // Kills tweens of the target whose tween is just completing, then adds one,
                      // all from inside the engine's own advance. The engine has to cope with its
                      // tweens changing under it.
                      rt::Tween::killTweensOf(target());
                      rt::Tween::to(secondTarget, 0.1, {{"x", 10}}, {.ease = rt::ease::linear});
                  }});
    frame(100);
    EXPECT_EQ(box->x, 1);
    EXPECT_EQ(second->x, 0);  // the new tween runs from the next frame
    frame(50);
    EXPECT_DOUBLE_EQ(second->x, 5);
}

TEST_F(TweenTest, PausedTweenHoldsItsPlace) {
    auto tween = rt::Tween::to(target(), 1, {{"x", 100}}, {.ease = rt::ease::linear});
    frame(250);
    tween->pause();
    // Time spent paused is not made up: 250 ms before and 250 after give half the way.
    frame(5000);
    EXPECT_DOUBLE_EQ(box->x, 25);
    tween->resume();
    frame(250);
    EXPECT_DOUBLE_EQ(box->x, 50);
}

}  // namespace
