/*
 * Starts timers on the virtual clock and counts their callbacks as frames pass. A frame first
 * moves the clock and then lets the timer queue fire what has come due, so one long frame can make
 * several timers due together. The tests pin down the order among them, and what cancelling,
 * restarting or destroying a Timer does to a pending callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/tween/timer.h"
#include "runtime/tween/tween_fixture.h"

namespace {

using tweentest::TweenFixture;

class TimerTest : public TweenFixture {};

TEST_F(TimerTest, OneShotFiresOnceWhenDue) {
    int fired = 0;
    rt::Timer t;
    t.once(100, [&] { ++fired; });
    frame(99);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(t.pending());
    frame(1);
    frames(5, 100);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(t.pending());
}

TEST_F(TimerTest, RepeatingTimerSkipsMissedBeatsAndStopsWhenCancelled) {
    int fired = 0;
    rt::Timer t;
    t.every(100, [&] { ++fired; });
    frames(3, 100);
    EXPECT_EQ(fired, 3);
    // From 300 to 750 ms the beats at 400, 500, 600 and 700 pass, but one call is made; the next
    // beat is 800.
    frame(450);  // a long frame fires once, then keeps the beat
    EXPECT_EQ(fired, 4);
    frame(50);
    EXPECT_EQ(fired, 5);
    t.cancel();
    frame(1000);
    EXPECT_EQ(fired, 5);
}

TEST_F(TimerTest, DueTimersFireInTheOrderOfTheirDueTimes) {
    std::vector<std::string> order;
    rt::Timer late, early, same;
    late.once(300, [&] { order.push_back("late"); });
    early.once(100, [&] { order.push_back("early"); });
    same.once(100, [&] { order.push_back("same"); });
    // All three are due in one frame. Equal due times fire in the order they were started.
    frame(500);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "same", "late"}));
}

TEST_F(TimerTest, CallbackMayCancelAnotherDueTimerAndDestroyedTimersNeverFire) {
    int fired = 0;
    rt::Timer second;
    rt::Timer first;
    // Both are due in the same frame, so the queue must notice a cancel made while it is firing.
    first.once(10, [&] { second.cancel(); });
    second.once(20, [&] { ++fired; });
    {
        rt::Timer scoped;
        scoped.once(10, [&] { ++fired; });
    }
    frame(100);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, RestartReplacesThePendingTimer) {
    int a = 0, b = 0;
    rt::Timer t;
    t.once(100, [&] { ++a; });
    // Without the replacement the first callback would have fired by 150 ms.
    t.once(200, [&] { ++b; });
    frame(150);
    EXPECT_EQ(a, 0);
    frame(50);
    EXPECT_EQ(b, 1);
}

}  // namespace
