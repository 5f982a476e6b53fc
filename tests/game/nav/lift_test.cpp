// The lift: rides between the four floors (slide, timing, timers, the car
// opening on the new floor with what rode in it), the button panels, the
// advert every third choice, and the car as a drop target.
#include <gmock/gmock.h>

#include <array>

#include "game/floors/floor_fixture.h"
#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/EVIndicator.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/LiftRide.h"
#include "game/ui/base/ZhiTi.h"
#include "game/vo/Constant.h"
#include "game/vo/FloorVo.h"
#include "runtime/base/value.h"

namespace hospital::test {
namespace {

using ui::base::BaseFloor;
using ui::base::EVIndicator;
using ui::base::InteractiveObj;
using ui::base::LiftRide;
using ui::base::ZhiTi;

// The fixture is itself the host that the ride works on. Panel and car events reach the stage, are
// handed on to the ride, and the ride calls back through the host methods to lock input, move
// floors and set the current floor. The tests read the outcome from these same fields.
class LiftTest : public FloorTest, public ui::base::ILiftHost {
protected:
    LiftTest() {
        // Cars and panels keep static state that outlives a test, so it is reset before the floors
        // are built.
        ZhiTi::reset();
        EVIndicator::reset();
        stage->addChild(view);
        for (int i = 0; i < 4; ++i) {
            auto floor = make<BaseFloor>("ui.floors.Floor" + std::to_string(i + 1));
            auto& vo = vos[static_cast<std::size_t>(i)];
            vo = std::make_unique<vo::FloorVo>();
            vo->container = view;
            vo->setView(floor);
            vo->setX(-2408);
            // The floors are stacked upwards: floor 1 at 0, floor 2 at -1080, floor 4 at -3240.
            vo->setY(-i * 1080.0);
        }
        stage->addEventListener(EVIndicator::EVINDICATOR, rt::bind(this, &LiftTest::onIndicator));
        stage->addEventListener(ZhiTi::EV, rt::bind(this, &LiftTest::onEv));
        frames(2);
        // Drops what was logged during the build, since some tests compare the complete list of
        // log lines.
        trace.clear();
    }
    ~LiftTest() override {
        stage->removeEventListener(EVIndicator::EVINDICATOR, rt::bind(this, &LiftTest::onIndicator));
        stage->removeEventListener(ZhiTi::EV, rt::bind(this, &LiftTest::onEv));
    }

    void releaseAllDrag() override { ++released; }
    // Input is switched on the common parent of the floors, so view->mouseChildren() tells whether
    // the ride has locked them.
    void setFloorsInput(bool on) override { view->setMouseChildren(on); }
    int curFloor() const override { return cur; }
    void setCurFloor(int floor) override { cur = floor; }
    vo::FloorVo& floorVo(int index) override { return *vos[static_cast<std::size_t>(index)]; }

    void onIndicator(rt::Event& event) { ride.onIndicator(static_cast<rt::DataEvent&>(event).data().asRecord()); }
    void onEv(rt::Event& event) {
        ++closedEvents;
        // Taken before the ride hears of the closed car, so that the delay and slide can be timed
        // from the same instant.
        closedAt = rt::clock::now();
        ride.onEv(static_cast<rt::DataEvent&>(event).data().asRecord());
    }

    // Takes the floor number from 1, as the part names do, whereas cur and floorVo() count from 0.
    rt::DisplayObjectContainer& housing(int floor) {
        auto box = vos[static_cast<std::size_t>(floor - 1)]->view()->getChildByNameAs<rt::DisplayObjectContainer>(
            "containerView");
        return *box->getChildByNameAs<rt::DisplayObjectContainer>("ev" + std::to_string(floor));
    }
    EVIndicator& panel(int floor) { return *housing(floor).getChildByNameAs<EVIndicator>("indicator"); }

    // Chooses a floor on the panel of the floor shown and lets the ride end.
    void rideTo(int floor) {
        panel(cur + 1).choose(floor);
        // Waits until the car stands open and the ride is over. The limit of 200 frames keeps a
        // ride that never ends from hanging the run.
        for (int i = 0; i < 200 && !(ZhiTi::standsOpen() && !ride.isRiding()); ++i) frames(1);
    }
    // Keeps the lines that start with "[LOG]"; rfind from position 0 matches at the very beginning
    // or not at all.
    std::vector<std::string> logLines() const {
        std::vector<std::string> out;
        for (const auto& line : trace.lines())
            if (line.rfind("[LOG]", 0) == 0) out.push_back(line);
        return out;
    }

