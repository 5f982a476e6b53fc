// The pop-ups over the scene: the treasure map with its button, the lion, the
// mouse and the balloon burst.
#include <gmock/gmock.h>

#include "game/controller/ScreenSolution.h"
#include "game/ui/TreasureMap.h"
#include "game/ui/base/BalloonBomb.h"
#include "game/ui/maxituan/LionPlay.h"
#include "game/ui/maxituan/TreasureMapButton.h"
#include "game/ui/youleshi/MousePlay.h"
#include "play_fixture.h"

namespace hospital::test {
namespace {

using ui::TreasureMap;
using ui::maxituan::TreasureMapButton;

// The game screen's part: an effect layer over the scene that shows what is asked for.
class PopUpTest : public PlayTest {
protected:
    // The base constructor has already put the scene on the stage, so the effect layer added here
    // lies above it and what it shows meets a press first.
    PopUpTest() {
        stage->addChild(effects);
        counter(*scene, rt::MouseEvent::MOUSE_DOWN, beneath);
    }
    // The map is a single shared instance, so one left open would still be shown to the next test.
    ~PopUpTest() override { TreasureMap::getInstance()->hide(); }

    static void counter(rt::DisplayObject& node, const char* type, int& count) {
        node.addEventListener(type, rt::Callback<void(rt::Event&)>([&count](rt::Event&) { ++count; }));
    }
    // Press and release at the same point, with no frame between them.
    void press(rt::Point at) {
        input.down(at.x, at.y);
        input.up(at.x, at.y);
    }

    std::shared_ptr<rt::Sprite> effects = std::make_shared<rt::Sprite>();
    int beneath = 0;  // presses that reached the scene
};

class TreasureMapTest : public PopUpTest {
protected:
    TreasureMapTest() {
        // A backdrop, so that presses beside the map land on the scene.
        scene->graphics().beginFill(0xFFFFFF);
        scene->graphics().drawRect(0, 0, 1920, 1080);
        button = make<TreasureMapButton>(TreasureMapButton::CLASS_NAME, {300, 800});
        // Plays the part of the game screen: it notes which animation was asked for, puts the map
        // on the effect layer and starts it from the point sent along with the event.
        stage->addEventListener(TreasureMapButton::PLAY_ANIMATION, rt::Callback<void(rt::Event&)>([this](rt::Event& e) {
            rt::RecordPtr data = static_cast<rt::DataEvent&>(e).data().asRecord();
            asked.push_back(data->string("animation"));
            effects->addChild(map);
            map->show(data->get("pt").asPoint());
        }));
    }
    std::shared_ptr<TreasureMapButton> button;
    std::shared_ptr<TreasureMap> map = TreasureMap::getInstance();
    std::vector<std::string> asked;
};

TEST_F(TreasureMapTest, TheButtonOpensTheMapWhichGrowsToTheMiddleAndClosesOnAPress) {
    ASSERT_TRUE(button && map);
    // Making the button also registers it as the one that instance returns; the map has to find it
    // to show it again on closing.
    EXPECT_EQ(TreasureMapButton::instance(), button);
    press(onStage(*button));
    EXPECT_EQ(asked, std::vector<std::string>{"TreasureMap"});
    EXPECT_EQ(beneath, 0) << "the button's press goes no further";
    // The button stays hidden for as long as the map is open.
    EXPECT_FALSE(button->visible());
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"FX_CLICK"});
    ASSERT_EQ(map->parent(), effects.get());
    EXPECT_NEAR(map->scaleX(), TreasureMap::START_SCALE, 1e-9);
    EXPECT_NEAR(map->x(), 300, 1e-9) << "it starts at the button";
    // Fourteen frames, a little over half a second, cover the whole zoom; the map then rests at
    // the middle of the 1920 x 1080 design at full size.
    frames(14);
    EXPECT_NEAR(map->x(), 960, 1e-6);
    EXPECT_NEAR(map->y(), 540, 1e-6);
    EXPECT_NEAR(map->scaleY(), 1, 1e-9);

    // A press beside the map neither closes it nor is held back, so it lands on the backdrop and
    // is counted once.
    press({100, 100});  // beside the map
    EXPECT_EQ(map->parent(), effects.get());
    EXPECT_EQ(beneath, 1);
    press({960, 540});
    EXPECT_EQ(map->parent(), nullptr);
    EXPECT_TRUE(button->visible());
    // Still 1 and not 2, because the closing press stops at the map.
    EXPECT_EQ(beneath, 1) << "the press on the map goes no further";
}

TEST_F(TreasureMapTest, APressWhileItZoomsClosesItAtOnce) {
    press(onStage(*button));
    // Three frames leave the zoom well short of its end, so the map is still moving when it is
    // pressed.
    frames(3);
    press(onStage(*map));
    EXPECT_EQ(map->parent(), nullptr);
    EXPECT_TRUE(button->visible());
    // A zoom left running would carry x on towards 960 during the next frames, although the map is
    // no longer shown.
    double x = map->x();
    frames(12);
    EXPECT_EQ(map->x(), x) << "its zoom is cancelled";
}

