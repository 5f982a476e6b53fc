// The game screen's answers to the building's events, the scene's slide with
// the character panel, and the features nothing starts yet.
#include <algorithm>
#include <string>

#include "game/events/ExEvent.h"
#include "game/ui/DestroyVirus.h"
#include "game/ui/TreatEye.h"
#include "game/ui/base/DarkLayer.h"
#include "game/ui/base/SmallPerson.h"
#include "game/ui/caidan/CottonCandy.h"
#include "game/ui/stores/Store.h"
#include "game/ui/stores/StoreSwitch.h"
#include "game/vo/GameData.h"
#include "gameapp_fixture.h"
#include "runtime/display/class_registry.h"

namespace gameapp_test {
namespace {

using hospital::events::ExEvent;
using hospital::vo::GameData;

// Sends an event as something inside the building would. The game screen listens further up, so
// the event has to bubble; the true asks for that. This lets the tests start from a floor or from
// a character deep in it.
void raise(rt::DisplayObject& from, const std::string& type, rt::Value data) {
    ExEvent event(type, std::move(data), true);
    from.dispatchEvent(event);
}

TEST_F(GameAppTest, OpeningThePanelSlidesTheSceneUpAndAnIdlePanelClosesItselfAndSlidesItBack) {
    panel->move(-1);
    frames(1, 40);
    // The scene moves at 1.32 px/ms, so one 40 ms frame takes it 52.8 px up.
    EXPECT_NEAR(game->view->y(), -1.32 * 40, 1e-9);
    EXPECT_DOUBLE_EQ(game->storeLayer->y(), game->view->y()) << "a shown room slides along";
    EXPECT_DOUBLE_EQ(game->viewDarkLayer->y(), 0) << "the night layers stay";
    frames(5, 40);
    // 113 px take about 86 ms, so the third frame would overshoot. The scene is held at -113;
    // without that limit, six frames would have carried it to -316.8.
    EXPECT_DOUBLE_EQ(game->view->y(), -113);
    frames(20, 40);
    EXPECT_DOUBLE_EQ(game->view->y(), -113) << "waits while the panel is busy";
    // The flag is set by hand in place of a panel that has finished its work. The very next frame
    // must notice it and close the panel.
    panel->idle = true;
    frames(1, 40);
    EXPECT_FALSE(panel->open) << "closed by the game screen";
    frames(5, 40);
    EXPECT_DOUBLE_EQ(game->view->y(), 0);

    panel->idle = false;
    panel->move(-1);
    // After two frames the scene is at -105.6, short of its full -113, so the closing starts in
    // the middle of the slide.
    frames(2, 40);
    panel->move(1);  // closing half way: back from where it is
    frames(10, 40);
    EXPECT_DOUBLE_EQ(game->view->y(), 0);
    // An idle panel that is already shut gives nothing to close, so the scene must stay at 0.
    panel->idle = true;
    frames(3, 40);
    EXPECT_FALSE(panel->open);
    EXPECT_DOUBLE_EQ(game->view->y(), 0) << "no close is pending while the panel is shut";
}

TEST_F(GameAppTest, ALampShowsOrHidesItsPatchOnTheShownFloorsNightLayerAndUnknownNamesChangeNothing) {
    auto* dark = game->floorVo(0).dark.get();
    ASSERT_TRUE(dark->patch("lamp1"));
    raise(floor1(), "Lamp", rt::Record::make({{"str", "lamp1"}, {"visible", true}}));
    EXPECT_TRUE(dark->patch("lamp1")->visible());
    raise(floor1(), "Lamp", rt::Record::make({{"str", "lamp1"}, {"visible", false}}));
    EXPECT_FALSE(dark->patch("lamp1")->visible());
    raise(floor1(), "Lamp", rt::Record::make({{"str", "lamp"}, {"visible", true}}));  // the ward's desk lamp
    // An event without any data has to be ignored as well, and not read as a lamp's name.
    raise(floor1(), "Lamp", rt::Value());
    // Goes through the whole overlay, since a wrong match could have lit any patch. The sheet is
    // skipped because it is no patch.
    for (const auto& child : dark->children())
        if (child != dark->nightShape) {
            EXPECT_FALSE(child->visible()) << child->name();
        }
}

TEST_F(GameAppTest, SmokeAppearsOnTheEffectLayerAtThePointAndStaysOnItsLastFrame) {
    raise(floor1(), "ShowSmoke", rt::Record::make({{"pt", rt::Point{500, 400}}}));
    ASSERT_EQ(game->effectLayer->numChildren(), 1);
    auto smoke = game->effectLayer->getChildAt(0);
    // The point in the event is in stage coordinates, so it is compared on the stage, whatever the
    // effect layer's own place.
    EXPECT_NEAR(onStage(*smoke).x, 500, 1e-9);
    EXPECT_NEAR(onStage(*smoke).y, 400, 1e-9);
    EXPECT_DOUBLE_EQ(smoke->scaleX(), 0.65);
    auto* clip = dynamic_cast<rt::MovieClip*>(smoke.get());
    ASSERT_TRUE(clip);
    // Ten frames more than the clip holds: a clip that loops would be back among its first frames
    // by then.
    frames(clip->totalFrames() + 10);
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_EQ(smoke->parent(), game->effectLayer.get()) << "it is not removed";
}

TEST_F(GameAppTest, TheGermGameRecordsItsAnalyticsEventAndOpensAboveTheGameScreen) {
    raise(floor1(), "XianWeiJing", rt::Value());
    EXPECT_TRUE(trace.contains("[LOG]显微镜-消灭细菌"));
    // The small game is a neighbour of the game screen on the stage and not a child of it, so the
    // two indexes can be compared; the higher one is drawn on top.
    EXPECT_GT(stage->getChildIndex(hospital::ui::DestroyVirus::getInstance().get()), stage->getChildIndex(game.get()));
}

TEST_F(GameAppTest, TheEyeGameOpensForTheCharacterOfTheEventAndASecondRequestWhileItIsOpenIsIgnored) {
    using hospital::ui::TreatEye;
    // A plain parent that stands in for a chair. The eye game borrows the character from it and
    // has to give it back at the end.
    auto seat = std::make_shared<rt::Sprite>();
    seat->setPosition(900, 700);
    floor1().addChild(seat);
    auto sitting = [&](int n) {
        auto p = rt::nodeAs<hospital::ui::base::Person>(
            rt::ClassRegistry::instance().create(hospital::ui::base::SmallPerson::CLASS_NAME));
        p->setName("person" + std::to_string(n));
        seat->addChild(p);
        return p;
    };
    auto first = sitting(3), second = sitting(5);
    frames(1);
    // The record is there but names no person, so the game must stay closed.
    raise(*seat, "TreatEye", rt::Record::make({}));  // nobody to treat
    const auto& eyes = TreatEye::getInstance();
    EXPECT_FALSE(eyes->isOpen());
    raise(*first, "TreatEye", rt::Record::make({{"person", rt::NodePtr(first)}}));
    ASSERT_TRUE(eyes->isOpen());
    EXPECT_EQ(eyes->parent(), stage.get());
    EXPECT_GT(stage->getChildIndex(eyes.get()), stage->getChildIndex(game.get()));
    // Opening moves the character out of its seat and into the eye game, which is why the seat is
    // checked again at the end.
    EXPECT_EQ(first->parent(), eyes.get());
    raise(*second, "TreatEye", rt::Record::make({{"person", rt::NodePtr(second)}}));
    // The second request changes nothing: the first patient stays, and the other character keeps
    // its seat and its scale.
    EXPECT_EQ(eyes->person, first);
    EXPECT_EQ(second->parent(), seat.get());
    EXPECT_EQ(second->scaleX(), 1);
    // One entry for three requests: neither the one without a person nor the one made while the
    // game was open was recorded.
    EXPECT_EQ(std::count(trace.lines().begin(), trace.lines().end(), "[LOG]治疗红眼"), 1);

    // Played to its end by a finger, the first character is back in its seat.
    frames(50);
    // Runs a frame after each finger step, so that every place of the finger is seen on its own
    // and the steps do not fall together into one.
    auto at = [&](rt::Point p, auto step) { step(p.x, p.y); frames(1); };
    at(onStage(*eyes->bottle), [&](double x, double y) { input.down(x, y, 1); });
    // The finger travels left in four stops at height 300 and is lifted at the last one, 895. The
    // four seconds that follow leave time for the ending to play and the game to close.
    for (double to : {1500.0, 1340.0, 1100.0, 895.0}) at({to, 300}, [&](double x, double y) { input.move(x, y, 1); });
    at({895, 300}, [&](double x, double y) { input.up(x, y, 1); });
    frames(24 * 4);
    EXPECT_FALSE(eyes->isOpen());
    EXPECT_EQ(eyes->parent(), nullptr);
    EXPECT_EQ(first->parent(), seat.get());
}

// --- features that nothing starts

TEST_F(GameAppTest, ABalloonBurstSoundsAndItsClipLeavesOnBombComplete) {
    // Forgets earlier sounds, so that a match can only come from this burst.
    fakeAudio().clearEvents();
    raise(floor1(), "BalloonBombed", rt::Record::make({{"pt", rt::Point{300, 200}}, {"colorId", 2}}));
    // Either of the two burst sounds will do, so the check does not depend on which one is played.
    bool sounded = std::any_of(fakeAudio().events().begin(), fakeAudio().events().end(), [](const auto& e) {
        return e.name == "FX_BALLOON_BOMB_1" || e.name == "FX_BALLOON_BOMB_2";
    });
    EXPECT_TRUE(sounded);
    ASSERT_EQ(game->effectLayer->numChildren(), 1);
    auto bomb = game->effectLayer->getChildAt(0);
    EXPECT_NEAR(onStage(*bomb).x, 300, 1e-9);
    // Raises the clip's closing event by hand and does not wait for its animation. The local
    // pointer keeps the clip alive while the layer lets go of it.
    rt::Event done("BombComplete");
    bomb->dispatchEvent(done);
    EXPECT_EQ(game->effectLayer->numChildren(), 0);
}

// Every cotton candy in a container, at any depth.
void findCandies(const rt::DisplayObjectContainer& in, std::vector<std::shared_ptr<hospital::ui::caidan::SpecialMHT>>& out) {
    for (const auto& child : in.children()) {
        if (auto c = std::dynamic_pointer_cast<hospital::ui::caidan::SpecialMHT>(child)) out.push_back(c);
        if (auto* inner = child->asContainer()) findCandies(*inner, out);
    }
}

TEST_F(GameAppTest, TheEasterEggDropsACottonCandyFromAQuarterOfTheScreenIntoThePlace) {
    auto candies = [this] {
        std::vector<std::shared_ptr<hospital::ui::caidan::SpecialMHT>> found;
        findCandies(floor1(), found);
        return found;
    };
    // Counted first, because the floor may already hold candies of its own; the test looks at the
    // difference.
    std::size_t before = candies().size();
    raise(floor1(), "ShowEgg", rt::Record::make({{"egg", "cake"}}));
    EXPECT_EQ(candies().size(), before) << "only the cotton-candy egg";
    raise(floor1(), "ShowEgg", rt::Record::make({{"egg", "mht"}}));
    ASSERT_EQ(candies().size(), before + 1);
    auto candy = candies().back();
    EXPECT_NEAR(onStage(*candy).x, 960, 1e-9);
    // The lower edge is measured on the stage, where y grows downwards, so a fall makes the number
    // larger.
    double top = candy->getValidRect(*stage).bottom();
    frames(60);
    EXPECT_GT(candy->getValidRect(*stage).bottom(), top + 100) << "it fell onto what lies below it";
}

TEST_F(GameAppTest, TheTourShowsTheSecondFloorGlidingByWithoutInputThenComesBackOnce) {
    game->startTour();
    EXPECT_TRUE(game->isTouring());
    EXPECT_FALSE(game->mouseChildren());
    EXPECT_DOUBLE_EQ(game->floorVo(1).y(), 0) << "the second floor in view";
    // Four seconds in, the camera must be strictly between the two ends of the hall, -400 and
    // -5280, which shows that it is gliding and not jumping.
    frames(4 * 24);
    double half = game->cameraX();
    EXPECT_LT(half, -400);
    EXPECT_GT(half, 1920 - 6800 - 400);
    // After nine seconds in all the tour is over, and input, the floor and the camera's place are
    // as they were at the start.
    frames(5 * 24);
    EXPECT_FALSE(game->isTouring());
    EXPECT_TRUE(game->mouseChildren());
    EXPECT_DOUBLE_EQ(game->floorVo(0).y(), 0);
    EXPECT_DOUBLE_EQ(game->cameraX(), -2408);
    EXPECT_FALSE(GameData::showTurtorial);
    // The finished tour is not started again, so the screen does not go back to touring.
    game->startTour();
    EXPECT_FALSE(game->isTouring()) << "once only";
}

TEST_F(GameAppTest, AVerticalSlideSnapsToTheNearestFloorInAThirdOfASecond) {
    input.down(960, 60, 1);
    input.move(960, 400, 1);
    EXPECT_DOUBLE_EQ(game->floorVo(0).y(), 0) << "by default every slide is sideways";
    input.up(960, 400, 1);
    // Lets the first slide settle before vertical sliding is allowed, so that the second one
    // starts from rest.
    frames(30);

    game->allowVerticalSlide = true;
    input.down(960, 60, 1);
    input.move(960, 700, 1);
    // The finger moved 700 - 60 = 640 px down, and both floors move with it.
    EXPECT_DOUBLE_EQ(game->floorVo(0).y(), 640);
    EXPECT_DOUBLE_EQ(game->floorVo(1).y(), 640 - 1080);
    input.up(960, 700, 1);
    // At the release floor 0 is 640 px from its resting place and floor 1 only 440, so floor 1
    // wins. The floor number changes at once, before the glide of about a third of a second has
    // run.
    EXPECT_EQ(game->curFloor(), 1);
    EXPECT_EQ(GameData::floor, 1);
    frames(8, 40);
    EXPECT_DOUBLE_EQ(game->floorVo(1).y(), 0);
    // With floor 1 at 0, floor 2 stands at -1080, one height away, and is attached; floor 3 at
    // -2160 is still too far.
    EXPECT_TRUE(game->floorVo(2).view()->parent()) << "floor 3 is within reach now";
    EXPECT_FALSE(game->floorVo(3).view()->parent());
}

TEST_F(GameAppTest, ADragHeldInTheTopZoneForASecondRidesUpOneFloorAtTheSceneSpeed) {
    game->useDragZones = true;
    auto thing = thingAt(900, 700);
    input.down(900, 660, 1);
    input.move(900, 50, 1);
    // 24 frames of 40 ms are 960 ms, just short of the second. The next two reach 1040 ms, and one
    // more gives the ride time to show.
    frames(24, 40);
    EXPECT_DOUBLE_EQ(game->floorVo(0).y(), 0) << "not yet a second";
    frames(2, 40);
    frames(1, 40);
    EXPECT_GT(game->floorVo(0).y(), 0);
    // One floor is 1080 px, which takes about 820 ms at 1.32 px/ms, so a full second is enough to
    // arrive.
    frames(25, 40);
    EXPECT_DOUBLE_EQ(game->floorVo(1).y(), 0);
    EXPECT_EQ(game->curFloor(), 1);
    // Leaves the top zone before letting go, so the drop happens in the middle of the floor that
    // was reached.
    input.move(900, 600, 1);
    input.up(900, 600, 1);
    EXPECT_TRUE(game->floorVo(1).view()->contains(thing.get())) << "let go on the floor it rode to";
}

TEST_F(GameAppTest, TheEscalatorTakesACharacterToTheNextFloorAndTheViewFollows) {
    auto person = thingAt(900, 700, hospital::vo::Constant::TYPE_PERSON);
    game->handleEscalatorPerson(*person, 1);
    // The character changes floors at once, while the view needs the following frames to glide
    // after it.
    EXPECT_EQ(person->parent(), game->floorVo(1).view()->container.get());
    frames(30, 40);
    EXPECT_EQ(game->curFloor(), 1);
    EXPECT_DOUBLE_EQ(game->floorVo(1).y(), 0);
    // From floor 1, two down would be -1. No such floor exists, so the character stays where it
    // is.
    game->handleEscalatorPerson(*person, -2);
    EXPECT_EQ(person->parent(), game->floorVo(1).view()->container.get()) << "no floor below the first";
}

}  // namespace
}  // namespace gameapp_test

