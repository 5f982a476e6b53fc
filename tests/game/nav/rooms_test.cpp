// The six rooms built from their artwork: the room table, their widths and
// named parts, the lamps matching their night layers' patches, the build
// steps, and a screenshot of each at phone size by day and by night.
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

#include "game/controller/ScreenSolution.h"
#include "game/floors/floor_fixture.h"
#include "game/ui/base/BaseLamp.h"
#include "game/ui/base/DarkLayer.h"
#include "game/ui/canting/Desk.h"
#include "game/ui/stores/Store.h"
#include "game/ui/stores/StoreInfo.h"
#include "game/vo/DayNightListener.h"
#include "runtime/display/pointer.h"
#include "runtime/render/png.h"
#include "runtime/render/renderer.h"

namespace hospital::test {
namespace {

using ui::base::BaseLamp;
using ui::base::DarkLayer;
using ui::stores::Store;
using ui::stores::StoreInfo;

struct RoomCase {
    const char* key;
    int lamps;
    std::vector<std::string> parts;        // direct children of the view
    std::vector<std::string> inContainer;  // named children of containerView
};
// The outpatient clinic's coin lies in its medicine cabinet.

const std::vector<RoomCase>& roomCases() {
    static const std::vector<RoomCase> cases = {
        {"MenZhen", 1, {}, {"serviceCenter", "chair", "yaoGui", "yiGui1", "yiGui2", "daYinJi"}},
        {"YaKe", 0, {"coin_yake"}, {"serviceCenter", "yanke", "chair", "tangYi", "chuGui1", "chuGui2"}},
        {"ShouShuShi", 1, {"coin_shoushushi"}, {"shouShuTai", "xRay", "heCiGongZhen", "pillMaker", "lajitong"}},
        {"BingFang",
         6,
         {"coin_bingfang", "m11", "m12", "m21", "m22", "m31", "m32", "m41", "m42"},
         {"bed1", "bed2", "bed3", "bed4", "desk1", "desk2", "desk3", "desk4", "balloonC", "toySet"}},
        {"CanTing", 2, {"coin_canting"}, {"desk1", "desk2", "desk3", "drinkMachine", "weiBoLu", "lajitong"}},
        {"MuYingShi", 5, {"coin_muyingshi", "m11", "m12", "m21"}, {"bed1", "bed2", "yuGang", "lajitong"}},
    };
    return cases;
}

class RoomTest : public FloorTest {
protected:
    static constexpr int W = 1280, H = 720;

    RoomTest() {
        stage->removeChildren();
        stage = std::make_shared<rt::Stage>(W, H);
        controller::ScreenSolution::getInstance().update(W, H);
        world->setScaleX(H / 1080.0);
        world->setScaleY(H / 1080.0);
        stage->addChild(world);
    }
    ~RoomTest() override { controller::ScreenSolution::getInstance().update(1920, 1080); }

    // Builds the room as the game screen does on a first entry and shows it.
    StoreInfo& enter(const std::string& key) {
        StoreInfo& info = infos.at(key);
        info.view = make<Store>(info.def);
        info.dark = make<DarkLayer>(info.darkDef);
        world->addChild(info.view);
        world->addChild(info.dark);
        info.view->setX(info.x);
        info.dark->setX(info.x);
        info.view->update();
        info.dark->update();
        return info;
    }
    std::shared_ptr<rt::BitmapData> shot() {
        auto bitmap = std::make_shared<rt::BitmapData>(W, H);
        renderer.render(*stage, bitmap->surface());
        return bitmap;
    }

