// The four floors built from their artwork: their named parts, what they add
// when they first reach the stage, their night by day and at night, and a
// screenshot of each at phone size by day and by night.
#include <gmock/gmock.h>

#include <filesystem>

#include "floor_fixture.h"
#include "game/controller/ScreenSolution.h"
#include "game/library/awaited_classes.h"
#include "game/ui/base/BaseLamp.h"
#include "game/ui/base/DarkLayer.h"
#include "game/ui/floors/HallFloor.h"
#include "game/vo/DayNightListener.h"
#include "game/vo/FloorVo.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/class_registry.h"
#include "runtime/render/png.h"
#include "runtime/render/renderer.h"

namespace hospital::test {
namespace {

using ui::base::BaseFloor;
using ui::base::BaseLamp;
using ui::base::DarkLayer;
using vo::DayNightListener;
using vo::FloorVo;

// What one floor's artwork must hold. The number builds the class name, so 1 stands for
// ui.floors.Floor1. Lamps and parts are looked up directly under the floor, the last list under
// its container.
struct FloorCase {
    int n;
    std::vector<std::pair<std::string, std::string>> lamps;  // instance name, lamp class
    std::vector<std::string> parts;                           // named parts besides the lamps
    std::vector<std::string> inContainer;                     // named children of containerView
};

const std::vector<FloorCase>& floorCases() {
    static const std::vector<FloorCase> cases = {
        {1, {{"lamp1", "ui.f1.Lamp1"}, {"lamp2", "ui.f1.Lamp1"}, {"lamp3", "ui.f1.Lamp2"}}, {"coin_floor1"},
         {"ev1", "robot", "ambulance", "serviceCenter"}},
        {2, {{"lamp1", "ui.f2.Lamp1"}, {"lamp2", "ui.f2.Lamp1"}, {"lamp3", "ui.f1.Lamp2"}}, {},
         {"ev2", "menZhenDoor", "yaKeDoor", "serviceCenter", "bathRoom"}},
        {3,
         {{"lamp1", "ui.f3.Lamp1"}, {"lamp2", "ui.f3.Lamp1"}, {"lamp3", "ui.f3.Lamp1"}, {"lamp4", "ui.f3.Lamp2"},
          {"lamp5", "ui.f3.Lamp2"}, {"lamp6", "ui.f1.Lamp2"}},
         {"coin_floor3", "diaoShui"}, {"ev3", "muYingShiDoor", "shouShuShiDoor"}},
        {4, {{"lamp1", "ui.f4.Lamp1"}, {"lamp2", "ui.f4.Lamp1"}, {"lamp3", "ui.f3.Lamp1"}, {"lamp4", "ui.f3.Lamp1"}},
         {}, {"ev4", "lunYi", "bingFangDoor", "canTingDoor"}},
    };
    return cases;
}

// Trace lines other than the reports of classes still awaited.
std::vector<std::string> unexpected(const std::vector<std::string>& lines) {
    // Both wordings of a report are matched with the character that ends the name, a space or a
    // quote, so an awaited class does not also excuse a longer name that begins the same way.
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        bool awaited = false;
        for (const std::string& cls : testsupport::awaitedClasses())
            if (line.find("class " + cls + " ") != std::string::npos ||
                line.find("class '" + cls + "'") != std::string::npos)
                awaited = true;
        if (!awaited) out.push_back(line);
    }
    return out;
}

TEST_F(FloorTest, EachFloorBuildsWithItsPartsAndWidensOnItsFirstStage) {
    for (const FloorCase& c : floorCases()) {
        SCOPED_TRACE(c.n);
        // Cleared for each floor, so that an unexpected line is reported against the floor that
        // caused it.
        trace.clear();
        auto floor = make<BaseFloor>("ui.floors.Floor" + std::to_string(c.n));
        // make() gives null when the class is not a BaseFloor, so this checks the type as well as
        // the creation.
        ASSERT_TRUE(floor);
        EXPECT_FALSE(floor->isReady());
        stage->addChild(floor);
        ASSERT_TRUE(floor->isReady());
        // The view grows by 800 in width, but the right limit moves by only 400.
        EXPECT_DOUBLE_EQ(floor->scrollRect()->width, 6800 + 800);
        EXPECT_DOUBLE_EQ(floor->scrollRect()->height, 1080);
        EXPECT_DOUBLE_EQ(floor->rightLimit(), 6800 + 400);
        EXPECT_FALSE(floor->getChildByName("areaViews")) << "markers read and removed";
        EXPECT_FALSE(floor->disableTrapezoids.empty()) << "a floor line";
        for (const auto& [name, cls] : c.lamps) {
            rt::NodePtr lamp = floor->getChildByName(name);
            ASSERT_TRUE(std::dynamic_pointer_cast<BaseLamp>(lamp)) << name;
            // Floors borrow lamps from each other, such as ui.f1.Lamp2 on floor 2, so the exact
            // class is compared and not just BaseLamp.
            EXPECT_EQ(rt::ClassRegistry::instance().className(*lamp), cls) << name;
        }
        for (const std::string& name : c.parts) EXPECT_TRUE(floor->getChildByName(name)) << name;
        for (const std::string& name : c.inContainer) EXPECT_TRUE(floor->container->getChildByName(name)) << name;
        EXPECT_THAT(unexpected(trace.lines()), ::testing::IsEmpty());
        stage->removeChild(floor.get());
    }
}

TEST_F(FloorTest, TheFirstFloorsLiftHoldsAGerm) {
    auto floor = make<BaseFloor>("ui.floors.Floor1");
    stage->addChild(floor);
    auto lift = floor->container->getChildByNameAs<rt::DisplayObjectContainer>("ev1");
    ASSERT_TRUE(lift);
    auto car = lift->getChildByNameAs<rt::DisplayObjectContainer>("zhiTi");
    ASSERT_TRUE(car);
    auto holder = car->getChildByNameAs<rt::DisplayObjectContainer>("container");
    ASSERT_TRUE(holder);
    ASSERT_EQ(holder->numChildren(), 1);
    rt::NodePtr germ = holder->getChildAt(0);
    EXPECT_EQ(germ->x(), 1);
    EXPECT_EQ(germ->y(), 41);
    stage->removeChild(floor.get());
    // Coming back to the stage must not repeat the first-stage work, or a second germ would sit in
    // the lift.
    stage->addChild(floor);
    EXPECT_EQ(holder->numChildren(), 1) << "added once";
}

TEST_F(FloorTest, TheTopFloorsCoinIsSeatedInTheWheelchair) {
    std::vector<std::string> seated;
    // The hook is static and notes names instead of seating anything. It is set before the floor
    // is made, so no call can be missed.
    ui::floors::Floor4::seatInWheelchair = [&](rt::DisplayObject& chair, const rt::NodePtr& item) {
        seated.push_back(chair.name() + ":" + item->name());
    };
    auto floor = make<BaseFloor>("ui.floors.Floor4");
    stage->addChild(floor);
    // The lambda refers to the local list, so it must be gone before the test returns; a later
    // Floor4 would otherwise call into a dead variable.
    ui::floors::Floor4::seatInWheelchair = nullptr;
    EXPECT_EQ(seated, (std::vector<std::string>{"lunYi:coin_floor4"}));
}

// The hall as the game screen holds it: floors and night layers in their own
// layers, moved together by their records, on a phone-sized stage.
class HallTest : public FloorTest {
protected:
    static constexpr int W = 1280, H = 720;