    std::shared_ptr<rt::Sprite> view = std::make_shared<rt::Sprite>();
    std::array<std::unique_ptr<vo::FloorVo>, 4> vos;
    // Gets the host before cur and the counters below are initialised, so its constructor must not
    // read them. Declared after view and vos, it is destroyed before them.
    LiftRide ride{*this};
    int cur = 0;
    int released = 0;
    int closedEvents = 0;
    std::uint32_t closedAt = 0;
};

TEST_F(LiftTest, FromTheFirstToTheFourthFloorAndBack) {
    ASSERT_TRUE(ZhiTi::standsOpen());
    EXPECT_EQ(ZhiTi::current(), ZhiTi::instance(1));
    for (int f = 2; f <= 4; ++f) EXPECT_EQ(ZhiTi::instance(f)->currentFrame(), ZhiTi::CLOSED_FRAME);

    panel(1).choose(4);
    // No frame has run since the choice: drags are released, input is locked, all panels are set
    // and the choice is logged within the call itself.
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(view->mouseChildren());
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(panel(f).chosen(), 4) << "panel of floor " << f;
    EXPECT_THAT(logLines(), testing::ElementsAre("[LOG]电梯4"));

    for (int i = 0; i < 30 && closedEvents == 0; ++i) frames(1);
    ASSERT_EQ(closedEvents, 1);
    EXPECT_THAT(logLines(), testing::Contains("[LOG]停止计时事件一层计时"));
    // Still for the 0.2 s delay, then 3 floors in 1.5 s, linear.
    while (rt::clock::now() < closedAt + 150) frames(1);
    EXPECT_DOUBLE_EQ(floorVo(0).y(), 0);
    while (rt::clock::now() < closedAt + 200 + 750) frames(1);
    // The way one frame covers: 3240 px in 1500 ms is 2.16 px per ms, about 90 px a frame. The
    // check may fall up to a frame late, hence this tolerance.
    double step = 3 * 1080.0 / 1500 * FRAME_MS;
    // Halfway, floor 4 has come from -3240 to about -1620 and floor 1 has gone from 0 to about
    // 1620.
    EXPECT_NEAR(floorVo(3).y(), -3 * 1080.0 / 2, step);
    EXPECT_NEAR(floorVo(0).y(), 3 * 1080.0 / 2, step);
    EXPECT_FALSE(view->mouseChildren());
    // The old floor's timer stopped when the car closed; the new one must wait for the arrival.
    EXPECT_THAT(logLines(), testing::Not(testing::Contains("[LOG]开始计时事件四层计时")));
    while (rt::clock::now() < closedAt + 200 + 1500 + FRAME_MS) frames(1);

    EXPECT_EQ(cur, 3);
    // With floor 4 at 0, the floors below it lie at 1080, 2160 and 3240.
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(floorVo(i).y(), (3 - i) * 1080.0) << "floor " << i + 1;
    EXPECT_TRUE(view->mouseChildren());
    EXPECT_EQ(vos[3]->view()->parent(), view.get());
    // Floor 1 is now three floors away and has been taken off the display; its view object lives
    // on in vos.
    EXPECT_EQ(vos[0]->view()->parent(), nullptr);
    EXPECT_THAT(logLines(), testing::Contains("[LOG]开始计时事件四层计时"));
    EXPECT_EQ(ZhiTi::current(), ZhiTi::instance(4));
    frames(30);
    EXPECT_TRUE(ZhiTi::standsOpen());

    trace.clear();
    rideTo(1);
    EXPECT_EQ(cur, 0);
    EXPECT_DOUBLE_EQ(floorVo(0).y(), 0);
    EXPECT_THAT(logLines(),
                testing::ElementsAre("[LOG]电梯1", "[LOG]停止计时事件四层计时", "[LOG]开始计时事件一层计时"));
    EXPECT_EQ(ZhiTi::current(), ZhiTi::instance(1));
}

TEST_F(LiftTest, ATapOnAButtonChoosesItsFloor) {
    auto button = panel(1).getChildByName("f3");
    ASSERT_TRUE(button);
    rt::Point at = button->localToGlobal({0, 0});
    // Goes through real hit testing, unlike the other tests, which call choose() directly.
    input.tap(at.x, at.y);
    EXPECT_EQ(panel(1).chosen(), 3);
    EXPECT_THAT(logLines(), testing::ElementsAre("[LOG]电梯3"));
}

TEST_F(LiftTest, AfterARideToTheThirdFloorFloorsTwoToFourAreAttached) {
    rideTo(3);
    // Floor 1 is two floors from the one shown and is detached, while the direct neighbours 2 and
    // 4 stay attached.
    EXPECT_EQ(vos[0]->view()->parent(), nullptr);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(vos[static_cast<std::size_t>(i)]->view()->parent(), view.get());
}

TEST_F(LiftTest, WhatStandsInTheCarRidesAlongAtTheSamePlaces) {
    auto car1 = ZhiTi::instance(1);
    // A copy of the list, which still names the riders after the ride has emptied the first car.
    std::vector<rt::NodePtr> riders = car1->container()->children();  // the germ floor 1 puts in its car
    auto item = std::make_shared<InteractiveObj>();
    item->setPosition(-120, 300);
    car1->container()->addChild(item);
    riders.push_back(item);
    ASSERT_GE(riders.size(), 2u);
    std::vector<rt::Point> places;
    // The places are noted before the ride, because the same nodes are moved and compared later.
    for (const auto& r : riders) places.push_back({r->x(), r->y()});

    rideTo(3);
    auto car3 = ZhiTi::instance(3);
    EXPECT_EQ(car1->container()->numChildren(), 0);
    // Compares pointers, so the very same objects must have moved over, in the same order.
    ASSERT_EQ(car3->container()->children(), riders);
    for (std::size_t i = 0; i < riders.size(); ++i) {
        EXPECT_DOUBLE_EQ(riders[i]->x(), places[i].x);
        EXPECT_DOUBLE_EQ(riders[i]->y(), places[i].y);
    }
}

TEST_F(LiftTest, EveryThirdChoiceAsksForAnAdvertAndTapsThatCannotRideCountForNothing) {
    std::vector<int> counts;
    for (int floor : {2, 3, 4, 1, 2, 3, 4, 1, 2}) {
        trace.clear();
        // Must neither log nor count. If it counted, the first entry of counts would be 2 instead
        // of 1.
        panel(cur + 1).choose(cur + 1);  // the floor already chosen
        EXPECT_TRUE(logLines().empty());
        rideTo(floor);
        counts.push_back(EVIndicator::count());
    }
    // The count goes back to 0 on each third accepted choice.
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 0, 1, 2, 0, 1, 2, 0));

