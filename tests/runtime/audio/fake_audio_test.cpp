/*
 * Drives the fake audio backend with a virtual clock, so that a playing ends at an exact
 * millisecond without sound or waiting. The fixture's play() notes each end notice by sound name
 * in ended. A test moves the clock and then calls pump(), because notices are delivered there and
 * not by the clock. The backend's event list shows which starts, volume changes and stops it
 * accepted. The last test covers the global resolver that turns a sound name into a file path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/clock.h"
#include "runtime/base/trace.h"

namespace {

using Kind = rt::FakeAudioBackend::Event::Kind;

class FakeAudioTest : public ::testing::Test {
protected:
    FakeAudioTest() {
        audio.addSound("FX_CLICK", 300);
        audio.addSound("FX_LOOP");  // plays until the test ends it
    }
    rt::PlayingId play(const std::string& name, std::uint32_t offsetMs = 0) {
        return audio.play(name, offsetMs, 0.5, [this, name] { ended.push_back(name); });
    }

    // Declared before audio, so it is constructed first and destroyed last: the virtual clock is
    // in place for the backend's whole life.
    rt::clock::VirtualClock clock;
    rt::FakeAudioBackend audio;
    std::vector<std::string> ended;
};

TEST_F(FakeAudioTest, PlayingEndsAfterItsLengthFromTheOffset) {
    play("FX_CLICK", 200);
    // Starting 200 ms into a 300 ms sound leaves 100 ms to play: no notice at 99, one at 100.
    clock.advance(99);
    audio.pump();
    EXPECT_TRUE(ended.empty());
    clock.advance(1);
    audio.pump();
    EXPECT_EQ(ended, std::vector<std::string>{"FX_CLICK"});
    EXPECT_EQ(audio.events().front(), (rt::FakeAudioBackend::Event{Kind::Start, 1, "FX_CLICK", 200, 0.5}));
}

TEST_F(FakeAudioTest, AStartThatCannotHappenEndsAtTheNextPump) {
    rt::TraceCapture trace;
    play("FX_NOPE");
    play("FX_CLICK", 300);  // starts at its very end
    EXPECT_TRUE(ended.empty());  // never inside play(): the caller is not listening yet
    audio.pump();
    EXPECT_EQ(ended, (std::vector<std::string>{"FX_NOPE", "FX_CLICK"}));
    EXPECT_TRUE(trace.contains("[audio] missing sound FX_NOPE"));
    EXPECT_TRUE(audio.events().empty());
}

TEST_F(FakeAudioTest, StoppedPlayingSendsNoNotice) {
    auto id = play("FX_LOOP");
    audio.setVolume(id, 0.25);
    audio.stop(id);
    // The playing is already stopped, so finish() must neither cause a notice nor add an event:
    // the list below ends with Stop.
    audio.finish(id);
    clock.advance(10000);
    audio.pump();
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(audio.events(), (std::vector<rt::FakeAudioBackend::Event>{{Kind::Start, id, "FX_LOOP", 0, 0.5},
                                                                        {Kind::Volume, id, "", 0, 0.25},
                                                                        {Kind::Stop, id}}));
}

TEST_F(FakeAudioTest, NoticeMayStartTheNextPlaying) {
    // The callback runs inside pump() and starts another playing, so the backend's set of playings
    // changes while notices are being delivered.
    auto first = audio.play("FX_LOOP", 0, 1, [&] { play("FX_CLICK"); });
    audio.finish(first);
    audio.pump();
    EXPECT_EQ(audio.sounding().size(), 1u);
    clock.advance(300);
    audio.pump();
    EXPECT_EQ(ended, std::vector<std::string>{"FX_CLICK"});
    EXPECT_TRUE(audio.sounding().empty());
}

TEST_F(FakeAudioTest, VolumesAreClampedAndMasterIsRecorded) {
    auto id = audio.play("FX_LOOP", 0, 3, {});
    EXPECT_EQ(audio.volumeOf(id), 1);
    audio.setMasterVolume(-1);
    EXPECT_EQ(audio.masterVolume(), 0);
    EXPECT_EQ(audio.events().back().kind, Kind::MasterVolume);
}

TEST(SoundPath, DefaultsToTheAssetsFolderAndCanBeReplaced) {
    EXPECT_EQ(rt::soundPath("BG_GAME"), std::string(HOSPITAL_ASSETS_DIR) + "/sounds/BG_GAME.ogg");
    rt::setSoundResolver([](const std::string& name) { return "/elsewhere/" + name + ".wav"; });
    EXPECT_EQ(rt::soundPath("FX_EV"), "/elsewhere/FX_EV.wav");
    // An empty function brings the default back. The resolver is global, so a replacement left in
    // place would reach later tests.
    rt::setSoundResolver({});
    EXPECT_EQ(rt::soundPath("FX_EV"), std::string(HOSPITAL_ASSETS_DIR) + "/sounds/FX_EV.ogg");
}

}  // namespace