    // Swaps the fixture's stage for a phone-sized one. The injector is bound to a particular
    // stage, so it is made after the swap. The world is scaled by 720 / 1080, or 2/3: a floor 1080
    // high fills the screen's height, and 1280 px show 1920 floor units. The night layer is added
    // last and so draws over the floors.
    HallTest() {
        stage->removeChildren();
        stage = std::make_shared<rt::Stage>(W, H);
        phone = std::make_unique<rt::InputInjector>(*stage);
        controller::ScreenSolution::getInstance().update(W, H);
        world->setScaleX(H / 1080.0);
        world->setScaleY(H / 1080.0);
        stage->addChild(world);
        world->addChild(view);
        world->addChild(darkLayer);
    }
    // The screen solution is shared by all tests, so the full size is put back for those that
    // follow.
    ~HallTest() override { controller::ScreenSolution::getInstance().update(1920, 1080); }

    // The record gets its containers, floor and night layer before its position, because setting y
    // is what hangs both nodes in those containers or takes them out.
    std::unique_ptr<FloorVo> floorAt(int n, double x, double y) {
        auto record = std::make_unique<FloorVo>();
        record->container = view;
        record->darkContainer = darkLayer;
        auto floor = make<BaseFloor>("ui.floors.Floor" + std::to_string(n));
        floor->setX(x);
        floor->setY(y);
        record->setView(floor);
        record->dark = make<DarkLayer>("ui.floors.Dark" + std::to_string(n));
        record->setY(y);
        record->setX(x);
        return record;
    }
    std::shared_ptr<rt::BitmapData> shot() {
        // A new bitmap for every shot, so that earlier ones stay as they were for comparison.
        auto bitmap = std::make_shared<rt::BitmapData>(W, H);
        renderer.render(*stage, bitmap->surface());
        return bitmap;
    }
    static double brightness(const rt::BitmapData& b, int x, int y) {
        // The plain mean of red, green and blue, from 0 to 255, with alpha left out: 0xff304050
        // gives (48 + 64 + 80) / 3 = 64.
        std::uint32_t p = b.getPixel32(x, y);
        return ((p >> 16 & 0xff) + (p >> 8 & 0xff) + (p & 0xff)) / 3.0;
    }

