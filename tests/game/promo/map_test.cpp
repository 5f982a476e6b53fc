// The map screen: opening and its interstitials, taps against drags, which
// place a tap picks, the wrap of the two copies, the fling and its speeds,
// the hospital closing the map, and the pulses.
#include <cmath>

#include "game/Linkage.h"
#include "game/ui/Nubiland.h"
#include "promo_fixture.h"
#include "runtime/base/device.h"

namespace hospital::test {
namespace {

using ui::Nubiland;

// count() compares whole trace lines, so this must be the full line, prefix included.
constexpr const char* INTERSTITIAL = "[controller::GDTController] 这里出插屏广告";

// Fixture for the map's tests. make() sets the platform and puts a closed map on the stage; show()
// has to follow before the map takes any press. The device record is shared by the whole process,
// so it is saved here and put back at the end.
class Map : public PromoTest {
protected:
    Map() { saved_ = rt::device(); }
    ~Map() override { rt::device() = saved_; }

    void make(bool android = false) {
        // Set before the map exists, so the map sees the right platform whenever it reads it.
        rt::device().manufacturer = android ? "Android Linux" : "Linux";
        map = makeLinked<Nubiland>(Nubiland::CLASS_NAME);
        stage->addChild(map);
    }
    // The map is drawn twice side by side to wrap around: 0 is the main copy and any other number
    // the second one.
    rt::DisplayObjectContainer& copy(int i) const {
        return *map->getChildByName(i ? "mapView1" : "mapView")->asContainer();
    }
    rt::NodePtr part(int c, const std::string& name) const { return copy(c).getChildByName(name); }
    // A press, a move and a release, with no frame between them.
    void swipe(double fromX, double toX, double y = 500) {
        rt::InputInjector input(*stage);
        input.down(fromX, y);
        input.move(toX, y);
        input.up(toX, y);
    }
    // The frame before the release lets the map follow the finger and measure a speed over
    // FRAME_MS, which becomes the fling. The release itself is followed by no frame, so a caller
    // can read position and speed before the fling moves anything.
    void drag(double fromX, double toX, double y = 500) {
        rt::InputInjector input(*stage);
        input.down(fromX, y);
        input.move(toX, y);
        frames(1);
        input.up(toX, y);
    }

    std::shared_ptr<Nubiland> map;
    rt::DeviceInfo saved_;
};

// A copy is 4294 wide and starts at x = -100. The left limit is where its right edge meets that of
// the screen with the same offset: -100 + 1920 - 4294 = -2474.
TEST_F(Map, TheFirstOpeningLaysOutAndLaterOnesAskForAnInterstitialFirst) {
    make();
    EXPECT_FALSE(map->visible());
    map->show();
    EXPECT_TRUE(map->visible());
    EXPECT_TRUE(trace.contains("[LOG]地图按钮"));
    EXPECT_EQ(count(INTERSTITIAL), 0);
    EXPECT_DOUBLE_EQ(copy(0).x(), -100);
    EXPECT_DOUBLE_EQ(copy(1).x(), -100 + 4294);
    EXPECT_DOUBLE_EQ(map->maxX(), -100);
    EXPECT_DOUBLE_EQ(map->minX(), -100 + 1920 - 4294);
    map->close();
    // The resize falls between two openings. A fresh layout would scale the copies by 720 / 1080,
    // so a scale of 1 shows that the second opening kept the first one's layout.
    screen(1280, 720);
    map->show();
    EXPECT_EQ(count(INTERSTITIAL), 1);
    EXPECT_DOUBLE_EQ(copy(0).scaleX(), 1) << "the first opening's layout holds after a resize";
    EXPECT_DOUBLE_EQ(map->getChildByName("btnBack")->x(), 98);
}

// The limit between tap and drag lies in design pixels. At this size 60 design pixels are only 40
// on the screen, so a limit of 50 compared with screen pixels would take the longer swipe for a
// tap.
TEST_F(Map, ATapOfFortyDesignPixelsPicksAPlaceAndOneOfSixtyPicksNothing) {
    screen(1280, 720);  // s = 2/3: the distances are in design pixels
    make();
    map->show();
    const double s = 720.0 / 1080;
    // Over place 3's hit area, away from places 1 and 2.
    const rt::Point at = copy(0).localToGlobal({1900, 520});
    // The longer swipe comes first and must pick nothing. The second one starts at the same point,
    // so the distance is the only difference between them.
    swipe(at.x, at.x + 60 * s, at.y);
    EXPECT_TRUE(opened().empty());
    swipe(at.x, at.x + 40 * s, at.y);
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], Nubiland::defaultConfigs()[3].ios);
    EXPECT_TRUE(trace.contains("[LOG]地图" + Nubiland::defaultConfigs()[3].name));
    EXPECT_TRUE(map->visible()) << "the map stays open";
}

