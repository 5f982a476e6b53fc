/*
 * Drives a sound controller on a fake backend and a virtual clock, so that the end of a sound
 * comes only when a test finishes it or advances the time. The controller files each effect under
 * a key, by default its name, and plays it either in parallel or in a queue that runs one at a
 * time. Most tests start effects, end them and compare the backend's events with the callbacks.
 * After advancing the clock a test must pump the fake, or the end is not delivered.
 */
#include "game/sound/sound_fixture.h"

namespace hospital::test {
namespace {

using ::testing::ElementsAre;

// The ids tell the two playings apart, since they share both name and key. The replaced one counts
// as cut off, not as done, so its callback must never run; when the second ends, its key is
// released too.
TEST_F(SoundTest, ANewEffectUnderAKeyReplacesTheOldWithoutItsCallback) {
    int firstDone = 0, secondDone = 0;
    sound.showFx("FX_CLICK", 1, [&] { ++firstDone; });
    rt::PlayingId first = playingOf("FX_CLICK");
    sound.showFx("FX_CLICK", 1, [&] { ++secondDone; });
    rt::PlayingId second = playingOf("FX_CLICK");

    EXPECT_NE(first, second);
    EXPECT_FALSE(isSounding(first));
    EXPECT_EQ(fake.events().back().offsetMs, 0u);  // the second click from its beginning
    finish("FX_CLICK");
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(sound.hasFx("FX_CLICK"));
}

// The sound is the same, but the keys differ, so neither start replaces the other and a stop
// reaches only its own copy.
TEST_F(SoundTest, OwnKeysLetCopiesOfOneSoundRunAndStopApart) {
    sound.showFxWithId("jixiebi1", "FX_A", 0);
    rt::PlayingId one = playingOf("FX_A");
    sound.showFxWithId("jixiebi2", "FX_A", 0);
    rt::PlayingId two = playingOf("FX_A");

    sound.stopFx("jixiebi1");
    EXPECT_FALSE(isSounding(one));
    EXPECT_TRUE(isSounding(two));
}

// The loop count is the total number of playings: 3 means one start and two repeats. The callback
// waits for the last of them, and each repeat begins at 200 ms again, not at 0.
TEST_F(SoundTest, LoopsRepeatFromTheStartOffsetThenCallBack) {
    int done = 0;
    sound.showFx("FX_A", 3, [&] { ++done; }, true, {}, 200);
    for (int playing = 1; playing <= 3; ++playing) {
        EXPECT_EQ(done, 0) << "before the end of playing " << playing;
        finish("FX_A");
    }
    EXPECT_EQ(done, 1);
    EXPECT_THAT(started(), ElementsAre("FX_A", "FX_A", "FX_A"));
    for (const auto& e : fake.events()) {
        if (e.kind == Kind::Start) {
            EXPECT_EQ(e.offsetMs, 200u);
        }
    }
    EXPECT_FALSE(sound.hasFx("FX_A"));
}

// A loop count of 0 never runs out: the first start plus five repeats make 6. A stop differs from
// a natural end in two ways: the callback stays silent and the key stays registered.
TEST_F(SoundTest, EndlessLoopGoesOnUntilStoppedAndStopKeepsTheKey) {
    int done = 0;
    sound.showFx("FX_A", 0, [&] { ++done; });
    for (int i = 0; i < 5; ++i) finish("FX_A");
    EXPECT_EQ(started().size(), 6u);
    EXPECT_TRUE(isSounding(playingOf("FX_A")));

    sound.stopFx("FX_A");
    fake.pump();
    EXPECT_TRUE(fake.sounding().empty());
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(sound.hasFx("FX_A"));
    sound.stopFx("FX_NEVER");  // ignored
}

TEST_F(SoundTest, SoundsEndOnTheVirtualClockAfterTheirLength) {
    int done = 0;
    sound.showFx("FX_SHORT", 2, [&] { ++done; }, true, {}, 40);
    // "FX_SHORT" lasts 100 ms, so a start at 40 leaves 60 for each of the two playings.
    clock.advance(60);
    fake.pump();
    EXPECT_EQ(started().size(), 2u);
    clock.advance(60);
    fake.pump();
    EXPECT_EQ(done, 1);
}

// The fourth argument, false, puts an effect in the queue. Its start callback runs when its turn
// comes, not when it is requested, which is why "B start" follows "A done".
TEST_F(SoundTest, QueuedEffectsPlayOneAtATimeInOrderBesideParallelOnes) {
    std::vector<std::string> order;
    auto note = [&](std::string what) { return [&order, what] { order.push_back(what); }; };
    sound.showFx("FX_A", 1, note("A done"), false, note("A start"));
    sound.showFx("FX_B", 1, note("B done"), false, note("B start"));
    sound.showFx("FX_C", 1, note("C done"), false);
    sound.showFx("FX_CLICK");  // parallel: not held back by the queue
    EXPECT_THAT(started(), ElementsAre("FX_A", "FX_CLICK"));
    EXPECT_TRUE(sound.isFxPlaying());

    finish("FX_A");
    EXPECT_THAT(started(), ElementsAre("FX_A", "FX_CLICK", "FX_B"));
    finish("FX_B");
    finish("FX_C");
    EXPECT_THAT(order, ElementsAre("A start", "A done", "B start", "B done", "C done"));
    // The click has not been finished and still sounds, so isFxPlaying() speaks of the queue, not
    // of parallel effects.
    EXPECT_FALSE(sound.isFxPlaying());
}

// An effect that cannot start ends at once: traced, called back, nothing kept, the queue goes on.
TEST_F(SoundTest, AnEffectThatCannotStartEndsAtOnce) {
    struct Case {
        const char* what;
        std::string name;
        std::uint32_t startOffset;
    };
    for (const Case& c : {Case{"a name the library lacks", "FX_MISSING", 0},
                          Case{"a start past the sound's end", "FX_SHORT", 500}}) {
        SCOPED_TRACE(c.what);
        trace.clear();
        fake.clearEvents();
        int done = 0;
        // Loop count 0 asks for endless repeats, yet a failed start must not be tried again and
        // again: it counts as the end, and the callback runs once. The effect queued behind it
        // then starts without waiting.
        sound.showFx(c.name, 0, [&] { ++done; }, false, {}, c.startOffset);
        sound.showFx("FX_B", 1, {}, false);

        EXPECT_EQ(done, 1);
        EXPECT_TRUE(trace.contains("cannot play " + c.name));
        EXPECT_FALSE(sound.hasFx(c.name));
        EXPECT_THAT(started(), ElementsAre("FX_B"));
        fake.pump();  // the backend's own notice of the failed start changes nothing
        EXPECT_EQ(done, 1);
        finish("FX_B");
        EXPECT_FALSE(sound.isFxPlaying());
    }
}

// The old loop is stopped even though nothing takes its place, so a key never goes on sounding
// with something other than the last request.
TEST_F(SoundTest, AFailedEffectUnderAKeyAlsoReplacesTheOneThatSounded) {
    sound.showFxWithId("tap", "FX_A", 0);
    sound.showFxWithId("tap", "FX_MISSING", 0);
    EXPECT_TRUE(fake.sounding().empty());
    EXPECT_FALSE(sound.hasFx("tap"));
}

// Whatever removes the running effect from the queue has to move the queue on, or the effects
// behind it would wait forever. The removed effect still gets no callback.
TEST_F(SoundTest, StoppingOrReplacingTheQueuedEffectStartsTheNextOne) {
    struct Case {
        const char* what;
        std::function<void(controller::sound::SoundCtrller&)> act;
    };
    for (const Case& c : {Case{"stopFx", [](auto& s) { s.stopFx("FX_A"); }},
                          Case{"a parallel effect under its key", [](auto& s) { s.showFx("FX_A"); }}}) {
        SCOPED_TRACE(c.what);
        // Each case gets a controller of its own on the shared fake, so no key or queue entry
        // carries over.
        controller::sound::SoundCtrller fresh(fake);
        fake.clearEvents();
        int aDone = 0;
        fresh.showFx("FX_A", 0, [&] { ++aDone; }, false);
        fresh.showFx("FX_B", 1, {}, false);
        c.act(fresh);

        EXPECT_EQ(aDone, 0);
        EXPECT_EQ(started().back(), "FX_B");
        EXPECT_TRUE(fresh.isFxPlaying());
        fake.finish(playingOf("FX_B"));
        fake.pump();
        EXPECT_FALSE(fresh.isFxPlaying());
        // In the second case the parallel "FX_A" may still sound; it is silenced before this
        // controller goes away.
        fresh.stopAllFxs();
    }
}

// Order matters when everything stops: "FX_B" is waiting and must not start because "FX_A" was
// stopped. "FX_C" then starts at once, which proves the queue is empty and not blocked.
TEST_F(SoundTest, StopAllFxsSilencesEverythingAndDropsTheQueue) {
    sound.showFx("FX_A", 0, {}, false);
    sound.showFx("FX_B", 1, {}, false);
    sound.showFx("FX_CLICK", 0);
    sound.stopAllFxs();
    EXPECT_TRUE(fake.sounding().empty());
    EXPECT_FALSE(sound.isFxPlaying());
    EXPECT_FALSE(sound.hasFx("FX_CLICK"));
    sound.showFx("FX_C", 1, {}, false);
    EXPECT_THAT(started(), ElementsAre("FX_A", "FX_CLICK", "FX_C"));
}

// A sequence is a list of words played one after another. The repeated word must be played twice
// from its beginning, and a missing one must not break the chain or end it early.
TEST_F(SoundTest, SequencePlaysEachNameInFullThenCompletes) {
    int done = 0;
    sound.playQueen({"en_sd_12", "en_sd_12", "FX_MISSING", "en_sd_pm"}, [&] { ++done; });
    EXPECT_THAT(started(), ElementsAre("en_sd_12"));
    finish("en_sd_12");
    EXPECT_THAT(started(), ElementsAre("en_sd_12", "en_sd_12"));
    EXPECT_EQ(fake.events().back().offsetMs, 0u);
    finish("en_sd_12");  // the missing word is skipped at once
    EXPECT_THAT(started(), ElementsAre("en_sd_12", "en_sd_12", "en_sd_pm"));
    EXPECT_EQ(done, 0);
    finish("en_sd_pm");
    EXPECT_EQ(done, 1);
}

// With no last sound to wait for, the callback has to come from the call itself, or a caller would
// wait forever.
TEST_F(SoundTest, EmptySequenceCompletesAtOnce) {
    int done = 0;
    sound.playQueen({}, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(started().empty());
}

// Asking for the music that already plays must not restart it. The volume sent is the stored
// volume times a multiplier, both 0.8 at the start.
TEST_F(SoundTest, MusicSwitchesOnlyToANewName) {
    sound.showMusic("BG_START");
    sound.showMusic("BG_GAME");
    sound.showMusic("BG_GAME");
    std::vector<std::string> music;
    for (const auto& e : fake.events()) {
        if (e.kind != Kind::Music) continue;
        music.push_back(e.name);
        EXPECT_DOUBLE_EQ(e.volume, 0.8 * 0.8);
    }
    EXPECT_THAT(music, ElementsAre("BG_START", "BG_GAME"));
    EXPECT_EQ(fake.music(), "BG_GAME");
}

// Each step runs on the same controller; the music and a looping effect follow every change at once.
TEST_F(SoundTest, MuteFlagsAndVolumes) {
    struct Step {
        const char* what;
        std::function<void(controller::sound::SoundCtrller&)> act;
        double bg, fx;
    };
    const Step steps[] = {
        {"start values", [](auto&) {}, 0.64, 1},
        {"autoMute on", [](auto& s) { s.autoMute(true); }, 0, 0},
        {"videoMute on", [](auto& s) { s.videoMute(true); }, 0, 0},
        {"autoMute off, video still muted", [](auto& s) { s.autoMute(false); }, 0, 0},
        {"videoMute off", [](auto& s) { s.videoMute(false); }, 0.64, 1},
        {"fx volume 0.25", [](auto& s) { s.setFxVolume(0.25); }, 0.64, 0.25},
        {"bg volume 0.25", [](auto& s) { s.setBgVolume(0.25); }, 0.2, 0.25},
        {"bg multi 1", [](auto& s) { s.changeBgMulti(1); }, 0.25, 0.25},
        {"toggleMusic", [](auto& s) { s.toggleMusic(); }, 0.75, 0.25},
        {"toggleFx", [](auto& s) { s.toggleFx(); }, 0.75, 0.75},
        {"toggleFx while muted stores 1", [](auto& s) { s.autoMute(true), s.toggleFx(), s.autoMute(false); }, 0.75, 1},
    };
    sound.showMusic("BG_GAME");
    sound.showFx("FX_A", 0);
    const rt::PlayingId loop = playingOf("FX_A");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(sound);
        EXPECT_DOUBLE_EQ(sound.bgVolume(), step.bg);
        EXPECT_DOUBLE_EQ(sound.fxVolume(), step.fx);
        EXPECT_DOUBLE_EQ(fake.volumeOf(loop), step.fx);
        // The last music event carries the volume now heard. Starting from -1 makes the check fail
        // if there was none.
        double musicVolume = -1;
        for (const auto& e : fake.events())
            if (e.kind == Kind::Music || e.kind == Kind::MusicVolume) musicVolume = e.volume;
        EXPECT_DOUBLE_EQ(musicVolume, step.bg);
    }
}

// Muting sets the volume to 0 but does not skip the effect, so anything waiting for its callback
// goes on at the usual time.
TEST_F(SoundTest, AnEffectStartedWhileMutedIsSilentButEndsAndCallsBack) {
    sound.autoMute(true);
    int done = 0;
    sound.showFx("FX_SHORT", 1, [&] { ++done; });
    EXPECT_DOUBLE_EQ(fake.events().back().volume, 0);
    clock.advance(100);
    fake.pump();
    EXPECT_EQ(done, 1);
}

// "FX_A" loops and is still registered, so the second request does nothing and its playing is not
// restarted.
TEST_F(SoundTest, TryShowPlaysOnlyWhatIsNotRegistered) {
    sound.showFx("FX_A", 0);
    sound.tryShow("FX_A");
    sound.tryShow("FX_B");
    EXPECT_THAT(started(), ElementsAre("FX_A", "FX_B"));
}

TEST_F(SoundTest, TracesEveryEffectItShows) {
    // Cleared first because the whole list is compared, not just searched.
    trace.clear();
    sound.showFx("FX_CLICK");
    EXPECT_THAT(trace.lines(), ElementsAre("show fx FX_CLICK"));
}

}  // namespace
}  // namespace hospital::test