TEST_F(TreasureMapTest, HideClosesAShownMapAndLeavesEverythingElseAlone) {
    // The button is hidden by hand first, so that a hide which wrongly brought it back would be
    // noticed.
    button->setVisible(false);
    map->hide();
    EXPECT_FALSE(button->visible()) << "no map shown: not even the button changes";
    EXPECT_EQ(map->parent(), nullptr);
    // The hidden button must not answer a press at its place; the same press works once it is
    // visible again.
    press(onStage(*button));
    EXPECT_EQ(asked.size(), 0u) << "a hidden button takes no press";
    button->setVisible(true);
    press(onStage(*button));
    ASSERT_EQ(map->parent(), effects.get());
    map->hide();
    EXPECT_EQ(map->parent(), nullptr);
    EXPECT_TRUE(button->visible());
}

TEST_F(PopUpTest, TheLionPlaysOnceCentredAndStopsPressesOnlyFromItsEleventhFrame) {
    auto lion = ui::maxituan::LionPlay::getInstance();
    ASSERT_TRUE(lion);
    // At rest the lion stands stopped on its last frame, and it returns to that state after each
    // showing.
    EXPECT_EQ(lion->currentFrame(), lion->totalFrames());
    EXPECT_FALSE(lion->isPlaying());
    // Done before the lion is shown, since show works out the centre from the current view.
    controller::ScreenSolution::getInstance().update(2400, 1080);  // a wider screen than the design
    effects->addChild(lion);
    lion->show();
    rt::Rect view = controller::ScreenSolution::getInstance().getViewport(*effects);
    // Half of what the view has beyond the design size goes to each side: a view 2400 wide
    // starting at 0 would put the lion at 240.
    EXPECT_NEAR(lion->x(), view.x + (view.width - 1920) * 0.5, 1e-9);
    EXPECT_NEAR(lion->y(), view.y + (view.height - 1080) * 0.5, 1e-9);
    EXPECT_EQ(lion->currentFrame(), 1);
    int onLion = 0;
    counter(*lion, rt::MouseEvent::MOUSE_DOWN, onLion);
    rt::Point face = {960, 600};
    // Playing from frame 1, fourteen frames take it past frame 11, where it begins to hold presses
    // back.
    frames(14);  // the lion stands in the middle now
    ASSERT_GE(lion->currentFrame(), ui::maxituan::LionPlay::BLOCKING_FRAME);
    // The point is given in the lion's own units and converted, because the centring has shifted
    // the lion on the stage.
    press(lion->localToGlobal(face));
    EXPECT_EQ(onLion, 1);
    EXPECT_EQ(beneath, 0) << "from frame 11 presses stop at the lion";
    // A full length more is plenty, as fourteen frames have already been played.
    frames(lion->totalFrames());
    EXPECT_EQ(lion->parent(), nullptr) << "at its end it leaves";
    EXPECT_EQ(lion->currentFrame(), lion->totalFrames());
    EXPECT_FALSE(lion->isPlaying());
    effects->addChild(lion);
    lion->show();
    // Two frames into a second showing the lion is still before frame 11, so a press goes through
    // it.
    frames(2);
    scene->graphics().beginFill(0xFFFFFF);
    // The backdrop gives the scene something to be hit; it is drawn 3000 wide to cover the wider
    // screen.
    scene->graphics().drawRect(0, 0, 3000, 1080);
    press({1, 1});
    EXPECT_EQ(beneath, 1) << "before frame 11 nothing is held back";
}

TEST_F(PopUpTest, TheMouseClosesOnAPressEachTimeItIsShown) {
    auto mouse = ui::youleshi::MousePlay::getInstance();
    ASSERT_TRUE(mouse);
    EXPECT_DOUBLE_EQ(mouse->scaleX(), ui::youleshi::MousePlay::SCALE);
    // The same instance is shown twice, so closing must leave it in a state from which show can
    // start again.
    for (int round = 0; round < 2; ++round) {
        effects->addChild(mouse);
        mouse->show();
        frames(30);
        EXPECT_TRUE(mouse->isPlaying()) << "it repeats until closed";
        ASSERT_NE(mouse->getChildByName("mouse"), nullptr);
        // The press is aimed at the child named "mouse", not at the pop-up's own origin.
        press(onStage(*mouse->getChildByName("mouse")));
        EXPECT_EQ(mouse->parent(), nullptr) << round;
        // Closing rewinds to frame 1 and stops, unlike the lion, which rests on its last frame.
        EXPECT_EQ(mouse->currentFrame(), 1);
        EXPECT_FALSE(mouse->isPlaying());
    }
    EXPECT_EQ(beneath, 0);
}

TEST_F(PopUpTest, ABurstEndsWithBombCompleteInItsColour) {
    auto burst = make<ui::base::BalloonBomb>(ui::base::BalloonBomb::CLASS_NAME);
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->colorId(), 1);
    burst->setColorId(3);
    // Colour 1 is what a new burst has; another colour is laid over the artwork as a colour
    // transform.
    EXPECT_FALSE(burst->colorTransform().isIdentity());
    int done = 0;
    counter(*burst, ui::base::BalloonBomb::BOMB_COMPLETE, done);
    int bubbled = 0;
    // The same event is counted on the burst and on its parent, which shows that it is raised on
    // the burst alone and does not bubble.
    counter(*scene, ui::base::BalloonBomb::BOMB_COMPLETE, bubbled);
    // The ten frames beyond the end give a repeated burst time to report again, so a count of 1
    // means it plays once.
    frames(burst->totalFrames() + 10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bubbled, 0);
    EXPECT_FALSE(burst->isPlaying());
}

}  // namespace
}  // namespace hospital::test
