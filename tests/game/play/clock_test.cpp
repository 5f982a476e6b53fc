// The wall clocks: the words of a time, the hands, the shared time source and
// the spoken time.
#include <gmock/gmock.h>

#include "game/core/Ticker.h"
#include "game/ui/dpstore/Clock.h"
#include "game/ui/dpstore/SpokenTime.h"
#include "game/vo/GameData.h"
#include "play_fixture.h"
#include "runtime/base/clock.h"

namespace hospital::test {
namespace {

using ui::dpstore::Clock;
using ui::dpstore::spokenTime;
using Words = std::vector<std::string>;

// The words are taken by value, so the lists in the case tables keep their plain words and can be
// read again. With "sd_" the list time, 9 becomes sd_time, sd_9.
Words prefixed(const char* prefix, Words words) {
    for (std::string& w : words) w = prefix + w;
    return words;
}

// In English the hour runs from 1 to 12 with am or pm, so 0:30 and 12:30 both say 12. A minute
// below 10 gets a "0" before it, and one above 20 is split into tens and units, so 20:47 says 8,
// 40, 7, pm. In Chinese the hour runs to 23 and numbers are built around 10: 47 becomes 4, 10, 7,
// while 12 is 10, 2 with no leading 1. On the full hour both languages leave the minutes out.
TEST(SpokenTimeTest, HoursAndMinutesInEnglishAndChinese) {
    struct Case {
        int hour, minute;
        Words english, chinese;
    };
    const Case cases[] = {
        {0, 0, {"now", "12", "am"}, {"time", "0", "dian"}},
        {9, 5, {"now", "9", "0", "5", "am"}, {"time", "9", "dian", "5", "fen"}},
        {12, 30, {"now", "12", "30", "pm"}, {"time", "10", "2", "dian", "3", "10", "fen"}},
        {14, 15, {"now", "2", "15", "pm"}, {"time", "10", "4", "dian", "10", "5", "fen"}},
        {20, 47, {"now", "8", "40", "7", "pm"}, {"time", "2", "10", "dian", "4", "10", "7", "fen"}},
        {0, 30, {"now", "12", "30", "am"}, {"time", "0", "dian", "3", "10", "fen"}},
        {12, 5, {"now", "12", "0", "5", "pm"}, {"time", "10", "2", "dian", "5", "fen"}},
        {13, 0, {"now", "1", "pm"}, {"time", "10", "3", "dian"}},
        {10, 0, {"now", "10", "am"}, {"time", "10", "dian"}},
        {11, 11, {"now", "11", "11", "am"}, {"time", "10", "1", "dian", "10", "1", "fen"}},
        {23, 59, {"now", "11", "50", "9", "pm"}, {"time", "2", "10", "3", "dian", "5", "10", "9", "fen"}},
        {7, 20, {"now", "7", "20", "am"}, {"time", "7", "dian", "2", "10", "fen"}},
        {7, 21, {"now", "7", "20", "1", "am"}, {"time", "7", "dian", "2", "10", "1", "fen"}},
    };
    for (const Case& c : cases) {
        // The third argument picks the language: true gives the English words, false the Chinese
        // ones.
        EXPECT_EQ(spokenTime(c.hour, c.minute, true), prefixed("en_sd_", c.english)) << c.hour << ":" << c.minute;
        EXPECT_EQ(spokenTime(c.hour, c.minute, false), prefixed("sd_", c.chinese)) << c.hour << ":" << c.minute;
    }
}

// The language and the wall time are global and outlive a test, so the constructor sets the
// language before a clock is made and the destructor puts both back for the tests that follow.
class ClockTest : public PlayTest {
protected:
    ClockTest() { vo::GameData::lang = vo::GameData::LANG_ENGLISH; }
    ~ClockTest() override {
        rt::clock::realWallClock();
        vo::GameData::lang = 0;
    }
    // A clock on the scene at the given time of day, after its first tick.
    std::shared_ptr<Clock> clockAt(int hour, int minute) {
        // The time has to be fixed before the clock is made and ticked, because the time is read
        // once and then shared; fixing it afterwards would not move the hands.
        rt::clock::fixWallClock(hour, minute);
        auto made = make<Clock>("ui.dpstore.Clock", {900, 400});
        frames(1);
        return made;
    }
    void press(const Clock& c) {
        // The point is 30 right of and 30 below the clock's origin in its own units, turned into
        // stage units for the input.
        rt::Point at = onStage(c, {30, 30});
        input.tap(at.x, at.y);
    }
    // Runs the frames until the spoken time has ended (or a minute has passed).
    void untilQuiet() {
        // At 24 frames a second the limit is 1440 frames. The loop also ends when the limit runs
        // out, so callers still check isShowing afterwards.
        for (int i = 0; i < 24 * 60 && Clock::isShowing(); ++i) frames(1);
    }
};

TEST_F(ClockTest, TheHandsShowTheTime) {
    struct Case {
        int hour, minute;
        double hRotation;
    };
    // The hands are drawn pointing to three o'clock.
    const Case cases[] = {{3, 0, 0}, {9, 0, 180}, {0, 0, -90}, {12, 0, -90}, {14, 15, -22.5}, {18, 30, 105}};
    for (const Case& c : cases) {
        // Without the reset the next clock would go on with the shared time of the case before and
        // ignore the newly fixed one.
        Clock::reset();
        scene->removeChildren();
        auto wall = clockAt(c.hour, c.minute);
        ASSERT_TRUE(wall && wall->hUI && wall->mUI);
        EXPECT_EQ(wall->hour, c.hour);
        EXPECT_EQ(wall->minute, c.minute);
        // The hour hand turns 30 degrees an hour and half a degree a minute, less 90 for the drawn
        // position: 14:15 gives 2.25 * 30 - 90 = -22.5. It steps by whole minutes, since even 40
        // ms of seconds would add about 0.0003 degrees and break the tolerance.
        EXPECT_NEAR(wall->hUI->rotation(), c.hRotation, 1e-6) << c.hour << ":" << c.minute;
        double seconds = clock.now() / 1000.0;  // the wall clock moves with the platform clock from 0
        // The minute hand turns 6 degrees a minute and does count seconds, so the platform time
        // run so far is added before comparing.
        EXPECT_NEAR(wall->mUI->rotation(), (c.minute + seconds / 60) * 6 - 90, 0.05) << c.hour << ":" << c.minute;
    }
}

TEST_F(ClockTest, EveryClockFollowsTheFirstAndTheTimeMovesWithTheFrameClock) {
    auto first = clockAt(8, 59);
    auto later = make<Clock>("ui.dpstore.Clock", {1400, 400});
    // This is 62 seconds, enough to carry 8:59 past the full hour but not as far as 9:01.
    frames(24 * 62);
    EXPECT_EQ(first->hour, 9);
    EXPECT_EQ(first->minute, 0);
    EXPECT_EQ(later->hour, 9);
    EXPECT_EQ(later->minute, 0);
    EXPECT_DOUBLE_EQ(later->mUI->rotation(), first->mUI->rotation());
}

TEST_F(ClockTest, TimeWhileTheFrameClockIsPausedIsNotCounted) {
    auto wall = clockAt(10, 10);
    core::Ticker::getInstance().setPaused(true);
    // Were these 43200 frames counted, the clock would show 10:40 after the pause.
    frames(24 * 60 * 30);  // half an hour in the background
    core::Ticker::getInstance().setPaused(false);
    frames(1);
    EXPECT_EQ(wall->hour, 10);
    EXPECT_EQ(wall->minute, 10);
}

TEST_F(ClockTest, APressSaysTheTimeOnceAndIsNotPassedOn) {
    auto wall = clockAt(14, 15);
    int beneath = 0;
    scene->addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::Callback<void(rt::Event&)>([&](rt::Event&) { ++beneath; }));
    // Drops the sounds started so far, so that the later comparison sees the spoken words alone.
    takeSounds();
    press(*wall);
    EXPECT_TRUE(Clock::isShowing());
    // Ten frames are about 0.4 seconds, and the four words take 400 ms each, so the second press
    // falls within the speech.
    frames(10);
    press(*wall);  // ignored while the time is spoken
    untilQuiet();
    EXPECT_FALSE(Clock::isShowing());
    EXPECT_EQ(takeSounds(), prefixed("en_sd_", {"now", "2", "15", "pm"}));
    EXPECT_EQ(beneath, 0) << "the camera does not slide";
    vo::GameData::lang = vo::GameData::LANG_SIMPLIFIED_CHINESE;
    auto other = make<Clock>("ui.dpstore.Clock", {1400, 400});
    frames(1);
    rt::clock::fixWallClock(10, 0);  // the shared time was read once: the clocks keep their own
    press(*other);
    untilQuiet();
    // The clock made after the language change speaks Chinese but still says 14:15, not the newly
    // fixed 10:00.
    EXPECT_EQ(takeSounds(), prefixed("sd_", {"time", "10", "4", "dian", "10", "5"}))
        << "fen is missing from the library";
}

TEST_F(ClockTest, AWordThatCannotStartLeavesTheClocksSpeaking) {
    vo::GameData::lang = vo::GameData::LANG_SIMPLIFIED_CHINESE;
    auto wall = clockAt(9, 5);  // time, 9, dian, 5, fen: the library has no "sd_fen"
    takeSounds();
    press(*wall);
    untilQuiet();
    // The missing last word never starts and so cannot end either; the speech must finish all the
    // same, or the next press would be ignored as one made during speech.
    ASSERT_FALSE(Clock::isShowing());
    EXPECT_EQ(takeSounds(), prefixed("sd_", {"time", "9", "dian", "5"}));
    press(*wall);
    EXPECT_TRUE(Clock::isShowing());
    untilQuiet();
    EXPECT_EQ(takeSounds().size(), 4u) << "the clock speaks again";
}

}  // namespace
}  // namespace hospital::test
