/*
 * Tests two parts of the game that start sounds by themselves: loops tied to a view on the stage,
 * and hints that play after a spell without input. Time moves only when a test moves it: tick()
 * advances the virtual clock and then runs one stage frame, and the ticker attached to that stage
 * passes the frame on to the code under test. A change to a view therefore shows in the sound
 * after the next tick. What played is read from the record of the fake audio backend.
 */
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundHintController.h"
#include "game/core/Ticker.h"
#include "game/vo/ViewAndSound.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "game/sound/sound_fixture.h"

namespace hospital::test {
namespace {

using ::testing::ElementsAre;

// A 1920 × 1080 screen whose stage ticks the frame clock once per frame.
class StageSoundTest : public SoundTest {
protected:
    // Both calls come before a test body runs: the views are judged against this screen size, and
    // without init() the stage's frames would not reach the ticker.
    StageSoundTest() {
        screen.update(1920, 1080);
        ticker.init(*stage);
    }

    // The drawing starts at the shape's own origin, so (x, y) is the top left corner and the box
    // reaches 100 further right and down.
    static std::shared_ptr<rt::Shape> box(double x, double y) {
        auto shape = std::make_shared<rt::Shape>();
        shape->graphics().beginFill(0x336699);
        shape->graphics().drawRect(0, 0, 100, 100);
        shape->setPosition(x, y);
        return shape;
    }
    // The clock moves before the frame, so whatever runs in the frame already sees the new time.
    void tick() {
        clock.advance(42);
        stage->advanceFrame();
    }
    // Judges the latest playing of the name, so after a restart the answer is about the new
    // playing and not the one that was stopped.
    bool sounds(const std::string& name) const { return isSounding(playingOf(name)); }

    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1920, 1080);
    controller::ScreenSolution screen;
    core::Ticker ticker;
};

class ViewAndSoundTest : public StageSoundTest {
protected:
    // Built after the sound controller, ticker and screen of the base classes and destroyed before
    // them, so the references it is given stay valid for its whole life.
    vo::ViewAndSound views{sound, ticker, screen};
};

TEST_F(ViewAndSoundTest, SoundsWhileOnScreenAndStartsOverWhenItComesBack) {
    // The screen ends at x = 1920, so a box at 2500 is wholly outside it. addItem() starts the
    // sound without looking at the position, and the first tick stops it.
    auto tap = stage->addChild(box(2500, 100));
    views.addItem(tap, "FX_SHOWER");
    EXPECT_TRUE(sounds("FX_SHOWER"));  // until the next tick
    tick();
    EXPECT_FALSE(sounds("FX_SHOWER"));

    // The box now spans 1850 to 1950 and crosses the right edge at 1920, which is enough to count
    // as on screen.
    tap->setX(1850);  // partly on screen
    tick();
    EXPECT_TRUE(sounds("FX_SHOWER"));
    EXPECT_THAT(started(), ElementsAre("FX_SHOWER", "FX_SHOWER"));
    // The second start begins at offset 0: the loop is played anew, not resumed where it was cut
    // off.
    EXPECT_EQ(fake.events().back().offsetMs, 0u);
    tick();
    EXPECT_EQ(started().size(), 2u);  // a sounding entry is left alone
}

TEST_F(ViewAndSoundTest, FallsSilentWhenItsViewLeavesTheTreeAndSoundsOnReturn) {
    auto room = std::make_shared<rt::DisplayObjectContainer>();
    auto monitor = room->addChild(box(300, 300));
    stage->addChild(room);
    // The third argument is the key of the entry. Without it the sound's name serves as the key,
    // as the removal test below relies on.
    views.addItem(monitor, "FX_A", "bed1");
    tick();
    EXPECT_TRUE(sounds("FX_A"));

    // The monitor keeps its parent here and only the room leaves the stage, so the check has to
    // notice a missing ancestor too.
    stage->removeChild(room.get());
    tick();
    EXPECT_FALSE(sounds("FX_A"));
    stage->addChild(room);
    tick();
    EXPECT_TRUE(sounds("FX_A"));

    room->removeChild(monitor.get());
    monitor.reset();  // a view that is gone counts as off the tree
    tick();
    EXPECT_FALSE(sounds("FX_A"));
}

TEST_F(ViewAndSoundTest, OneLoopPerKey) {
    auto tap = stage->addChild(box(100, 100));
    views.addItem(tap, "FX_A", "tap");
    // The same key again replaces the entry: FX_A stops and FX_B takes its place, though the view
    // is the same.
    views.addItem(tap, "FX_B", "tap");
    tick();
    EXPECT_FALSE(sounds("FX_A"));
    EXPECT_TRUE(sounds("FX_B"));
    EXPECT_EQ(fake.sounding().size(), 1u);
}

TEST_F(ViewAndSoundTest, RemovalStopsTheSoundAndForgetsTheView) {
    auto tap = stage->addChild(box(100, 100));
    views.addItem(tap, "FX_A");
    views.removeItemById("FX_A");
    // The box is still on screen, so an entry that had only been silenced would start again in
    // this tick.
    tick();
    EXPECT_FALSE(sounds("FX_A"));

    views.addItem(tap, "FX_B", "other");
    views.removeItem("other");
    tick();
    EXPECT_TRUE(fake.sounding().empty());
}

TEST_F(ViewAndSoundTest, RemovalByKeyTellsRegisteredFromUnregistered) {
    // Started directly on the controller, so the key "robot" has a sound but no entry among the
    // views.
    sound.showFxWithId("robot", "FX_A", 0);
    views.removeItemById("robot");  // not a view's sound: left alone
    EXPECT_TRUE(sounds("FX_A"));
    views.removeItem("robot");  // stops it all the same
    EXPECT_FALSE(sounds("FX_A"));
}

TEST_F(ViewAndSoundTest, ChecksStandStillWhileTheClockIsPaused) {
    auto tap = stage->addChild(box(2500, 100));
    views.addItem(tap, "FX_A");
    ticker.setPaused(true);
    // The box is off screen and a running check would silence it in this tick. The sound going on
    // proves that the check was skipped.
    tick();
    EXPECT_TRUE(sounds("FX_A"));
}

class SoundHintTest : public StageSoundTest {
protected:
    controller::sound::SoundHintController hints{sound, ticker};
};

TEST_F(SoundHintTest, HintPlaysAfterTheIdleDelayAndAgainAfterEachFurtherDelay) {
    int starts = 0, completions = 0;
    hints.init(*stage);
    hints.registerHint("FX_A", [&] { ++starts; }, [&] { ++completions; }, 1000);
    tick();
    // More than 2000 ms pass against a delay of 1000, so the silence comes from the missing
    // restart() and not from too short a wait.
    clock.advance(2000);
    tick();
    EXPECT_TRUE(started().empty());  // registered, but the watch waits for restart()

    hints.restart();
    clock.advance(900);
    rt::InputInjector(*stage).move(10, 10);  // input puts the hint off
    // 1800 ms since restart() but 942 since the move once tick() adds its 42, still under 1000.
    // The next step brings it to 1184 and the hint plays.
    clock.advance(900);
    tick();
    EXPECT_TRUE(started().empty());
    clock.advance(200);
    tick();
    EXPECT_THAT(started(), ElementsAre("FX_A"));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(sound.isFxPlaying());  // a queued effect

    finish("FX_A");
    EXPECT_EQ(completions, 1);
    // The next delay is counted from the end of the hint: 1000 ms and the tick's 42 make it due
    // again.
    clock.advance(1000);
    tick();
    EXPECT_THAT(started(), ElementsAre("FX_A", "FX_A"));

    hints.clear();
    EXPECT_TRUE(fake.sounding().empty());
    clock.advance(5000);
    tick();
    EXPECT_EQ(started().size(), 2u);
}

TEST_F(SoundHintTest, TheInputWatchLeavesItsStageWhenItGoesOrWatchesAnother) {
    auto other = std::make_shared<rt::Stage>(1920, 1080);
    hints.init(*other);
    // A second init() moves the watch, so the first stage must be left without its listener.
    hints.init(*stage);
    EXPECT_FALSE(other->hasEventListener(rt::MouseEvent::MOUSE_MOVE));
    {
        // Lives only inside this block, so its destructor has run before the listeners are
        // checked.
        controller::sound::SoundHintController gone{sound, ticker};
        gone.init(*other);
    }
    EXPECT_FALSE(other->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(other->hasEventListener(rt::MouseEvent::MOUSE_MOVE));
    rt::InputInjector(*other).move(10, 10);  // would reach the watch that is gone
}

}  // namespace
}  // namespace hospital::test
