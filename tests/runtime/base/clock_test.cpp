/*
 * Tests the wall clock in its two modes: fixed to a chosen time of day and carried on by the
 * platform clock, or following the machine. The mode is global state, so the first test ends by
 * going back to the real clock.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "runtime/base/clock.h"

namespace {

using rt::clock::TimeOfDay;

TEST(WallClock, FixedClockMovesWithThePlatformClock) {
    rt::clock::VirtualClock platform(0);
    rt::clock::fixWallClock(23, 58);
    const std::int64_t start = rt::clock::wallNow();
    EXPECT_EQ(rt::clock::localTime(start), (TimeOfDay{23, 58, 0}));
    // 61,500 ms is 1 min 1.5 s, so 23:58:00 becomes 23:59:01 with the half second dropped.
    platform.set(61'500);
    EXPECT_EQ(rt::clock::wallNow() - start, 61'500);
    EXPECT_EQ(rt::clock::localTime(rt::clock::wallNow()), (TimeOfDay{23, 59, 1}));
    platform.advance(60'000);  // past midnight
    EXPECT_EQ(rt::clock::localTime(rt::clock::wallNow()), (TimeOfDay{0, 0, 1}));
    rt::clock::realWallClock();
}

TEST(WallClock, RealClockTellsTheMachinesLocalTime) {
    rt::clock::realWallClock();
    const std::int64_t now = rt::clock::wallNow();
    // wallNow() counts milliseconds, time_t whole seconds.
    const std::time_t seconds = static_cast<std::time_t>(now / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    const TimeOfDay t = rt::clock::localTime(now);
    EXPECT_EQ(t.hour, local.tm_hour);
    EXPECT_EQ(t.minute, local.tm_min);
    EXPECT_GT(now, std::int64_t{1'700'000'000'000});  // after 2023
}

}  // namespace