    std::shared_ptr<rt::Sprite> world = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> view = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> darkLayer = std::make_shared<rt::Sprite>();
    rt::CairoRenderer renderer;
    std::unique_ptr<rt::InputInjector> phone;  // on the phone-sized stage
};

// The floors stack upwards 1080 apart. A record keeps its floor and night layer attached up to and
// including that distance, so -1080 hangs and -1081 does not.
TEST_F(HallTest, FloorRecordsAttachWithinOneFloorHeightAndMoveViewAndNightTogether) {
    auto first = floorAt(1, -2408, 0);
    auto second = floorAt(2, -2408, -1080);
    auto third = floorAt(3, -2408, -2160);
    EXPECT_EQ(first->view()->parent(), view.get());
    EXPECT_EQ(first->dark->parent(), darkLayer.get());
    EXPECT_EQ(second->view()->parent(), view.get()) << "y -1080 is within reach";
    EXPECT_FALSE(third->view()->parent());
    EXPECT_FALSE(third->dark->parent());
    first->setX(-3000);
    EXPECT_DOUBLE_EQ(first->view()->x(), -3000);
    EXPECT_DOUBLE_EQ(first->dark->x(), -3000);
    // The sheet sits inside the layer that moved to -3000, so it shifts by 3000 the other way and
    // stays at 0 on the screen.
    EXPECT_DOUBLE_EQ(first->dark->nightShape->x(), 3000) << "the sheet stays under the screen";
    third->setY(-1080);
    EXPECT_EQ(third->view()->parent(), view.get());
    EXPECT_EQ(third->dark->parent(), darkLayer.get());
    first->setY(-1081);
    EXPECT_FALSE(first->view()->parent());
    EXPECT_FALSE(first->dark->parent());
    first->view()->setX(0);  // moved while away: the record puts it back when it returns
    first->setY(0);
    EXPECT_DOUBLE_EQ(first->view()->x(), -3000);
}

TEST_F(HallTest, NightShadesTheFloorAndALitLampCutsItsPatch) {
    auto first = floorAt(1, -2408, 0);
    auto lamp = std::dynamic_pointer_cast<BaseLamp>(first->view()->getChildByName("lamp2"));
    ASSERT_TRUE(lamp);
    // The lamp only announces its state in an event. This listener carries the name and the flag
    // to the night layer and has to be in place before the tap.
    stage->addEventListener(BaseLamp::LAMP, rt::Callback<void(rt::Event&)>([&](rt::Event& e) {
        rt::RecordPtr data = static_cast<rt::DataEvent&>(e).data().asRecord();
        first->dark->showPatch(data->string("str"), data->get("visible").asBool());
    }));
    // The stage and the bitmap have the same size, so a point on the stage, with the 2/3 scale
    // already in it, can be used as a pixel position.
    rt::Point under = onStage(*lamp, {0, 300});  // on the wall below the lamp
    // A control point at the same height near the left edge, which the lamp's patch must not
    // reach.
    rt::Point far{60, under.y};
    auto day = shot();
    DayNightListener::getInstance().change();
    auto night = shot();
    // Night leaves 70% of the light: a wall at 200 by day should read 140, give or take 6.
    EXPECT_NEAR(brightness(*night, far.x, far.y), brightness(*day, far.x, far.y) * 0.7, 6);
    // The spot below the unlit lamp is as dark as the rest, so the later gain there comes from the
    // patch.
    EXPECT_NEAR(brightness(*night, under.x, under.y), brightness(*day, under.x, under.y) * 0.7, 6);
    rt::Point shade = onStage(*lamp, {0, -20});
    phone->tap(shade.x, shade.y);
    ASSERT_TRUE(lamp->isLit());
    auto lit = shot();
    EXPECT_GT(brightness(*lit, under.x, under.y), brightness(*night, under.x, under.y) + 20) << "the patch is cut";
    EXPECT_NEAR(brightness(*lit, far.x, far.y), brightness(*night, far.x, far.y), 2) << "elsewhere still dark";
    // From -2408 to -2000 is 408 units, or 272 px to the right. A sheet that moved along would
    // leave the left edge bare, which is where the next check looks.
    first->setX(-2000);  // the camera slides: the screen stays shaded
    auto slid = shot();
    EXPECT_LT(brightness(*slid, 20, 20), brightness(*day, 20, 20));
}

// Writes each floor by day and by night at phone size (1280 x 720), from its
// left end to its right end, into floor-shots/ of the test's folder for a
// look by eye: floorN-X-day.png and floorN-X-night.png (X the camera's x).
TEST_F(HallTest, ScreenshotsOfEachFloorByDayAndByNight) {
    std::filesystem::create_directories("floor-shots");
    // The last camera is the right end: the screen shows 1920 units, and 7200 - 1920 is 5280.
    const double cameras[] = {-400, -2408, -3900, -5280};
    for (int n = 1; n <= 4; ++n) {
        // The round before ended at night, and the first pictures of each floor are by day.
        DayNightListener::getInstance().reset();
        auto record = floorAt(n, -2408, 0);
        auto save = [&](const char* when) {
            for (double x : cameras) {
                record->setX(x);
                // The sign is dropped from the camera's x, so -2408 on floor 1 by day is saved as
                // floor1-2408-day.png.
                std::string name = "floor-shots/floor" + std::to_string(n) + "-" + std::to_string(int(-x)) + "-" + when;
                EXPECT_TRUE(rt::savePng(shot()->surface(), name + ".png")) << name;
            }
        };
        save("day");
        DayNightListener::getInstance().change();
        // Stops at the first number without a patch, so the patches must be numbered from 1
        // without gaps, and each needs a lamp of the same name on the floor.
        for (int i = 1; record->dark->patch("lamp" + std::to_string(i)); ++i) {  // every lamp lit
            record->dark->showPatch("lamp" + std::to_string(i), true);
            // No listener joins lamp and patch in this test, so the lamp's own picture is switched
            // separately.
            std::dynamic_pointer_cast<BaseLamp>(record->view()->getChildByName("lamp" + std::to_string(i)))
                ->gotoAndStop(2);
        }
        frames(8);  // the windows' and switches' fades
        save("night");
        // The containers outlive this round's record and would still hold its nodes, so they are
        // taken out to keep this floor from the next one's pictures.
        record->view()->removeFromParent();
        record->dark->removeFromParent();
    }
}

}  // namespace
}  // namespace hospital::test