TEST_F(Map, WherePlacesOverlapTheLowerNumberWins) {
    make();
    map->show();
    // The marker belongs to the place as much as its hit area does. Moving it makes one point hit
    // both places, and the order of numbers has to decide.
    part(0, "s2")->setPosition(1900, 520);  // place 2's marker over place 3's hit area
    const rt::Point at = copy(0).localToGlobal({1900, 520});
    swipe(at.x, at.x, at.y);
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], Nubiland::defaultConfigs()[2].ios);
}

TEST_F(Map, TheAndroidPartsShowAndCountOnlyOnAndroidWithTheAndroidStorePage) {
    // Both rounds share one stage and one list of links, so the links are counted against the
    // number before the tap, not against zero.
    for (bool android : {false, true}) {
        make(android);
        map->show();
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(part(0, "d" + std::to_string(i))->visible(), android);
        part(0, "d1")->setPosition(300, 1040);  // below every other part
        const rt::Point at = copy(0).localToGlobal({300, 1040});
        const std::size_t before = opened().size();
        swipe(at.x, at.x, at.y);
        if (!android)
            EXPECT_EQ(opened().size(), before) << "a hidden part is never hit";
        else
            EXPECT_EQ(opened().back(), Nubiland::defaultConfigs()[1].android);
        // The map of the first round must be gone before the second one is made, or two maps would
        // lie under the same tap.
        stage->removeChild(map.get());
    }
}

TEST_F(Map, TheOtherCopyFollowsSoTheMapNeverShowsAGap) {
    make();
    map->show();
    // From -100 the drag leads to -1900, still right of the left limit of -2474, so the second
    // copy keeps its place on the right.
    drag(1900, 100);
    EXPECT_DOUBLE_EQ(copy(0).x(), -1900);
    EXPECT_DOUBLE_EQ(copy(1).x(), -1900 + 4294) << "within the limits it moves along";
    // No frame runs between the two drags, so no fling comes in between. This one ends near -3700,
    // past the limit; the main copy then ends near x = 594 and the second has to cover the rest.
    drag(1900, 100);
    ASSERT_LT(copy(0).x(), map->minX());
    EXPECT_DOUBLE_EQ(copy(1).x(), copy(0).x() + 4294) << "past the left limit: right after it";

    // The right limit is tried on a fresh map, which starts at -100 again. The drag ends near
    // 1700, leaving a gap on the left that the other copy fills from there.
    stage->removeChild(map.get());
    make();
    map->show();
    drag(100, 1900);
    ASSERT_GT(copy(0).x(), map->maxX());
    EXPECT_DOUBLE_EQ(copy(1).x(), copy(0).x() - 4294) << "past the right limit: right before it";
}

