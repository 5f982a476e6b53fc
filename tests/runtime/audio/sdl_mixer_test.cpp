// Runs the real mixer on SDL's dummy audio driver, which plays in real time
// without a device: waits are bounded polls, not timings.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "runtime/audio/sdl_mixer_backend.h"
#include "runtime/base/trace.h"
#include "sound_folder.h"

namespace {

class SdlMixerTest : public ::testing::Test {
protected:
    SdlMixerTest() {
        sounds.tone("short", 60);
        sounds.tone("long", 5000);
    }

    audio_test::SoundFolder sounds{".wav"};

    // Pumps until done() or a generous bound passes.
    static bool pumpUntil(rt::AudioBackend& audio, const std::function<bool()>& done) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done() && std::chrono::steady_clock::now() < until) {
            audio.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
};

#define REQUIRE_DEVICE(audio) \
    if (!(audio).ready()) GTEST_SKIP() << "no audio device, not even SDL's dummy one"

TEST_F(SdlMixerTest, EndNoticeArrivesOnTheMainThread) {
    rt::SdlMixerBackend audio;
    REQUIRE_DEVICE(audio);
    std::thread::id noticeThread;
    audio.play("short", 0, 1, [&] { noticeThread = std::this_thread::get_id(); });
    ASSERT_TRUE(pumpUntil(audio, [&] { return noticeThread != std::thread::id(); }));
    EXPECT_EQ(noticeThread, std::this_thread::get_id());
}

TEST_F(SdlMixerTest, ReplacedPlayingSendsNoNotice) {
    rt::SdlMixerBackend audio(1);  // one channel: the second playing takes the first one's place
    REQUIRE_DEVICE(audio);
    int firstEnded = 0, secondEnded = 0;
    auto first = audio.play("long", 0, 1, [&] { ++firstEnded; });
    audio.stop(first);  // the halt's finished callback comes for the old playing
    audio.play("long", 4900, 1, [&] { ++secondEnded; });
    audio.pump();
    EXPECT_EQ(secondEnded, 0);  // the stale callback is not the new playing's end
    ASSERT_TRUE(pumpUntil(audio, [&] { return secondEnded > 0; }));
    audio.pump();
    EXPECT_EQ(firstEnded, 0);
    EXPECT_EQ(secondEnded, 1);
}

TEST_F(SdlMixerTest, StartsThatCannotHappenEndAtOnceWithANotice) {
    rt::SdlMixerBackend audio(1);
    REQUIRE_DEVICE(audio);
    rt::TraceCapture trace;
    std::vector<std::string> ended;
    auto note = [&](std::string what) { return [&ended, what] { ended.push_back(what); }; };
    auto busy = audio.play("long", 0, 1, note("long"));
    audio.play("short", 0, 1, note("no channel"));
    audio.play("FX_NOT_THERE", 0, 1, note("missing"));
    audio.play("long", 6000, 1, note("past the end"));  // the one channel is busy, too
    audio.stop(busy);
    audio.play("short", 60, 1, note("offset at the end"));
    audio.pump();
    EXPECT_EQ(ended, (std::vector<std::string>{"no channel", "missing", "past the end", "offset at the end"}));
    EXPECT_TRUE(trace.contains("[audio] missing sound FX_NOT_THERE"));
    EXPECT_TRUE(trace.contains("[audio] no free channel for short"));
}

TEST_F(SdlMixerTest, MusicVolumesAndMissingMusicAreSafe) {
    rt::SdlMixerBackend audio;
    REQUIRE_DEVICE(audio);
    rt::TraceCapture trace;
    audio.playMusic("long", 0.5);
    audio.setMasterVolume(0.5);
    auto id = audio.play("long", 100, 0.8, {});
    audio.setVolume(id, 0.1);
    audio.playMusic("BG_NOT_THERE", 1);
    EXPECT_TRUE(trace.contains("[audio] missing sound BG_NOT_THERE"));
    EXPECT_TRUE(audio.load("short"));
    EXPECT_FALSE(audio.load("FX_NOT_THERE"));
}

}  // namespace
