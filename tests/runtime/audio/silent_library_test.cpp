// The silent stand-in of --fast runs takes and refuses library sounds as the
// real mixer backend does, and plays each for its real length on the platform
// clock. Both run on SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "runtime/audio/fake_audio_backend.h"
#include "runtime/audio/sdl_mixer_backend.h"
#include "runtime/base/clock.h"
#include "runtime/base/trace.h"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit 22.05 kHz tone of the given length as a WAV file.
void writeTone(const fs::path& path, int ms) {
    const std::uint32_t rate = 22050, samples = rate * ms / 1000, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4), u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 25 % 2) ? 3000 : -3000));
}

class SilentLibrary : public ::testing::Test {
protected:
    SilentLibrary() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        dir_ = fs::path(::testing::TempDir()) / ("silent_library_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        writeTone(dir_ / "TONE.ogg", 300);  // the mixer reads a sound by its content, not its name
        std::ofstream(dir_ / "EMPTY.ogg", std::ios::binary);
        std::mt19937 rng(7);
        std::string noise(4096, '\0');
        for (char& c : noise) c = static_cast<char>(rng());
        std::ofstream(dir_ / "NOISE.ogg", std::ios::binary) << noise;
        std::ofstream(dir_ / "FAKE_OGG.ogg", std::ios::binary) << "OggS" << noise;
        rt::setSoundResolver([this](const std::string& name) {
            if (name.starts_with("LIB_")) return std::string(HOSPITAL_ASSETS_DIR) + "/sounds/" + name.substr(4) + ".ogg";
            const fs::path p = dir_ / (name + ".ogg");
            return fs::exists(p) ? p.string() : std::string();
        });
    }
    ~SilentLibrary() override {
        rt::setSoundResolver({});
        fs::remove_all(dir_);
    }

    // The trace lines of loading the name as an effect and as music.
    template <class Backend>
    static std::vector<std::string> refusals(Backend& backend, const std::string& name) {
        rt::TraceCapture trace;
        backend.load(name);
        backend.playMusic(name, 1);
        return trace.lines();
    }

    fs::path dir_;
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
            EXPECT_NE(real[0].find((dir_ / (std::string(name) + ".ogg")).string() + ": "), std::string::npos);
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