TEST_F(Map, AFlingKeepsNinetyPercentATickAndRightwardSpeedIsCapped) {
    make();
    map->show();
    // 1800 pixels in a frame of 41 ms are about 43.9 px/ms. To the right this is cut to 10, to the
    // left it stays as measured.
    drag(100, 1900);
    EXPECT_DOUBLE_EQ(map->speed(), 10) << "rightwards at most 10 px/ms";
    drag(1900, 100);
    EXPECT_NEAR(map->speed(), -1800.0 / FRAME_MS, 1e-9) << "leftwards uncapped";

    // The capped speed makes the fling start from exactly 10, which the number of ticks below
    // depends on.
    drag(100, 1900);
    double x = copy(0).x();
    int ticks = 0;
    // Each tick first cuts the speed to 90 % and then moves by the new speed: the first goes to 9
    // px/ms and moves 369 pixels. After 50 ticks the speed is about 0.0515, after 51 about 0.0464,
    // which ends it. The bound of 200 only keeps a fling that never ends from hanging the test.
    while (map->ticking() && ticks < 200) {
        const double before = map->speed();
        frames(1);
        ++ticks;
        EXPECT_NEAR(map->speed(), before * 0.9, 1e-9);
        EXPECT_NEAR(copy(0).x() - x, map->speed() * FRAME_MS, 1e-6) << "the last tick's step is applied too";
        x = copy(0).x();
    }
    EXPECT_EQ(ticks, 51) << "10 × 0.9^51 is the first speed below 0.05 px/ms";
    EXPECT_LT(std::abs(map->speed()), 0.05);
    frames(3);
    EXPECT_DOUBLE_EQ(copy(0).x(), x) << "stopped";
}

TEST_F(Map, AMoveMeasuredOverNoTimeKeepsTheSpeedItHad) {
    make();
    map->show();
    rt::InputInjector input(*stage);
    input.down(1000, 500);
    input.move(1100, 500);
    frames(1);
    const double speed = map->speed();
    input.move(1200, 500);
    // A frame in which the clock stands still. Dividing the 100 pixels moved by 0 ms would give an
    // infinite speed and then a useless position, so the old speed is kept while the map still
    // follows the finger.
    frames(1, 0);
    EXPECT_DOUBLE_EQ(map->speed(), speed);
    EXPECT_TRUE(std::isfinite(copy(0).x()));
    EXPECT_DOUBLE_EQ(copy(0).x(), -100 + 200);
    input.up(1200, 500);
}

TEST_F(Map, PickingTheHospitalClosesTheMapAndRaisesGoGame) {
    make();
    map->show();
    int goGame = 0;
    // The listener sits on the stage and not on the map, so the event has to arrive there.
    stage->addEventListener(Nubiland::GO_GAME, [&](rt::Event&) { ++goGame; });
    // Brings the point at 3960 in the copy to x = 960 on the screen. The tap's position is
    // computed after this, since it depends on where the copy stands.
    copy(0).setX(-3000);  // the hospital on the screen
    const rt::Point at = copy(0).localToGlobal({3960, 520});
    swipe(at.x, at.x, at.y);
    EXPECT_EQ(goGame, 1);
    EXPECT_FALSE(map->visible());
    EXPECT_TRUE(trace.contains("[LOG]地图医院"));
    EXPECT_TRUE(opened().empty());
}

// The clouds' clip and the markers' tweens run only between opening and closing. Both copies have
// to pulse, since either can be on the screen, and closing must return the scale to 1 and not
// leave a marker half grown.
TEST_F(Map, TheMarkersPulseWhileTheMapIsOpenAndTheBackButtonClosesIt) {
    make();
    auto* clouds = part(0, "content")->asContainer();
    auto* cloud = dynamic_cast<rt::MovieClip*>(clouds->getChildAt(0).get());
    ASSERT_TRUE(cloud);
    EXPECT_FALSE(cloud->isPlaying()) << "a hidden map does not animate";
    map->show();
    EXPECT_TRUE(cloud->isPlaying());
    frames(6);
    EXPECT_GT(part(0, "s1")->scaleX(), 1.0);
    EXPECT_GT(part(1, "s6")->scaleX(), 1.0);
    const rt::Point back = map->getChildByName("btnBack")->localToGlobal({0, 0});
    rt::InputInjector(*stage).tap(back.x, back.y);
    EXPECT_FALSE(map->visible());
    EXPECT_FALSE(cloud->isPlaying());
    frames(6);
    EXPECT_DOUBLE_EQ(part(0, "s1")->scaleX(), 1.0);
    swipe(1000, 1000);
    EXPECT_TRUE(opened().empty()) << "a closed map takes no presses";
}

}  // namespace
}  // namespace hospital::test
