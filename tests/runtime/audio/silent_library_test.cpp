// The silent stand-in of --fast runs takes and refuses library sounds as the
// real mixer backend does, and plays each for its real length on the platform
// clock. Both run on SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "runtime/audio/fake_audio_backend.h"
#include "runtime/audio/sdl_mixer_backend.h"
#include "runtime/base/clock.h"
#include "runtime/base/trace.h"
#include "sound_folder.h"

namespace {

class SilentLibrary : public ::testing::Test {
protected:
    SilentLibrary() {
        sounds.tone("TONE", 300);  // the mixer reads a sound by its content, not its name
        sounds.write("EMPTY.ogg", "");
        std::mt19937 rng(7);
        std::string noise(4096, '\0');
        for (char& c : noise) c = static_cast<char>(rng());
        sounds.write("NOISE.ogg", noise);
        sounds.write("FAKE_OGG.ogg", "OggS" + noise);
        rt::setSoundResolver([this](const std::string& name) {
            if (name.starts_with("LIB_")) return std::string(HOSPITAL_ASSETS_DIR) + "/sounds/" + name.substr(4) + ".ogg";
            return sounds.find(name);
        });
    }

    audio_test::SoundFolder sounds{".ogg"};

    // The trace lines of loading the name as an effect and as music.
    template <class Backend>
    static std::vector<std::string> refusals(Backend& backend, const std::string& name) {
        rt::TraceCapture trace;
        backend.load(name);
        backend.playMusic(name, 1);
        return trace.lines();
    }
};

TEST_F(SilentLibrary, RefusesWhatTheMixerRefusesForTheSameReason) {
    for (const char* name : {"EMPTY", "NOISE", "FAKE_OGG", "NOT_THERE"}) {
        SCOPED_TRACE(name);
        std::vector<std::string> real, silent;
        {
            rt::SdlMixerBackend backend;
            if (!backend.ready()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
            real = refusals(backend, name);
        }
        {
            auto backend = rt::FakeAudioBackend::silentLibrary();
            silent = refusals(*backend, name);
        }
        ASSERT_EQ(real.size(), 1u);  // once per name
        EXPECT_EQ(silent, real);
        EXPECT_TRUE(real[0].starts_with("[audio] missing sound " + std::string(name) + " ("));
        if (std::string(name) != "NOT_THERE") {
            EXPECT_NE(real[0].find(sounds.file(name).string() + ": "), std::string::npos);
        }
    }
}

TEST_F(SilentLibrary, PlaysASoundForItsDecodedLength) {
    rt::clock::VirtualClock clock;
    auto backend = rt::FakeAudioBackend::silentLibrary();
    rt::TraceCapture trace;
    int ended = 0;
    backend->play("TONE", 100, 1, [&] { ++ended; });
    clock.advance(199);
    backend->pump();
    EXPECT_EQ(ended, 0);
    clock.advance(1);
    backend->pump();
    EXPECT_EQ(ended, 1);
    backend->playMusic("LIB_BG_START", 1);
    EXPECT_EQ(backend->music(), "LIB_BG_START");
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_TRUE(backend->events().empty());  // records nothing
}

TEST_F(SilentLibrary, TheShippedSoundsPlayForTheirLengths) {
    rt::clock::VirtualClock clock;
    auto backend = rt::FakeAudioBackend::silentLibrary();
    std::uint32_t endedAt = 0;
    backend->play("LIB_FX_CLICK", 0, 1, [&] { endedAt = clock.now(); });
    for (int ms = 0; ms < 3000 && !endedAt; ms += 10) {
        clock.advance(10);
        backend->pump();
    }
    EXPECT_GT(endedAt, 10u);
    EXPECT_LT(endedAt, 2000u);
}

}  // namespace
