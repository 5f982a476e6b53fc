/*
 * Checks that a playing time can be read from an Ogg file, and that the silent library backend
 * ends a playing after just that time. Real sound files are held against loose bounds, while the
 * backend is held to the millisecond on a virtual clock.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "runtime/audio/fake_audio_backend.h"
#include "runtime/audio/ogg_length.h"
#include "runtime/base/clock.h"

namespace {

const std::string kSounds = std::string(HOSPITAL_ASSETS_DIR) + "/sounds/";

TEST(OggLength, ReadsThePlayingTimeOfLibrarySounds) {
    // The music loops are about 20-40 s long, effects far shorter.
    auto music = rt::oggLengthMs(kSounds + "BG_START.ogg");
    // Stops the test on an empty result, because the next lines dereference it.
    ASSERT_TRUE(music);
    EXPECT_GT(*music, 20000u);
    EXPECT_LT(*music, 41000u);
    auto click = rt::oggLengthMs(kSounds + "FX_CLICK.ogg");
    ASSERT_TRUE(click);
    EXPECT_GT(*click, 10u);
    EXPECT_LT(*click, 2000u);
}

TEST(OggLength, RefusesWhatIsNotOgg) {
    EXPECT_FALSE(rt::oggLengthMs(kSounds + "no-such-sound.ogg"));
    const std::string path = ::testing::TempDir() + "not-ogg.ogg";
    // The unnamed stream is destroyed at the end of this statement, so the file is closed before
    // it is read.
    std::ofstream(path) << std::string(200, 'x');
    EXPECT_FALSE(rt::oggLengthMs(path));
    std::remove(path.c_str());
}

TEST(SilentLibraryBackend, EndsAPlayingAfterTheSoundsRealLength) {
    rt::clock::VirtualClock clock;
    auto backend = rt::FakeAudioBackend::silentLibrary();
    const std::uint32_t length = *rt::oggLengthMs(kSounds + "FX_CLICK.ogg");
    int ended = 0;
    backend->play("FX_CLICK", 0, 1, [&] { ++ended; });
    clock.advance(length - 1);
    backend->pump();
    EXPECT_EQ(ended, 0);
    clock.advance(1);
    backend->pump();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(backend->events().empty());  // records nothing
}

}  // namespace
