// The escalator: what it takes, and its paths carrying riders from end to end.
#include <gmock/gmock.h>

#include "game/core/Listener.h"
#include "game/ui/base/AutoEscalator.h"
#include "game/ui/base/BaseEscalator.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/GameData.h"
#include "game/vo/TouchedPointItem.h"
#include "play_fixture.h"

namespace hospital::test {
namespace {

using ui::base::AutoEscalator;
using ui::base::BaseEscalator;

// Each test gets one escalator at (600, 900) and collects the reports sent to the shared person
// listener, which outlives the test.
class EscalatorTest : public PlayTest {
protected:
    EscalatorTest() {
        escalator = make<BaseEscalator>("ui.base.BaseEscalator", {600, 900});
        vo::GameData::escalatorPersonListener().addListener(AutoEscalator::ESCALATOR, report);
    }
    ~EscalatorTest() override {
        // The callback holds a bare pointer to this fixture, so it has to be taken off before the
        // fixture is gone. It is found by the same event name and callback that added it.
        vo::GameData::escalatorPersonListener().removeListener(AutoEscalator::ESCALATOR, report);
        vo::GameData::floor = 0;
    }
    // A thing of the kind, standing at the stage point.
    std::shared_ptr<ui::base::InteractiveObj> thing(std::int32_t type, rt::Point at) {
        auto made = std::make_shared<ui::base::InteractiveObj>();
        made->type = type;
        // The area is 40 wide and 80 high with its bottom edge at y 0, so a thing's position is
        // the middle of its foot: at x 250 its right edge is at 270.
        made->areaRect = rt::Rect{-20, -80, 40, 80};
        // The scene is not moved in these tests, so a stage point serves directly as a position on
        // it.
        made->setPosition(at.x, at.y);
        scene->addChild(made);
        return made;
    }
    // The escalator takes a thing when its search for a handler answers with the escalator itself.
    bool takes(const rt::NodePtr& view) { return escalator->findHandler({.view = view}) == escalator.get(); }