namespace gameapp_test {
namespace {

TEST_F(GameAppTest, AFloorButtonEndsTheDragsAndTheLiftCarriesTheViewUpWhileTheFloorsTakeNoInput) {
    auto thing = thingAt(700, 700);
    input.down(700, 650, 1);
    ASSERT_EQ(game->dragedArr().size(), 1u);
    // The button counts floors from 1 and curFloor() from 0, so 3 leads to 2.
    raise(floor1(), "EVINDICATOR", rt::Record::make({{"floor", 3}}));
    EXPECT_TRUE(game->dragedArr().empty()) << "every drag ends before the ride";
    EXPECT_EQ(thing->actions("Handled"), 1);
    // Off for the length of the ride and on again after it, so the floors passing by cannot be
    // touched.
    EXPECT_FALSE(game->view->mouseChildren());
    frames(24 * 3);
    EXPECT_EQ(game->curFloor(), 2);
    EXPECT_EQ(GameData::floor, 2);
    EXPECT_DOUBLE_EQ(game->floorVo(2).y(), 0);
    EXPECT_TRUE(game->view->mouseChildren());
    EXPECT_FALSE(game->floorVo(0).view()->parent()) << "floor 1 is two floors away now";
}

TEST_F(GameAppTest, ADoorLeadsIntoItsRoomWhereDragsAndTheCameraGoAndBack2HallReturns) {
    raise(floor1(), "EnterStore", rt::Record::make({{"store", "MenZhen"}}));
    // Fourteen frames are about 0.58 s. The room takes the floor's place once the screen is black,
    // so it is there from this point on.
    frames(14);  // the fade to black
    ASSERT_TRUE(game->storeSwitch()->curStore());
    EXPECT_EQ(game->currentPlace(), game->storeSwitch()->curStore().get());
    double x = game->cameraX();
    game->moveFloors("x", -100);
    // The room has its own left limit. If less than 100 px are left before it, the camera stops
    // there, and max() gives the right answer in both cases.
    EXPECT_DOUBLE_EQ(game->cameraX(), std::max(x - 100, game->lowerBound())) << "the camera moves the room";
    EXPECT_DOUBLE_EQ(game->floorVo(0).x(), -2408) << "the hall stays";
    // Lets the way in finish before the way back begins; each of them needs its own fade.
    frames(24 * 2);
    game->back2Hall();
    frames(24 * 2);
    EXPECT_FALSE(game->storeSwitch()->curStore());
    EXPECT_EQ(game->currentPlace(), &floor1());
}

}  // namespace
}  // namespace gameapp_test