    // While the car closes, rides and opens no button answers, and the floors come back to input.
    panel(cur + 1).choose(4);
    // Removes the log line of the accepted choice, so a choice logged after this would come from a
    // panel that should not have answered.
    trace.clear();
    for (int i = 0; i < 120 && !(ZhiTi::standsOpen() && !ride.isRiding()); ++i) {
        // Floors 1 and 2 both differ from the chosen 4, so it is the running ride that refuses
        // them and not the rule about choosing the same floor twice.
        for (int f = 1; f <= 4; ++f) panel(f).choose(f == 4 ? 1 : 2);
        frames(1);
    }
    for (const std::string& line : logLines()) EXPECT_EQ(line.find("电梯"), std::string::npos) << line;
    EXPECT_EQ(cur, 3);
    EXPECT_TRUE(view->mouseChildren());
    // The count stood at 0, so just the one choice before the loop was added.
    EXPECT_EQ(EVIndicator::count(), 1);
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(panel(f).chosen(), 4);
}

TEST_F(LiftTest, TheOpenCarTakesWhatFitsAndLetsItSettle) {
    auto car = ZhiTi::instance(1);
    struct Case {
        const char* what;
        double bottom;  // in the car's holder
        double x;
        std::int32_t type;
        bool taken;
        double restBottom;
    };
    // At x 200 the item spans 170 to 230 and sticks out. The cart stands where an ordinary item is
    // taken, so its type alone refuses it. restBottom is not read for refused cases.
    const Case cases[] = {
        {"dropped high, falls to 270", 100, 0, 0, true, 270}, {"too low, rises to 350", 360, 0, 0, true, 350},
        {"in between, stays", 300, 0, 0, true, 300},          {"past the car's floor", 370, 0, 0, false, 0},
        {"sticking out at the side", 300, 200, 0, false, 0},  {"a cart", 300, 0, vo::Constant::TYPE_CART, false, 0},
    };
    for (const Case& c : cases) {
        auto item = std::make_shared<InteractiveObj>();
        item->type = c.type;
        // The area ends at the item's own origin, so its y position is also its bottom edge.
        item->areaRect = rt::Rect{-30, -60, 60, 60};
        rt::Point at = car->container()->localToGlobal({c.x, c.bottom});
        item->setPosition(at.x, at.y);
        stage->addChild(item);
        vo::TouchedPointItem drop;
        drop.view = item;
        ui::base::IDropHandler* found = housing(1).getChildByNameAs<ZhiTi>("zhiTi")->findHandler(drop);
        EXPECT_EQ(found == car.get(), c.taken) << c.what;
        if (!c.taken) continue;
        car->handleDrop(drop);
        EXPECT_EQ(item->parent(), car->container().get()) << c.what;
        frames(40);
        // Measured in the holder's coordinates, after 40 frames for the fall or rise to finish.
        EXPECT_NEAR(item->getValidRect(*car->container()).bottom(), c.restBottom, 0.5) << c.what;
    }

    // Closing, closed and opening, it takes nothing.
    auto item = std::make_shared<InteractiveObj>();
    // Same size and place as the "in between" case, which the open car takes, so a refusal here
    // comes from the car's state.
    item->areaRect = rt::Rect{-30, -60, 60, 60};
    rt::Point at = car->container()->localToGlobal({0, 300});
    item->setPosition(at.x, at.y);
    stage->addChild(item);
    vo::TouchedPointItem drop;
    drop.view = item;
    panel(1).choose(2);
    for (int i = 0; i < 100 && !(ZhiTi::standsOpen() && !ride.isRiding()); ++i) {
        // Asked before each frame, starting right after the choice, so the car must refuse even
        // before it has visibly begun to close.
        EXPECT_EQ(car->findHandler(drop), nullptr) << "frame " << car->currentFrame();
        frames(1);
    }
}

}  // namespace
}  // namespace hospital::test
