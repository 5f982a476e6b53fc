// The scripted timeline clips and the shell's artwork.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/MainApplication.h"
#include "game/vo/GameData.h"
#include "runtime/assets/asset_library.h"
#include "runtime/base/trace.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/movie_clip.h"
#include "support/every_frame.h"

namespace hospital::test {
namespace {

using ::testing::IsEmpty;

// Builds clips straight from the library and steps them by hand, with no stage or application
// running. `trace` is declared before `library`, so it is constructed first and also captures what
// is traced while the library opens.
class ClipScripts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MainApplication::create(); }  // registers the classes
    void SetUp() override { library.useForClasses(); }

    // Gives null when the symbol is not a movie clip.
    std::shared_ptr<rt::MovieClip> make(const std::string& name) {
        return std::dynamic_pointer_cast<rt::MovieClip>(library.instantiate(name));
    }
    // Steps every living clip, not one in particular, so an owner and its child advance together.
    // A new clip needs n steps to reach frame n: 25 steps bring a 25-frame clip to its last frame.
    static void advance(int frames) {
        for (int i = 0; i < frames; ++i) rt::MovieClip::advanceAll();
    }

    rt::TraceCapture trace;
    rt::AssetLibrary library{HOSPITAL_ASSETS_DIR};
};

struct OneShotCase {
    const char* symbol;
    int frames;
    int restingFrame;
};

class OneShots : public ClipScripts, public ::testing::WithParamInterface<OneShotCase> {};

// The owner is stopped on frame 2, where the animation is its timeline child, so only the
// animation's last frame can move it away. For "OneShot25", 24 steps leave the owner on frame 2
// and the 25th sends it to frame 1.
TEST_P(OneShots, AtItsLastFrameTheAnimationSendsItsOwnerToRest) {
    const auto [symbol, length, resting] = GetParam();
    auto owner = std::make_shared<rt::MovieClip>();
    owner->setTotalFrames(3);
    // This instance only proves the symbol's length; the one that moves the owner is made by the
    // factory below.
    auto animation = make(symbol);
    ASSERT_TRUE(animation);
    ASSERT_EQ(animation->totalFrames(), length);
    owner->addTimelineChild([&] { return make(symbol); }, 2, 2, 0);
    owner->gotoAndStop(2);
    advance(length - 1);
    EXPECT_EQ(owner->currentFrame(), 2) << "still playing before its last frame";
    advance(1);
    EXPECT_EQ(owner->currentFrame(), resting);
    EXPECT_FALSE(owner->isPlaying());
}

// "Infusion" is the exception that sends its owner to frame 3, not back to frame 1.
INSTANTIATE_TEST_SUITE_P(TheShellClips, OneShots,
                         ::testing::Values(OneShotCase{"OneShot25", 25, 1}, OneShotCase{"OneShot47", 47, 1},
                                           OneShotCase{"OneShot51", 51, 1}, OneShotCase{"OneShot135", 135, 1},
                                           OneShotCase{"OneShot181", 181, 1}, OneShotCase{"SmokePuff", 71, 1},
                                           OneShotCase{"Infusion", 60, 3}));

// The clip's last frame must cope with having no parent to send anywhere.
TEST_F(ClipScripts, AOneShotWithoutOwnerJustStops) {
    auto puff = make("SmokePuff");
    advance(71);
    EXPECT_EQ(puff->currentFrame(), 71);
    EXPECT_FALSE(puff->isPlaying());
}

TEST_F(ClipScripts, TheLoadingAnimationRaisesLoadCompletedOnceAtFrame135) {
    auto holder = std::make_shared<rt::Sprite>();
    int completed = 0;
    holder->addEventListener("LoadCompleted", rt::EventListener([&](rt::Event&) { ++completed; }));
    auto animation = holder->addChild(make("LoadingAnimation"));
    advance(134);
    EXPECT_EQ(completed, 0);
    advance(1);
    EXPECT_EQ(completed, 1) << "it bubbles to the holder";
    // The clip stays on its last frame, so a script that ran again on each step would raise the
    // event up to 30 more times here.
    advance(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(animation->currentFrame(), 135);
}

TEST_F(ClipScripts, ALanguageTextStandsOnTheFrameOfTheLanguage) {
    // The language is a static shared by the whole program and is put back at the end, or later
    // tests would run in language 7.
    const int saved = vo::GameData::lang;
    // Languages 1 to 3 have a frame each; values outside that range, tried here as 0 and 7, fall
    // back to frame 1.
    for (const auto& [lang, frame] : {std::pair{1, 1}, {2, 2}, {3, 3}, {0, 1}, {7, 1}}) {
        vo::GameData::lang = lang;
        for (const char* symbol : {"GameTitle", "NetworkNoticeText"}) {
            auto text = make(symbol);
            advance(2);
            EXPECT_EQ(text->currentFrame(), frame) << symbol << " lang " << lang;
            EXPECT_FALSE(text->isPlaying());
        }
    }
    vo::GameData::lang = saved;
}

TEST_F(ClipScripts, TheShellArtworkBuildsOnEveryFrameWithoutAProblem) {
    for (const char* symbol :
         {"MainApplication", "TPL_CLICK_EFFECT", "LaunchScreen", "Loading", "StartScene", "CrossPromo", "WechatInfo",
          "OneShot25", "OneShot47", "OneShot51", "OneShot135", "OneShot181", "SmokePuff", "Infusion",
          "NetworkNoticeText", "GameTitle"}) {
        SCOPED_TRACE(symbol);
        ASSERT_TRUE(library.hasSymbol(symbol));
        rt::NodePtr node = library.instantiate(symbol);
        // Visiting each frame builds content that appears only later in a timeline, so the problem
        // list must be read after this loop.
        testsupport::visitEveryFrame(*node);
        EXPECT_FALSE(node->getBounds(node.get()).isEmpty()) << "draws something";
    }
    // The library reports on all its artwork; only problems that name one of the shell's own files
    // count here.
    std::vector<std::string> ours;
    for (const std::string& problem : library.problems())
        for (const char* file : {"/MainApplication.svg", "/ui/LaunchScreen.svg", "/ui/Loading.svg",
                                 "/ui/StartScene.svg", "/ui/CrossPromo.svg", "/ui/Hospital.svg", "/clips/clips.svg"})
            if (problem.find(file) != std::string::npos) ours.push_back(problem);
    EXPECT_THAT(ours, IsEmpty());
}

}  // namespace
}  // namespace hospital::test