    std::map<std::string, StoreInfo> infos = ui::stores::makeStoreInfos();
    std::shared_ptr<rt::Sprite> world = std::make_shared<rt::Sprite>();
    rt::CairoRenderer renderer;
};

TEST_F(RoomTest, TheTableCentresEveryRoomOnTheScreen) {
    double screenWidth = 1920;
    for (auto& [key, info] : infos) {
        double centre = info.x;
        info.complete(screenWidth);
        EXPECT_DOUBLE_EQ(info.minX, screenWidth - info.width) << key;
        EXPECT_DOUBLE_EQ(info.maxX, 0) << key;
        EXPECT_DOUBLE_EQ(info.x + centre, screenWidth / 2) << key;
    }
    EXPECT_EQ(infos.at("MenZhen").staff, 9);
    EXPECT_EQ(infos.at("YaKe").staff, 4);
    EXPECT_EQ(infos.at("CanTing").name, "餐厅");
}

TEST_F(RoomTest, EveryRoomHasItsWidthPartsLampsAndNightPatches) {
    for (const RoomCase& c : roomCases()) {
        SCOPED_TRACE(c.key);
        StoreInfo& info = enter(c.key);
        ASSERT_TRUE(info.view && info.dark);
        EXPECT_DOUBLE_EQ(info.view->viewWidth, info.width);
        ASSERT_TRUE(info.view->scrollRect());
        EXPECT_DOUBLE_EQ(info.view->scrollRect()->width, info.width + 800);
        EXPECT_DOUBLE_EQ(info.view->scrollRect()->height, Store::HEIGHT);
        for (const std::string& part : c.parts) EXPECT_TRUE(info.view->getChildByName(part)) << part;
        auto box = info.view->getChildByNameAs<rt::DisplayObjectContainer>("containerView");
        ASSERT_TRUE(box);
        for (const std::string& part : c.inContainer) EXPECT_TRUE(box->getChildByName(part)) << part;
        for (int i = 1; i <= c.lamps; ++i) {
            std::string name = "lamp" + std::to_string(i);
            EXPECT_TRUE(info.view->getChildByNameAs<BaseLamp>(name)) << name;
            EXPECT_TRUE(info.dark->patch(name)) << name;
        }
        EXPECT_FALSE(info.view->getChildByName("lamp" + std::to_string(c.lamps + 1)));
        EXPECT_FALSE(info.view->disableAreas.empty() && info.view->disableTrapezoids.empty());
        world->removeChildren();
    }
}

// A hidden coin is found by a press on it: nothing of the room may lie over it.
TEST_F(RoomTest, EveryRoomsCoinTakesAPressAtItsCentre) {
    for (const RoomCase& c : roomCases()) {
        for (const std::string& part : c.parts) {
            if (part.rfind("coin_", 0) != 0) continue;
            SCOPED_TRACE(part);
            StoreInfo& info = enter(c.key);
            auto coin = info.view->getChildByName(part);
            ASSERT_TRUE(coin);
            const rt::Rect r = coin->getBounds(stage.get());
            info.view->setX(info.view->x() + W / 2.0 - (r.x + r.width / 2));  // the coin in the middle of the screen
            info.dark->setX(info.view->x());
            info.view->update();
            const rt::Rect shown = coin->getBounds(stage.get());
            rt::DisplayObject* hit =
                rt::PointerRouter::targetAt(*stage, {shown.x + shown.width / 2, shown.y + shown.height / 2});
            bool onCoin = false;
            for (rt::DisplayObject* n = hit; n; n = n->parent()) onCoin = onCoin || n == coin.get();
            EXPECT_TRUE(onCoin) << "the press goes to " << (hit ? hit->name() : std::string("nothing"));
            world->removeChildren();
        }
    }
}

TEST_F(RoomTest, TheCanteenLaysItsTablesWhenBuilt) {
    StoreInfo& info = enter("CanTing");
    auto box = info.view->getChildByNameAs<rt::DisplayObjectContainer>("containerView");
    auto desk2 = box->getChildByNameAs<ui::canting::Desk>("desk2");
    ASSERT_TRUE(desk2);
    for (const char* bottle : {"tiaoweiping1", "tiaoweiping2"}) {
        EXPECT_FALSE(box->getChildByName(bottle)) << bottle;
        EXPECT_TRUE(desk2->itemContainer()->getChildByName(bottle)) << bottle;
    }
}

// A room is kept for the application's life, but only the one shown holds its
// background as bitmaps: they go when it leaves the stage and come back, the
// same picture, when it is shown again.
TEST_F(RoomTest, ARoomOffTheStageLetsItsBackgroundTilesGo) {
    StoreInfo& info = enter("MenZhen");
    auto before = shot();
    const std::size_t tiles = info.view->bgs.size();
    ASSERT_GT(tiles, 0u);
    world->removeChild(info.view.get());
    EXPECT_TRUE(info.view->bgs.empty());
    EXPECT_EQ(info.view->bgLayer->numChildren(), 0);
    world->addChildAt(info.view, 0);
    info.view->update();
    EXPECT_EQ(info.view->bgs.size(), tiles);
    auto after = shot();
    cairo_surface_flush(before->surface());
    cairo_surface_flush(after->surface());
    EXPECT_EQ(0, std::memcmp(cairo_image_surface_get_data(before->surface()), cairo_image_surface_get_data(after->surface()),
                             static_cast<std::size_t>(cairo_image_surface_get_stride(before->surface())) * H));
}

// Writes each room by day and by night at phone size (1280 x 720), at its
// entry view and at both ends, into room-shots/ of the test's folder for a
// look by eye.
TEST_F(RoomTest, ScreenshotsOfEachRoomByDayAndByNight) {
    std::filesystem::create_directories("room-shots");
    for (const RoomCase& c : roomCases()) {
        vo::DayNightListener::getInstance().reset();
        for (auto& [k, i] : infos) i.complete(W * 1080.0 / H);
        StoreInfo& info = enter(c.key);
        auto save = [&](const char* when) {
            for (double x : {-400.0, info.x, info.minX - 400}) {
                info.view->setX(x);
                info.dark->setX(x);
                info.view->update();
                info.dark->update();
                std::string name = std::string("room-shots/") + c.key + "-" + std::to_string(int(-x)) + "-" + when;
                EXPECT_TRUE(rt::savePng(shot()->surface(), name + ".png")) << name;
            }
        };
        save("day");
        vo::DayNightListener::getInstance().change();
        for (int i = 1; i <= c.lamps; ++i) {
            std::string name = "lamp" + std::to_string(i);
            info.dark->showPatch(name, true);
            info.view->getChildByNameAs<BaseLamp>(name)->gotoAndStop(2);
        }
        frames(8);
        save("night");
        world->removeChildren();
        infos = ui::stores::makeStoreInfos();
    }
}

}  // namespace
}  // namespace hospital::test
