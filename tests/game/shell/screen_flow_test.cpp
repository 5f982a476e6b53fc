// Start-up, the screen flow from the loading screen to the game screen, the
// background and return, and the layout of the screens on any stage size.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/GameApp.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/LaunchScreen.h"
#include "game/ui/Loading.h"
#include "game/ui/NubiAds.h"
#include "game/ui/Nubiland.h"
#include "game/ui/StartScene.h"
#include "game/ui/WechatInfo.h"
#include "game/vo/Constant.h"
#include "game/vo/RewardsCollection.h"
#include "shell_fixture.h"

namespace hospital::test {
namespace {

using controller::sound::SoundCtrller;
using core::Ticker;
using ::testing::ElementsAre;
using ui::CrossPromo;
using vo::Constant;

// Gives the flow tests short names for what they ask of the running application. startScene() is
// null while another screen lies at the bottom of the container, which is how the tests tell
// whether the start screen has arrived.
class ScreenFlow : public ShellTest {
protected:
    std::shared_ptr<ui::StartScene> startScene() const { return std::dynamic_pointer_cast<ui::StartScene>(screenAt(0)); }
    bool partVisible(const char* name) const { return CrossPromo::getInstance()->getChildByName(name)->visible(); }
    // Counts whole lines that match exactly, so a longer line containing the same text is not
    // counted.
    int countOf(const std::string& line) const {
        return int(std::count(trace.lines().begin(), trace.lines().end(), line));
    }
    void deactivate() { stage->activation(false); }
    void activate() { stage->activation(true); }
};

// The order of children is the drawing order, so the indexes fix what covers what: the launch
// screen lies at the bottom and the follow-us panel above the rest. The overlays are there from
// the start but hidden, and no activity is current until the loading screen has gone.
TEST_F(ScreenFlow, StartUpStacksTheLayersAndShowsTheLoadingScreen) {
    startApp();
    ASSERT_EQ(app->numChildren(), 7);
    EXPECT_TRUE(std::dynamic_pointer_cast<ui::LaunchScreen>(app->getChildAt(0)));
    EXPECT_EQ(app->getChildAt(1), app->container());
    EXPECT_EQ(app->getChildAt(2), CrossPromo::getInstance());
    EXPECT_EQ(app->getChildAt(4), ui::Nubiland::getInstance());
    EXPECT_EQ(app->getChildAt(5), ui::NubiAds::getInstance());
    EXPECT_EQ(app->getChildAt(6), ui::WechatInfo::getInstance());
    for (int i : {2, 4, 5, 6}) EXPECT_FALSE(app->getChildAt(i)->visible()) << "layer " << i;
    EXPECT_TRUE(std::dynamic_pointer_cast<ui::Loading>(screenAt(0)));
    EXPECT_EQ(app->curActivity(), nullptr);
    EXPECT_EQ(countOf("stage width1920,height=1080"), 1) << "a plain trace line, once";
}

// The screen change hangs on the last frame of the loading animation, so it is checked on both
// sides: nothing at 134 frames, everything at 135. The rewards collection is added only then, as
// the topmost child.
TEST_F(ScreenFlow, FrameOneHundredThirtyFiveOfTheLoadingShowsTheStartScreen) {
    startApp();
    frames(134);
    EXPECT_TRUE(std::dynamic_pointer_cast<ui::Loading>(screenAt(0))) << "still loading at frame 134";
    frames(1);
    ASSERT_TRUE(startScene());
    EXPECT_EQ(app->container()->numChildren(), 1) << "the loading screen went";
    EXPECT_EQ(app->curActivity(), startScene().get());
    EXPECT_EQ(startScene()->getState(), Constant::STATE_STARTED);
    EXPECT_TRUE(CrossPromo::getInstance()->visible());
    EXPECT_TRUE(std::dynamic_pointer_cast<vo::RewardsCollection>(app->getChildAt(app->numChildren() - 1)));
    EXPECT_TRUE(started("BG_START"));
    EXPECT_TRUE(started("FX_AMBULANCE"));
    EXPECT_FALSE(startScene()->getChildByName("btnMovie")->visible()) << "the video feature is never ready";
}

TEST_F(ScreenFlow, ThePlayButtonAnswersOnlyAfterTheIntroAndOnlyOnce) {
    startApp();
    toStartScreen();
    // The intro needs 48 frames in all, so this click comes 8 frames early and must leave no
    // trace; the next 8 frames complete it.
    frames(40);  // the button is drawn, the intro still plays
    click(playButton());
    EXPECT_FALSE(trace.contains("[LOG]开始按钮"));
    frames(8);
    // Taken before the first click, since that click puts the game at the bottom of the container
    // and playButton() searches only the screen there. Two clicks on one saved point check that
    // the second starts nothing.
    const rt::Point at = playButton();
    click(at);
    click(at);
    EXPECT_EQ(countOf("[LOG]开始按钮"), 1);
    EXPECT_EQ(countOf("[MainApplication] screen GameApp"), 1);
    EXPECT_TRUE(started("FX_PLAY_BTN"));
}

// Follows the change in three steps: at the click the start screen stops and the game becomes
// current; after 1 s, when the fade is black, the views swap; at the end of the fade the game
// starts and the other layers go. The game must not run earlier, while the player cannot see or
// touch it.
TEST_F(ScreenFlow, TheFadeStopsTheStartScreenAndStartsTheGameAtItsEnd) {
    startApp();
    toPlayable();
    auto start = startScene();
    const rt::Point at = playButton();
    click(at);
    const auto& game = GameApp::getInstance();
    EXPECT_EQ(start->getState(), Constant::STATE_STOPPED);
    EXPECT_TRUE(stopped("FX_AMBULANCE"));
    EXPECT_EQ(app->curActivity(), game.get());
    EXPECT_NE(game->getState(), Constant::STATE_STARTED);
    EXPECT_EQ(screenAt(0), game) << "the game goes beneath the start screen";
    ASSERT_EQ(app->container()->numChildren(), 3);
    // The fade is the topmost of three children, above the game at 0 and the start screen at 1. It
    // also has to catch touches, or a press during the fade would reach the play button again.
    rt::NodePtr fade = screenAt(2);
    // The clock runs at 25 frames a second, so 12 frames are nearly half a second, and the 13 that
    // follow complete the first second.
    frames(12);
    EXPECT_EQ(rt::PointerRouter::targetAt(*stage, at), fade.get()) << "the fade layer takes the touches";
    frames(13);  // black after 1 s: the views swap
    EXPECT_TRUE(game->visible());
    EXPECT_FALSE(start->visible());
    EXPECT_NE(game->getState(), Constant::STATE_STARTED);
    frames(26);
    EXPECT_EQ(game->getState(), Constant::STATE_STARTED);
    EXPECT_EQ(app->container()->numChildren(), 1);
    EXPECT_EQ(screenAt(0), game);
    EXPECT_TRUE(partVisible("btnMap"));
    EXPECT_FALSE(partVisible("wechat"));
}

// Going to the background acts on four things at once: the current screen, the ticker, the
// controller's volumes and the backend's master volume. The return has to restore each, because
// one forgotten leaves a frozen or silent game.
TEST_F(ScreenFlow, TheBackgroundPausesAndMutesAndTheReturnUndoesIt) {
    startApp();
    toStartScreen();
    deactivate();
    EXPECT_EQ(startScene()->getState(), Constant::STATE_PAUSED);
    EXPECT_TRUE(Ticker::getInstance().isPaused());
    EXPECT_EQ(SoundCtrller::getInstance().bgVolume(), 0);
    EXPECT_EQ(SoundCtrller::getInstance().fxVolume(), 0);
    EXPECT_EQ(fakeAudio().masterVolume(), 0);
    activate();
    EXPECT_EQ(startScene()->getState(), Constant::STATE_STARTED);
    EXPECT_FALSE(Ticker::getInstance().isPaused());
    EXPECT_GT(SoundCtrller::getInstance().fxVolume(), 0);
    EXPECT_EQ(fakeAudio().masterVolume(), 1);
}

// With no screen yet only the screen's own steps are skipped.
TEST_F(ScreenFlow, TheBackgroundDuringLoadingStillMutesAndPausesTheClock) {
    startApp();
    frames(30);
    deactivate();
    EXPECT_TRUE(Ticker::getInstance().isPaused());
    EXPECT_EQ(SoundCtrller::getInstance().fxVolume(), 0);
    EXPECT_EQ(fakeAudio().masterVolume(), 0);
    activate();
    EXPECT_FALSE(Ticker::getInstance().isPaused());
    EXPECT_EQ(fakeAudio().masterVolume(), 1);
    // Completes the 135 frames of the loading animation after the 30 already run. The pause must
    // neither lose the progress nor leave the ticker stopped.
    frames(105);
    EXPECT_TRUE(startScene()) << "loading goes on to the start screen";
}

// The event is raised on the map screen itself, as a request to go to the game would be; the
// current screen must stay as it was and keep running.
TEST_F(ScreenFlow, GoGameFromTheMapScreenChangesNoScreen) {
    startApp();
    toStartScreen();
    rt::Event goGame(ui::Nubiland::GO_GAME, true);
    ui::Nubiland::getInstance()->dispatchEvent(goGame);
    EXPECT_EQ(app->curActivity(), startScene().get());
    EXPECT_EQ(startScene()->getState(), Constant::STATE_STARTED);
}

TEST_F(ScreenFlow, AClickEffectGrowsFadesAndGoes) {
    startApp();
    toStartScreen();
    const int before = app->numChildren();
    // The request carries its position in a record under "pt" and is dispatched on the root, which
    // adds the effect as its own topmost child.
    events::ExEvent request(MainApplication::CLICK_EFFECT, rt::Record::make({{"pt", rt::Point{300, 200}}}), true);
    app->dispatchEvent(request);
    ASSERT_EQ(app->numChildren(), before + 1);
    // Keeps the effect alive after the root drops it, so its final alpha can still be read.
    rt::NodePtr effect = app->getChildAt(before);
    EXPECT_EQ(effect->x(), 300);
    // At 25 frames a second 20 frames make 0.8 s, and the 21st lets the removal happen.
    frames(21);
    EXPECT_EQ(app->numChildren(), before) << "removed after 0.8 s";
    EXPECT_NEAR(effect->alpha(), 0.2, 1e-9);
}

struct StageSize {
    int width, height;
};

class Layout : public ScreenFlow, public ::testing::WithParamInterface<StageSize> {};

// Resizes twice, once under the loading screen and once under the start screen, because each has
// to react to a change while it is shown. The launch screen lies beneath both and is checked along
// with the first.
TEST_P(Layout, EveryScreenFollowsTheStageSize) {
    startApp();
    const auto loading = screenAt(0);
    const auto [w, h] = GetParam();
    stage->resize(w, h);
    const auto& screen = controller::ScreenSolution::getInstance();
    EXPECT_DOUBLE_EQ(loading->scaleX(), screen.scale());
    EXPECT_DOUBLE_EQ(loading->x(), screen.xOffset());
    EXPECT_DOUBLE_EQ(loading->y(), screen.yOffset());

    auto launch = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(app->getChildAt(0));
    auto title = launch->getChildByName("title");
    // The title takes three quarters of the stage width, with 1050 as its own width: a stage 1440
    // wide gives 1080 / 1050, about 1.029.
    EXPECT_DOUBLE_EQ(title->scaleX(), w * 0.75 / 1050);
    EXPECT_EQ(title->x(), w / 2.0);
    EXPECT_EQ(title->y(), h / 2.0);
    EXPECT_NEAR(launch->getChildByName("bg")->width(), w, 1e-6);
    EXPECT_TRUE(trace.contains("stage width" + std::to_string(w) + ",height=" + std::to_string(h)));

    toStartScreen();
    // The stage already has the size (w, h) at this point, so it goes through another size first
    // to make the second resize a real change for the start screen.
    stage->resize(1920, 1080);
    stage->resize(w, h);
    auto start = startScene();
    // The start screen fits the height and is centred across. At 2340 x 1080 the scale is 1 and x
    // is 210, a margin on both sides; at 1024 x 768 the scale is about 0.711 and x about -170.7,
    // so both sides are cut off.
    const double s = h / 1080.0;
    EXPECT_DOUBLE_EQ(start->scaleX(), s);
    EXPECT_DOUBLE_EQ(start->x(), (w - 1920 * s) / 2);
    EXPECT_EQ(start->y(), 0);
}

// The width rule alone would give a 6000 px stage a scale of about 4.29. On such flat stages the
// height decides instead: the title may take at most three quarters of it, with both axes scaled
// alike so that it is not distorted.
TEST_F(ScreenFlow, TheLaunchTitleIsNeverTallerThanAVeryWideStage) {
    startApp();
    auto launch = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(app->getChildAt(0));
    auto title = launch->getChildByName("title");
    for (const StageSize size : {StageSize{6000, 1080}, StageSize{10000, 10}}) {
        stage->resize(size.width, size.height);
        const rt::Rect onStage = title->getBounds(stage.get());
        EXPECT_NEAR(onStage.height, size.height * 0.75, 1e-6) << size.width;
        EXPECT_LT(title->scaleX(), size.width * 0.75 / 1050);
        EXPECT_EQ(title->scaleY(), title->scaleX());
        // A tolerance of 2% of the width, since the drawn bounds need not lie exactly even around
        // the title's origin.
        EXPECT_NEAR(onStage.x + onStage.width / 2, size.width / 2.0, onStage.width * 0.02);  // still centred across
    }
    stage->resize(1920, 1080);  // the screen model and the overlays are shared with later tests
}

INSTANTIATE_TEST_SUITE_P(FourThreeToNineteenNine, Layout,
                         ::testing::Values(StageSize{1440, 1080}, StageSize{1920, 1080}, StageSize{2340, 1080},
                                           StageSize{1024, 768}));

}  // namespace
}  // namespace hospital::test
