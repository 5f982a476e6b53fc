// The heads-up bar's modes and the follow-us panel.
#include <gtest/gtest.h>

#include "game/controller/GDTController.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/WechatInfo.h"
#include "shell_fixture.h"

namespace hospital::test {
namespace {

using ui::CrossPromo;

// Looks a part up by name on the bar, which is one shared instance; each test therefore sets the
// mode it needs before checking anything.
class StandIns : public ShellTest {
protected:
    static bool shown(const char* part) { return CrossPromo::getInstance()->getChildByName(part)->visible(); }
};

// Walks one bar through start screen, floor, room, mini-game and back to the floor. The steps
// build on each other, so their order matters. In showBack() and hideBack() the flag tells whether
// the map button is to be seen: showBack(false) gives a room only its back button, while
// showBack(true) swaps that for the map button.
TEST_F(StandIns, TheBarShowsTheButtonsOfItsMode) {
    CrossPromo& bar = *CrossPromo::getInstance();
    bar.setAsGame(false);
    EXPECT_TRUE(bar.visible());
    EXPECT_TRUE(shown("wechat"));
    EXPECT_FALSE(shown("btnMap"));
    bar.setAsGame(true);
    EXPECT_FALSE(shown("wechat"));
    EXPECT_TRUE(shown("btnMap"));
    for (const char* part : {"btnHome", "btnParent", "btnMore", "btnBack", "btnCollection"})
        EXPECT_FALSE(shown(part)) << part;
    bar.showBack(false);  // a room
    EXPECT_FALSE(shown("btnMap"));
    EXPECT_TRUE(shown("btnBack"));
    bar.hideBack(true);  // a mini-game opens
    EXPECT_FALSE(shown("btnBack"));
    EXPECT_FALSE(shown("btnMap"));
    bar.hideBack(false);
    bar.showBack(true);  // back on a floor
    EXPECT_TRUE(shown("btnMap"));
    EXPECT_FALSE(shown("btnBack"));
}

TEST_F(StandIns, TheWechatButtonOpensThePanelAndAPressBesideTheCodeClosesIt) {
    // The application is not started here, so the bar and the panel are put on the stage directly,
    // the panel last so that it lies on top and gets the presses.
    stage->addChild(CrossPromo::getInstance());
    stage->addChild(ui::WechatInfo::getInstance());
    CrossPromo::getInstance()->setAsGame(false);
    ui::WechatInfo& panel = *ui::WechatInfo::getInstance();
    click(CrossPromo::getInstance()->getChildByName("wechat")->localToGlobal({0, 0}));
    EXPECT_TRUE(panel.visible());
    EXPECT_TRUE(started("FX_ADD_WECHAT"));
    // Both the bar and the panel have a child named "wechat"; this one is the code inside the
    // panel.
    click(panel.getChildByName("wechat")->localToGlobal({0, 0}));
    EXPECT_TRUE(panel.visible()) << "the code keeps it open";
    click({960, 1000});
    EXPECT_FALSE(panel.visible());
    EXPECT_TRUE(stopped("FX_ADD_WECHAT"));
}

// Callers continue their flow from these callbacks, so each must run before the call returns, with
// no frame in between.
TEST_F(StandIns, WithoutTheAdExtensionEveryAdvertCallbackRunsAtOnce) {
    int calls = 0;
    controller::GDTController::getInstance().init(nullptr, [&] { ++calls; });
    controller::GDTController::getInstance().showInterstitial([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace hospital::test
