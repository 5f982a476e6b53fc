// The ward's beds and the mother-and-baby beds: who lies where, the bedside
// machines and the heartbeat while someone lies there, the hand-back of the
// one lying there, the tray, and a press lifting the one lying there out.
#include <gmock/gmock.h>

#include <cmath>

#include "game/ui/PersonPanel.h"
#include "game/ui/bingfang/Bed.h"
#include "game/ui/bingfang/Holders.h"
#include "game/ui/bingfang/Machines.h"
#include "game/ui/muyingshi/Bed.h"
#include "game/vo/Constant.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/movie_clip.h"
#include "seats_fixture.h"

namespace seats_test {
namespace {

using hospital::ui::base::MachineBed;
using hospital::vo::Constant;
namespace bf = hospital::ui::bingfang;
namespace myb = hospital::ui::muyingshi;

// The tests let characters, babies and items go at points in a bed's own coordinates and then
// check the parent, the resting place, the clip frames of the machines and the sounds. One table
// test tries the limits of single beds, while the two fixtures enter complete rooms whose beds are
// already joined to their machines. Parents and machine displays are checked right after a drop or
// a press. Sounds, a baby's final height and the hand-back of an earlier occupant are checked
// after more frames have run, so a new test has to keep that order.
constexpr const char* HEARTBEAT = "FX_XIN_DIAN_TU";

int frameOf(const rt::DisplayObjectContainer& machine, const std::string& part) {
    auto clip = machine.getChildByNameAs<rt::MovieClip>(part);
    // Clip frames count from 1, so -1 cannot be mistaken for a real one. A missing part then fails
    // the comparison with 1 or 2 instead of being dereferenced.
    return clip ? clip->currentFrame() : -1;
}

// Whether a clip moves on by itself over a few frames.
bool plays(const rt::DisplayObjectContainer& machine, const std::string& part, const std::function<void(int)>& run) {
    auto clip = machine.getChildByNameAs<rt::MovieClip>(part);
    if (!clip) return false;
    int before = clip->currentFrame();
    // The caller hands in its fixture's way of running frames, because this free function has no
    // access to it. Only the two end points are compared, so a clip that came round to its
    // starting frame in exactly three steps would count as still.
    run(3);
    return clip->currentFrame() != before;
}

// Neighbouring cases pin the limits to one unit, and the limit itself is outside. In the ward an x
// of -186 is taken and -187 refused, 212 taken and 213 refused; for y, -157 is taken and -158
// refused, 93 taken and 94 refused. The mother-and-baby bed has separate areas for characters and
// babies: x 159 is still good for a character, but a baby is refused from 132 on.
TEST_F(SeatsTest, EachBedTakesWhomItShouldAndLaysThemWhereItShould) {
    struct Case {
        const char* name;
        const char* bed;
        std::int32_t kind;  // TYPE_PERSON: a character of the panel
        rt::Point at;       // where its origin is let go, in the bed
        bool taken;
        rt::Point rest{NAN, NAN};  // a character's origin, a baby's x and valid bottom, in the bed
    } cases[] = {
        {"ward: near the left edge", "ui.bingfang.Bed1", Constant::TYPE_PERSON, {-186, 0}, true, {13, -79}},
        {"ward: on the left edge", "ui.bingfang.Bed1", Constant::TYPE_PERSON, {-187, 0}, false},
        {"ward: near the right edge, low", "ui.bingfang.Bed2", Constant::TYPE_PERSON, {212, 93}, true, {13, -79}},
        {"ward: on the right edge", "ui.bingfang.Bed2", Constant::TYPE_PERSON, {213, 0}, false},
        {"ward: near the top", "ui.bingfang.Bed3", Constant::TYPE_PERSON, {0, -157}, true, {13, -79}},
        {"ward: on the top", "ui.bingfang.Bed3", Constant::TYPE_PERSON, {0, -158}, false},
        {"ward: on the bottom", "ui.bingfang.Bed4", Constant::TYPE_PERSON, {0, 94}, false},
        {"ward: no baby", "ui.bingfang.Bed1", Constant::TYPE_BABY, {0, 0}, false},
        {"ward: no item", "ui.bingfang.Bed1", 0, {0, 0}, false},
        {"mother-and-baby: a character", "ui.muyingshi.Bed", Constant::TYPE_PERSON, {159, 116}, true, {10, -73}},
        {"mother-and-baby: a character on the right edge", "ui.muyingshi.Bed", Constant::TYPE_PERSON, {160, 0},
         false},
        {"mother-and-baby: a character on the top", "ui.muyingshi.Bed", Constant::TYPE_PERSON, {0, -250}, false},
        {"mother-and-baby: a baby from below", "ui.muyingshi.Bed", Constant::TYPE_BABY, {-167, -101}, true,
         {-18, -147}},
        {"mother-and-baby: a baby from above", "ui.muyingshi.Bed", Constant::TYPE_BABY, {131, -399}, true,
         {-18, -147}},
        {"mother-and-baby: a baby on the right edge", "ui.muyingshi.Bed", Constant::TYPE_BABY, {132, -200}, false},
        {"mother-and-baby: a baby too low", "ui.muyingshi.Bed", Constant::TYPE_BABY, {0, -100}, false},
        {"mother-and-baby: no item", "ui.muyingshi.Bed", 0, {0, -50}, false},
        {"mother-and-baby: no wheelchair", "ui.muyingshi.Bed", Constant::TYPE_LUN_YI, {0, -50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter("ui.menzhen.MenZhenStore");
        auto bed = piece<MachineBed>(c.bed);
        ASSERT_TRUE(bed);
        frames(1);
        std::shared_ptr<InteractiveObj> thing;
        if (c.kind == Constant::TYPE_PERSON)
            thing = person(4);
        else
            thing = std::make_shared<Thing>(c.kind);
        dropAt(thing, *bed, c.at);
        // Comparing the two truth values checks both directions: a wanted drop must end in the
        // container and an unwanted one must not.
        EXPECT_EQ(thing->parent() == bed->personContainer(), c.taken);
        // Refused cases keep NaN in `rest`, and NaN equals nothing, so they must leave before the
        // position checks.
        if (!c.taken) continue;
        if (c.kind == Constant::TYPE_PERSON) {
            EXPECT_EQ(thing->x(), c.rest.x) << "at once";
            EXPECT_EQ(thing->y(), c.rest.y);
        } else {
            EXPECT_EQ(thing->x(), c.rest.x) << "at once";
            // A baby's x is right at once but its height needs frames to settle. The check then
            // uses the bottom of its valid rectangle, not its origin, with half a unit of
            // tolerance.
            settle(*thing);
            EXPECT_NEAR(thing->getValidRect(*bed).bottom(), c.rest.y, 0.5);
        }
    }
}

// Enters the ward and works on bed1. The machines are reached through the bed's own m1() and m2(),
// so these helpers need a bed that the room has already joined to them.
class WardTest : public SeatsTest {
protected:
    WardTest() {
        enter("ui.bingfang.BingFangStore", false);
        bed = room->container->getChildByNameAs<bf::Bed>("bed1");
        frames(1);
    }
    // On means frame 2 on both displays and a visible tube; off means frame 1 on both and a hidden
    // tube. The two checks are not opposites: a half-switched set fails both, which is why each
    // has its own function.
    bool machinesShowOn() const {
        const bf::Machine1* m1 = bed->m1();
        const bf::Machine2* m2 = bed->m2();
        auto tube = m1->getChildByName("guan");
        return frameOf(*m1, "xindiantu") == 2 && tube && tube->visible() && frameOf(*m2, "yibiao1") == 2;
    }
    bool machinesShowOff() const {
        const bf::Machine1* m1 = bed->m1();
        auto tube = m1->getChildByName("guan");
        return frameOf(*m1, "xindiantu") == 1 && tube && !tube->visible() && frameOf(*bed->m2(), "yibiao1") == 1;
    }
    // Asking this question runs three frames, so it also moves time on for whatever the test
    // checks next.
    bool barsMove() {
        return plays(*bed->m2(), "yibiao2", [this](int n) { frames(n); });
    }
    std::shared_ptr<bf::Bed> bed;
};

// The machines are children of the room and not of the bed, so the test compares pointers to prove
// that a bed refers to the right pair. In the names the first digit is the bed and the second
// tells monitor from meter: bed3 must hold m31 and m32.
TEST_F(WardTest, EachBedHasItsOwnMachinesOffAndItsTrayWithTwoThings) {
    struct Case {
        const char* bed;
        const char* monitor;
        const char* meter;
        const char* things[2];
    } cases[] = {{"bed1", "m11", "m12", {"burger", "drink"}},
                 {"bed2", "m21", "m22", {"apple", "hotdog"}},
                 {"bed3", "m31", "m32", {"fruits", "drink2"}},
                 {"bed4", "m41", "m42", {"burger2", "cole"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bed);
        auto each = room->container->getChildByNameAs<bf::Bed>(c.bed);
        ASSERT_TRUE(each);
        ASSERT_TRUE(each->m1());
        ASSERT_TRUE(each->m2());
        EXPECT_EQ(each->m1(), room->getChildByName(c.monitor).get());
        EXPECT_EQ(each->m2(), room->getChildByName(c.meter).get());
        EXPECT_EQ(each->m1()->bed(), each.get());
        // The bed's idx has to equal the class name under which it is registered.
        EXPECT_EQ(each->idx(), rt::ClassRegistry::instance().className(*each));
        EXPECT_EQ(each->getChildIndex(each->personContainer()), 1) << "above the drawn back, below the blanket";
        ASSERT_TRUE(each->littleDesk());
        for (const char* thing : c.things) {
            auto item = each->littleDesk()->receiver().getChildByNameAs<InteractiveObj>(thing);
            EXPECT_TRUE(item) << thing << " on the tray";
        }
    }
    bed = room->container->getChildByNameAs<bf::Bed>("bed1");
    EXPECT_TRUE(machinesShowOff());
    EXPECT_FALSE(barsMove());
    EXPECT_FALSE(sounding(HEARTBEAT));
}

TEST_F(WardTest, ACharacterLaidInTheBedLiesThereWithTheMachinesOnAndTheHeartbeatLooping) {
    ASSERT_TRUE(bed);
    auto first = person(2);
    dropAt(first, *bed, {-100, 40});
    EXPECT_EQ(first->parent(), bed->personContainer());
    EXPECT_EQ(first->x(), 13);
    EXPECT_EQ(first->y(), -79);
    EXPECT_TRUE(machinesShowOn());
    EXPECT_TRUE(barsMove());
    frames(30);  // longer than the sound: it loops
    EXPECT_TRUE(sounding(HEARTBEAT));
    EXPECT_EQ(soundingCount(HEARTBEAT), 1);

    auto second = person(5);
    // Read before the second drop, so the rise of exactly one covers that drop and the hand-back
    // together.
    int drops = harness->dragDrops;
    dropAt(second, *bed, {150, -100});
    EXPECT_EQ(second->x(), 13);
    // The newcomer is in place at once, but the one before leaves a little later, so the frames
    // must run before the room and the container are checked.
    frames(3);
    EXPECT_EQ(harness->dragDrops, drops + 1) << "the first is handed back within a frame or two";
    EXPECT_EQ(first->parent(), room->childContainer.get()) << "placed by the room, not by the same bed";
    EXPECT_EQ(bed->personContainer()->numChildren(), 1);
    // The first character leaves after the second has switched the machines on. Its leaving must
    // not switch them off again while the bed is still occupied.
    EXPECT_TRUE(machinesShowOn()) << "on for the newcomer";
    frames(30);
    EXPECT_EQ(soundingCount(HEARTBEAT), 1) << "one heartbeat per bed";
}

TEST_F(WardTest, APressOnTheOneLyingThereSwitchesOffAndItFollowsTheFingerBackIntoTheBed) {
    useTouch();
    auto who = person(7);
    dropAt(who, *bed, {0, 0});
    frames(2);
    ASSERT_TRUE(sounding(HEARTBEAT));
    // The press goes 150 units above the character's origin. The same touch id, 3, must be used
    // for the down, the moves and the up so that they form one gesture.
    rt::Point at = who->localToGlobal({0, -150});
    input.down(at.x, at.y, 3);
    EXPECT_EQ(who->parent(), harness->dragLayer.get()) << "lifted into the drag";
    // The displays change with the press itself, before any frame has run; the sound is given two
    // frames to stop.
    EXPECT_TRUE(machinesShowOff());
    frames(2);
    EXPECT_FALSE(sounding(HEARTBEAT));
    EXPECT_FALSE(barsMove());
    input.move(at.x + 500, at.y - 100, 3);
    rt::Point held = originIn(*who, *stage);
    // This compares the character's origin with the point first pressed, not with the finger, so
    // the tolerance of 60 leaves room for the sideways distance between them.
    EXPECT_NEAR(held.x - at.x, 500, 60) << "follows the finger";
    // Back over the same bed: laid again.
    rt::Point over = bed->localToGlobal({40, 20});
    // The bed judges the character's origin, not the finger, so the finger is moved by the
    // distance the origin still lacks. If the origin were held at x 900 and had to reach 400, the
    // shift would be -500 and the finger would go 500 to the left as well.
    rt::Point shift{over.x - held.x, over.y - held.y};
    input.move(at.x + 500 + shift.x, at.y - 100 + shift.y, 3);
    input.up(at.x + 500 + shift.x, at.y - 100 + shift.y, 3);
    EXPECT_EQ(who->parent(), bed->personContainer());
    EXPECT_TRUE(machinesShowOn());
    frames(2);
    EXPECT_TRUE(sounding(HEARTBEAT));
}

TEST_F(WardTest, AnItemOverTheOneLyingThereGoesToTheTrayOrPastTheBed) {
    auto who = person(3);
    dropAt(who, *bed, {0, 0});
    auto hat = rt::nodeAs<InteractiveObj>(rt::ClassRegistry::instance().create("ui.hats.Hat1"));
    ASSERT_TRUE(hat);
    // Over the head of the one lying there: the bed does not offer it to the character.
    dropAt(hat, *bed, {13, -79 - 196});
    EXPECT_NE(hat->parent(), who.get());
    // The hat could hang deeper inside the character than as a direct child, so the whole chain of
    // parents is searched.
    for (const rt::DisplayObject* p = hat->parent(); p; p = p->parent()) EXPECT_NE(p, who.get());
    EXPECT_EQ(hat->parent(), room->childContainer.get()) << "laid on the floor";
    // Over the tray's board: it stays exactly where it was let go.
    auto cup = std::make_shared<Thing>(0, 40, 40);
    dropAt(cup, *bed->littleDesk(), {-40, -10});
    EXPECT_EQ(cup->parent(), &bed->littleDesk()->receiver());
    // Ten frames give any settling motion time to show; an object that merely started at the right
    // place would have drifted by then.
    frames(10);
    rt::Point p = originIn(*cup, *bed->littleDesk());
    EXPECT_NEAR(p.x, -40, 0.01);
    EXPECT_NEAR(p.y, -10, 0.01);
    EXPECT_EQ(who->parent(), bed->personContainer()) << "the one lying there stays";
}

TEST_F(WardTest, TheHeartbeatIsSilentWhileTheBedIsOffScreenAndStartsAgainOnScreen) {
    dropAt(person(9), *bed, {0, 0});
    frames(2);
    ASSERT_TRUE(sounding(HEARTBEAT));
    double x = room->x();
    // The room moves far to the left with the character still in the bed, so being off screen is
    // the one thing that can silence the sound. Putting the old x back must start it again without
    // a new drop.
    room->setX(x - 4000);
    frames(2);
    EXPECT_FALSE(sounding(HEARTBEAT));
    room->setX(x);
    frames(2);
    EXPECT_TRUE(sounding(HEARTBEAT));
}

TEST_F(WardTest, TheOneLyingThereTakenAwayByTheRoomsRecordLeavesTheBedQuietAndComesBackToIt) {
    auto who = person(10);
    dropAt(who, *bed, {0, 0});
    frames(2);
    auto& panel = *hospital::ui::PersonPanel::getInstance();
    // Saving also takes the character out of its parent, so the bed is emptied without a press or
    // a drag and must still switch itself off. The record returned here is what later puts the
    // character back.
    rt::RecordPtr record = panel.saveInfo();
    EXPECT_EQ(who->parent(), nullptr);
    EXPECT_TRUE(machinesShowOff()) << "an empty bed shows no heart trace";
    frames(2);
    EXPECT_FALSE(sounding(HEARTBEAT));
    panel.initWithInfo(record, {});
    EXPECT_EQ(who->parent(), bed->personContainer()) << "back where it lay";
    EXPECT_TRUE(machinesShowOn());
    frames(2);
    EXPECT_TRUE(sounding(HEARTBEAT));
}

TEST_F(WardTest, TheMonitorsDripAnswersItsTapHandlerOnlyForAnOccupiedBed) {
    bf::Machine1& m1 = *bed->m1();
    auto drip = m1.getChildByNameAs<rt::MovieClip>("diaoShui");
    ASSERT_TRUE(drip);
    // The handler is called directly, so this covers its own check for an occupant and not the way
    // a tap reaches it.
    m1.onClick();
    EXPECT_EQ(drip->currentFrame(), 1) << "nobody in the bed";
    dropAt(person(11), *bed, {0, 0});
    // Laying the character down switched the machines on. Switching the monitor off by hand gives
    // the first tap an off state to leave: it brings the drip to frame 2 and shows the tube, and
    // the second tap undoes both.
    m1.show(false);
    m1.onClick();
    EXPECT_EQ(drip->currentFrame(), 2);
    EXPECT_TRUE(m1.getChildByName("guan")->visible());
    m1.onClick();
    EXPECT_EQ(drip->currentFrame(), 1);
    EXPECT_FALSE(m1.getChildByName("guan")->visible());
}

class MotherAndBabyBedTest : public SeatsTest {
protected:
    MotherAndBabyBedTest() {
        enter("ui.muyingshi.MuYingShi", false);
        bed1 = room->container->getChildByNameAs<myb::Bed>("bed1");
        bed2 = room->container->getChildByNameAs<myb::Bed>("bed2");
        baby = room->container->getChildByNameAs<InteractiveObj>("baby");
        frames(1);
    }
    // Gives -1 both for a missing machine and for a missing part, so either one fails the frame
    // checks.
    int lit(const char* machine, const char* part) const {
        auto m = room->getChildByNameAs<rt::DisplayObjectContainer>(machine);
        return m ? frameOf(*m, part) : -1;
    }
    std::shared_ptr<myb::Bed> bed1, bed2;
    std::shared_ptr<InteractiveObj> baby;
};

// The room gives bed1 two machines, m11 and m12, and bed2 just m21. Using both beds in one test
// shows that laying someone in one, or lifting them out, leaves the displays of the other alone.
TEST_F(MotherAndBabyBedTest, TheRoomGivesEachBedItsMachinesAndABabySwitchesOnlyItsBedsMeter) {
    ASSERT_TRUE(bed1);
    ASSERT_TRUE(bed2);
    ASSERT_TRUE(baby);
    EXPECT_EQ(bed1->machines().size(), 2u);
    EXPECT_EQ(bed2->machines().size(), 1u);
    EXPECT_EQ(lit("m11", "yiqi"), 1);
    EXPECT_EQ(lit("m12", "yibiao1"), 1);
    EXPECT_EQ(lit("m21", "yibiao1"), 1);
    dropAt(baby, *bed2, {40, -250});
    EXPECT_EQ(baby->parent(), bed2->personContainer());
    EXPECT_EQ(baby->x(), -18);
    settle(*baby);
    EXPECT_NEAR(baby->getValidRect(*bed2).bottom(), -147, 0.5);
    EXPECT_EQ(lit("m21", "yibiao1"), 2);
    EXPECT_EQ(lit("m11", "yiqi"), 1) << "the other bed's machines stay off";
    EXPECT_EQ(lit("m12", "yibiao1"), 1);
    // Checked while the baby is the only one laid down, before the mother is dropped.
    EXPECT_TRUE(takeSounds().empty()) << "no heartbeat here";

    auto mother = person(12);
    dropAt(mother, *bed1, {0, 0});
    EXPECT_EQ(mother->x(), 10);
    EXPECT_EQ(mother->y(), -73);
    EXPECT_EQ(lit("m11", "yiqi"), 2);
    EXPECT_EQ(lit("m12", "yibiao1"), 2);

    rt::Point at = baby->localToGlobal({0, -20});
    input.down(at.x, at.y);
    EXPECT_EQ(baby->parent(), harness->dragLayer.get());
    EXPECT_EQ(lit("m21", "yibiao1"), 1);
    EXPECT_EQ(lit("m11", "yiqi"), 2) << "the mother's bed stays on";
    // Ends the drag that the press began, so the test does not finish with the baby still held.
    input.up(at.x, at.y);
}

}  // namespace
}  // namespace seats_test