    std::shared_ptr<BaseEscalator> escalator;
    std::vector<rt::RecordPtr> reports;
    // The listener hands over a wrapping record; only the record under "_data" is kept for the
    // tests to read.
    core::Listener::Callback report{this, rt::CallbackKey::address(this),
                                    [this](const rt::RecordPtr& r) { reports.push_back(r->get("_data").asRecord()); }};
};

// Both paths exist even when no geometry is set, but nothing is accepted, whatever its kind. The
// spot tried is close to the escalator's origin.
TEST_F(EscalatorTest, WithoutItsGeometryItTakesNothing) {
    ASSERT_TRUE(escalator && escalator->up() && escalator->down());
    EXPECT_EQ(escalator->up()->container().parent(), escalator->up());
    for (std::int32_t type : {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_BOOK, vo::Constant::TYPE_CART})
        EXPECT_FALSE(takes(thing(type, {600, 880}))) << type;
}

TEST_F(EscalatorTest, WithGeometryItTakesCharactersAndThingsWhereItSays) {
    // Y grows downwards, so "below" means a greater y. A character is judged by its position, a
    // thing by the edges of its area, and either of two regions is enough to be taken.
    escalator->geometry = BaseEscalator::Geometry{.personX = 300, .personX2 = -200, .personY = -100,
                                                  .personLiftY = -50, .objPt1 = {100, -20}, .objPt2 = {300, -200},
                                                  .objLeft = -300, .objBaseX = 0, .objBaseY = 0};
    struct Case {
        std::int32_t type;
        rt::Point local;  // where it stands in the escalator's units
        bool taken;
    };
    const Case cases[] = {
        {vo::Constant::TYPE_PERSON, {200, -50}, true},    // left of personX, below personY
        {vo::Constant::TYPE_PERSON, {200, -150}, false},  // above personY
        {vo::Constant::TYPE_PERSON, {-250, -400}, true},  // left of personX2, anywhere
        {vo::Constant::TYPE_PERSON, {400, 0}, false},
        {vo::Constant::TYPE_CART, {0, 10}, true},        // every kind, carts too: bottom below objPt1, right of it
        {vo::Constant::TYPE_BOOK, {350, -100}, false},   // right of both points and of objLeft
        {vo::Constant::TYPE_BOOK, {250, -150}, true},    // bottom below objPt2, right edge 270 < 300
        {vo::Constant::TYPE_BOOK, {-330, -600}, true},   // right edge left of objLeft
    };
    for (const Case& c : cases) {
        // The cases are written in the escalator's units but things stand on the scene, so each
        // point is converted before the thing is placed.
        rt::Point at = escalator->localToGlobal(c.local);
        EXPECT_EQ(takes(thing(c.type, at)), c.taken) << c.type << " at " << c.local.x << "," << c.local.y;
    }
}

TEST_F(EscalatorTest, APathCarriesARiderFromOneEndToTheOtherAndReportsIt) {
    ASSERT_TRUE(escalator->up());
    AutoEscalator& up = *escalator->up();
    // The two lines join at (400, -300): a slope up to the landing, then 100 level units to the
    // end.
    up.lines = {vo::LineVo({0, 0}, {400, -300}), vo::LineVo({400, -300}, {500, -300})};
    vo::GameData::floor = 1;
    // The rider starts 100 left of the path's first point, so it has to cover that gap before the
    // climb.
    auto rider = thing(vo::Constant::TYPE_PERSON, escalator->localToGlobal({-100, 0}));
    up.handle(rider);
    // Taking the rider moves it from the scene into the path's container, and its position is
    // measured there from now on.
    EXPECT_EQ(rider->parent(), &up.container());
    EXPECT_EQ(up.items().size(), 1u);
    frames(1);
    EXPECT_GT(rider->x(), -100) << "it rides towards the foot of the stairs";
    // Three seconds are enough for the approach and both lines; afterwards the rider stays at the
    // exact end of the last line.
    frames(24 * 3);
    EXPECT_TRUE(up.items().empty());
    EXPECT_NEAR(rider->x(), 500, 1e-9);
    EXPECT_NEAR(rider->y(), -300, 1e-9);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->get("person").asNode(), rider);
    // The up path reports the floor above the current one: floor was set to 1, so the target is 2.
    EXPECT_EQ(reports[0]->number("targetFloor"), 2);
}

TEST_F(EscalatorTest, AnArrivingRiderStepsOffOntoTheFloor) {
    ASSERT_TRUE(escalator->down());
    AutoEscalator& down = *escalator->down();
    // An arriving rider follows antiLines, here a single line from the top at (-400, -300) down to
    // the foot at (0, 0).
    down.antiLines = {vo::LineVo({-400, -300}, {0, 0})};
    auto rider = thing(vo::Constant::TYPE_PERSON, {0, 0});
    escalator->handleAutoPerson(rider, 1);
    EXPECT_EQ(rider->parent(), &down.container());
    // Unlike handle, which lets a rider approach from where it stands, an arrival puts it straight
    // on the first point of the path.
    EXPECT_EQ(rider->x(), -400);
    frames(24 * 2);
    // An arrival ends on this floor, so no change of floor is reported.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(rider->parent(), scene.get()) << "the floor holding the escalator";
    // The rider is back on the scene, so the foot of the path is converted from the container
    // through stage units to the scene before the step-off distance is added.
    rt::Point foot = scene->globalToLocal(down.container().localToGlobal({0, 0}));
    EXPECT_NEAR(rider->x(), foot.x + AutoEscalator::STEP_OFF_X, 1e-6);
    EXPECT_NEAR(rider->y(), foot.y + AutoEscalator::STEP_OFF_Y, 1e-6);
}

TEST_F(EscalatorTest, ARiderDraggedAwayLeavesTheRide) {
    ASSERT_TRUE(escalator->up());
    AutoEscalator& up = *escalator->up();
    up.lines = {vo::LineVo({0, 0}, {400, -300})};
    auto rider = thing(vo::Constant::TYPE_PERSON, escalator->localToGlobal({0, 0}));
    up.handle(rider);
    frames(2);
    // Giving the rider another parent is all a drag does here; the path has to notice by itself
    // that the rider is no longer in its container.
    scene->addChild(rider);
    // The position is read after the move to the scene, so any later step by the ride would show
    // as a difference.
    rt::Point left = {rider->x(), rider->y()};
    frames(24 * 2);
    EXPECT_TRUE(up.items().empty());
    EXPECT_EQ(rider->x(), left.x);
    EXPECT_EQ(rider->y(), left.y);
    // A ride broken off does not count as a change of floor.
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace hospital::test
