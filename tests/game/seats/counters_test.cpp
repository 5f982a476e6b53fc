// The reception counters and the eye-test corner: the attendants seated when
// the piece is set up, characters behind the desk, items on it.
#include <gmock/gmock.h>

#include "game/ui/base/ServiceCenter.h"
#include "game/ui/PersonPanel.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/movie_clip.h"
#include "seats_fixture.h"

namespace seats_test {
namespace {

using hospital::ui::base::ServiceCenter;

// The tests put counters on the stage, let characters and items go at points in a counter's own
// coordinates and compare where they come to rest. Attendants are looked up by number in the
// shared person panel, which is how a test finds the character that a counter has seated. The
// seating is checked without running frames, whereas dropped characters and items must settle
// before their final position is read. Characters belong in the person holder and items in the
// item holder.
class CountersTest : public SeatsTest {};

TEST_F(CountersTest, TheRoomsCountersSeatTheirAttendantsWhenTheRoomIsBuilt) {
    struct Case {
        const char* room;
        int attendant;
        rt::Point seat;
    } cases[] = {{"ui.menzhen.MenZhenStore", 9, {-73, 59}}, {"ui.yake.YaKeStore", 4, {-42, -52}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        person(c.attendant);  // wherever it stood before
        enter(c.room, false);
        auto counter = room->container->getChildByNameAs<ServiceCenter>("serviceCenter");
        ASSERT_TRUE(counter);
        ASSERT_TRUE(counter->personHolder());
        auto who = hospital::ui::PersonPanel::getInstance()->getPerson(c.attendant);
        EXPECT_EQ(who->parent(), counter->personHolder());
        // The seat is compared exactly and without settling, because the attendant is set straight
        // on it and not dropped.
        EXPECT_EQ(originIn(*who, *counter).x, c.seat.x);
        EXPECT_EQ(originIn(*who, *counter).y, c.seat.y);
        // Children are drawn in index order, so index 0 puts the attendant behind everything else
        // in the counter.
        EXPECT_EQ(counter->getChildIndex(counter->personHolder()), 0) << "behind the desk";
    }
    // This uses the room left by the last pass of the loop, so the dental room has to stay the
    // last case in the table.
    auto area = room->container->getChildByNameAs<rt::DisplayObjectContainer>("yanke");
    ASSERT_TRUE(area);
    EXPECT_EQ(area->getChildByNameAs<rt::MovieClip>("tuan")->currentFrame(), 4);
}

TEST_F(CountersTest, TheFloorCountersWaitForTheirFirstStage) {
    struct Case {
        const char* piece;
        int attendant;
        rt::Point seat;
        int holderIndex;
    } cases[] = {{"ui.f1.ServiceCenter", 1, {20, 48}, 0}, {"ui.f2.ServiceCenter", 6, {-50, 20}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        enter("ui.menzhen.MenZhenStore");
        auto counter = std::dynamic_pointer_cast<ServiceCenter>(rt::ClassRegistry::instance().create(c.piece));
        ASSERT_TRUE(counter);
        EXPECT_FALSE(counter->personHolder()) << "nothing before the stage";
        // Joining the stage makes the holder and seats the attendant within this call; no frame
        // runs before the checks.
        room->container->addChild(counter);
        ASSERT_TRUE(counter->personHolder());
        auto who = hospital::ui::PersonPanel::getInstance()->getPerson(c.attendant);
        EXPECT_EQ(who->parent(), counter->personHolder());
        EXPECT_EQ(originIn(*who, *counter).x, c.seat.x);
        EXPECT_EQ(originIn(*who, *counter).y, c.seat.y);
        // The index differs by counter: at 1, one other child of the counter is drawn behind the
        // characters; at 0 there is none.
        EXPECT_EQ(counter->getChildIndex(counter->personHolder()), c.holderIndex);
    }
}

TEST_F(CountersTest, CharactersStandBehindTheDeskOnItsLineOrTakeTheOneSeat) {
    enter("ui.menzhen.MenZhenStore");
    auto hall = piece<ServiceCenter>("ui.f1.ServiceCenter");
    // The two numbers differ from the attendant's, 1, so nobody already seated is moved. Both
    // characters keep their own x, while y goes from -100 to 48, the same line the attendant sits
    // on.
    for (double x : {-150.0, 180.0}) {
        auto who = person(x < 0 ? 10 : 11);
        dropAt(who, *hall, {x, -100});
        settle(*who);
        EXPECT_EQ(who->parent(), hall->personHolder());
        EXPECT_NEAR(originIn(*who, *hall).x, x, 0.5) << "at the x where it was dropped";
        EXPECT_NEAR(originIn(*who, *hall).y, 48, 0.5);
    }
    EXPECT_EQ(hall->personHolder()->numChildren(), 3) << "beside the attendant";

    enter("ui.menzhen.MenZhenStore", false);
    auto desk = room->container->getChildByNameAs<ServiceCenter>("serviceCenter");
    auto nine = hospital::ui::PersonPanel::getInstance()->getPerson(9);
    // This counter has a single seat, held by character 9. The count is read before the drop so
    // that the hand-back of 9 shows as a rise of one.
    int drops = harness->dragDrops;
    auto who = person(12);
    dropAt(who, *desk, {-50, 50});
    settle(*who);
    // The newcomer may settle before the earlier one has been returned, so more frames run before
    // the count and the parents are checked.
    frames(30);
    EXPECT_EQ(harness->dragDrops, drops + 1);
    EXPECT_NE(nine->parent(), desk->personHolder()) << "the one before went back to the room";
    EXPECT_EQ(who->parent(), desk->personHolder());
    // Dropped at (-50, 50), the newcomer ends on the seat at (-73, 59), the very place the
    // attendant had.
    EXPECT_NEAR(originIn(*who, *desk).x, -73, 0.5);
    EXPECT_NEAR(originIn(*who, *desk).y, 59, 0.5);
}

// The rows cover three kinds of rule. Floor 2 keeps a bottom edge between -10 and 35 and moves
// others to the nearer limit: 0 stays, -50 becomes -10, 100 becomes 35. Some counters choose a
// level by x: an item 40 wide centred on 120 reaches 140, past 113, and rests on 65, while one
// centred on 90 ends at 110 and rests on 42. Floor 1 can also refuse: 100 wide at -150 covers -200
// to -100, which does not fit a zone.
TEST_F(CountersTest, ItemsRestOnTheDeskByEachCountersRule) {
    struct Case {
        const char* name;
        const char* piece;
        rt::Point at;  // the footprint's bottom centre, in the counter
        double w;
        bool taken;
        double restBottom = 0;
    } cases[] = {
        // Clear of the attendants, whose own drop rules come first.
        {"floor 2: inside its band, stays", "ui.f2.ServiceCenter", {100, 0}, 40, true, 0},
        {"floor 2: above its band, down to -10", "ui.f2.ServiceCenter", {100, -50}, 40, true, -10},
        {"floor 2: below its band, up to 35", "ui.f2.ServiceCenter", {100, 100}, 40, true, 35},
        {"outpatient: reaching right of 113, on 65", "ui.menzhen.ServiceCenter", {120, 0}, 40, true, 65},
        {"outpatient: left of it, on 42", "ui.menzhen.ServiceCenter", {90, 0}, 40, true, 42},
        {"floor 1: between its two desk zones", "ui.f1.ServiceCenter", {-150, 0}, 100, false},
        {"floor 1: on its right zone, level 12", "ui.f1.ServiceCenter", {300, -30}, 40, true, 12},
        {"eye clinic counter: level -70", "ui.yake.ServiceCenter", {-200, -100}, 40, true, -70},
        {"eye-test corner: right of 80, level 214", "ui.yake.YanKeArea", {100, 0}, 40, true, 214},
        {"eye-test corner: left of it, level 284", "ui.yake.YanKeArea", {0, 0}, 40, true, 284},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter("ui.menzhen.MenZhenStore");
        auto counter = piece<ServiceCenter>(c.piece);
        // Width is set per case because the item's side edges, not just its centre, can decide the
        // level or the refusal.
        auto thing = std::make_shared<Thing>(0, c.w, 40);
        dropAt(thing, *counter, c.at);
        EXPECT_EQ(thing->parent() == counter->itemHolder(), c.taken);
        // For a refused item `restBottom` is merely the default 0 and must not be compared.
        if (!c.taken) continue;
        settle(*thing);
        EXPECT_NEAR(thing->getValidRect(*counter).bottom(), c.restBottom, 0.5);
    }
}

}  // namespace
}  // namespace seats_test
