// The sample library (fixture/): every symbol builds without a problem on
// every frame, and the samples draw and behave as their files say. The game's
// own library is checked the same way by the game's tests, with its classes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/assets/asset_library.h"
#include "runtime/base/trace.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/movie_clip.h"
#include "runtime/render/renderer.h"
#include "support/every_frame.h"

namespace rt {
namespace {

using ::testing::IsEmpty;

// The class the sample desk is linked to.
class SampleDesk : public MovieClip {
public:
    // Runs while the desk is being made. A count of 3 therefore proves that the named parts were
    // attached before this call, not just at some later point.
    void onConstructed() override {
        for (const char* name : {"drawer", "lamp1", "sign"}) found += getChildByName(name) ? 1 : 0;
    }
    int found = 0;
};

class LibraryContents : public ::testing::Test {
protected:
    // The class registry is shared by the whole process, so the class is added once per suite;
    // each test has its own library, which SetUp puts to use anew.
    static void SetUpTestSuite() { ClassRegistry::instance().add<SampleDesk>("samples.SampleDesk"); }
    void SetUp() override { library.useForClasses(); }

    AssetLibrary library{std::string(HOSPITAL_SOURCE_DIR) + "/tests/runtime/assets/fixture"};
};

TEST_F(LibraryContents, EverySymbolBuildsOnEveryFrameWithoutAProblem) {
    TraceCapture trace;
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(library.symbolIds().empty());
    for (const std::string& id : library.symbolIds()) {
        SCOPED_TRACE(id);
        NodePtr node = library.instantiate(id);
        EXPECT_THAT(testsupport::loopingStateClips(*node), ::testing::IsEmpty()) << "two-state clips without a stop";
        testsupport::visitEveryFrame(*node);
        EXPECT_FALSE(node->getBounds(node.get()).isEmpty()) << "draws something";
    }
    // Asked after the loop because building can add problems that loading did not find, such as a
    // class that is not registered.
    EXPECT_THAT(library.problems(), IsEmpty());
    for (const std::string& line : trace.lines()) ADD_FAILURE() << line;
}

TEST_F(LibraryContents, TheSampleLampIsDarkOffAndBrightOn) {
    auto lamp = nodeAs<MovieClip>(library.instantiate("SampleLamp"));
    ASSERT_TRUE(lamp);
    auto bulbAt = [&](const std::string& label) {
        lamp->gotoAndStop(label);
        // The drawing is shifted 100 to the right, so pixel (100, 76) shows the lamp's own point
        // (0, 76), and parts left of its origin fit on the bitmap.
        std::shared_ptr<BitmapData> shot = drawToBitmap(*lamp, 200, 200, Matrix{1, 0, 0, 1, 100, 0});
        return shot->getPixel32(100, 76);
    };
    EXPECT_EQ(bulbAt("off"), 0xFFE9E2C8u);
    EXPECT_EQ(bulbAt("on"), 0xFFFFE66Bu);
}

TEST_F(LibraryContents, TheSampleDeskIsItsClassWithItsPartsInPlace) {
    auto desk = nodeAs<SampleDesk>(library.instantiate("SampleDesk"));
    ASSERT_TRUE(desk);
    EXPECT_EQ(desk->found, 3);
    auto sign = desk->getChildByNameAs<MovieClip>("sign");
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->totalFrames(), 3) << "one frame per language";
    EXPECT_EQ(desk->getChildByNameAs<MovieClip>("drawer")->totalFrames(), 2);
}

TEST_F(LibraryContents, TheSampleScannerSlidesOneBedInAndRestsAtBothEnds) {
    auto scanner = nodeAs<MovieClip>(library.instantiate("SampleScanner"));
    ASSERT_TRUE(scanner);
    // Two advances are needed to prove the rest: a newly built clip can still be on frame 1 after
    // the first one even when it is going to play on.
    MovieClip::advanceAll();
    MovieClip::advanceAll();
    EXPECT_EQ(scanner->currentFrame(), 1) << "it rests on frame 1";
    NodePtr bed = scanner->getChildByName("bed");
    ASSERT_TRUE(bed);
    scanner->gotoAndPlay(2);
    // The list starts with the position right after the jump and gains one entry per advance. It
    // reads the same bed node throughout, so a clip that replaced the bed on a new frame would
    // leave the values standing still.
    std::vector<double> xs{bed->x()};
    for (int i = 0; i < 4; ++i) {
        MovieClip::advanceAll();
        xs.push_back(bed->x());
    }
    EXPECT_EQ(xs, (std::vector<double>{-60, -60, 0, 60, 60})) << "one bed, following each frame, resting at the end";
    // Looking the bed up again must give the same node after the whole slide.
    EXPECT_EQ(scanner->getChildByName("bed"), bed);
    EXPECT_FALSE(scanner->isPlaying());
}

}  // namespace
}  // namespace rt
