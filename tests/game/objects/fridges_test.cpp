// The canteen's fridge (tapped doors, slots, shelves and the door rack) and
// floor 2's toilet cubicle (the timeline door, the lid, the seat and its
// eviction, the bin and the coin inside).
#include "game/ui/canting/Fridges.h"

#include <gmock/gmock.h>

#include "cabinets_fixture.h"
#include "game/ui/Coin.h"
#include "game/ui/f2/BathRoom.h"
#include "runtime/base/trace.h"

namespace objects_test {
namespace {

using hospital::ui::base::Fridge;
using hospital::ui::canting::FridgeBottom;
using hospital::ui::canting::FridgeTopper;
using hospital::ui::f2::BathRoom;
using hospital::vo::Constant;

class FridgesTest : public CabinetsTest {
protected:
    FridgesTest() {
        // `init` has to follow the change of the device record, which is global. The destructor
        // puts back the copy in `saved` and calls `init` again, so that later tests do not run in
        // touch mode; `saved` is filled before this body starts.
        rt::device().touchSupported = true;
        rt::device().os = "Android 13";
        hospital::MouseTouch::init(*stage);
    }
    ~FridgesTest() override {
        rt::device() = saved;
        hospital::MouseTouch::init(*stage);
    }
    rt::DeviceInfo saved = rt::device();
};

TEST_F(FridgesTest, OnlyAQuickTapBySameFingerOpensOrShutsTheFridge) {
    auto fridge = place<FridgeBottom>(FridgeBottom::CLASS_NAME, 800, 600);
    auto door = fridge->getChildByName("door");
    auto inside = fridge->getChildByName("container");
    ASSERT_TRUE(door && inside);
    rt::Rect r = door->getBounds(stage.get());
    rt::Point p{r.x + r.width / 2, r.y + r.height / 2};
    rt::InputInjector input(*stage);
    struct {
        const char* name;
        std::uint32_t waitMs;
        double dx;
        int upFinger;
    } misses[] = {{"released after 900 ms", 900, 0, 1}, {"released 120 px away", 100, 120, 1},
                  {"released by another finger", 100, 0, 2}};
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.name);
        input.down(p.x, p.y, 1);
        // Finger 1 keeps holding the door while finger 2 arrives from outside and lets go over it.
        // Position and time would both pass for a tap, so only the comparison of finger ids can
        // refuse it.
        if (miss.upFinger != 1) {
            input.down(p.x, p.y + 500, miss.upFinger);  // pressed away from the fridge, let go over its door
            input.move(p.x, p.y, miss.upFinger);
        }
        clock.advance(miss.waitMs);
        input.up(p.x + miss.dx, p.y, miss.upFinger);
        EXPECT_FALSE(fridge->isOpen());
        // Lifts the finger still held down, far from the door, so that the pending press ends
        // without a tap and does not leak into the next case.
        if (miss.upFinger != 1) input.up(p.x + 400, p.y + 500, 1);
    }
    EXPECT_EQ(played(Fridge::FX_SWITCH_DOOR), 0);
    // The accepted tap sits close to the refused ones: 800 ms against 900, and 99 px against 120.
    // The clock moves between press and release because the duration is taken from it.
    input.down(p.x, p.y, 4);
    clock.advance(800);
    input.up(p.x + 99, p.y, 4);
    EXPECT_TRUE(fridge->isOpen()) << "800 ms and 99 px still make a tap";
    EXPECT_EQ(played(Fridge::FX_SWITCH_DOOR), 1);
    input.tap(p.x, p.y, 5);
    EXPECT_FALSE(fridge->isOpen()) << "a tap on the inside shuts it";
    EXPECT_EQ(played(Fridge::FX_SWITCH_DOOR), 2);
}

TEST_F(FridgesTest, EachPartPutsWhatItTakesInItsSlotsShelvesOrRack) {
    struct Case {
        const char* name;
        const char* cls;
        double centre, bottom, w, h;  // in `c`
        std::int32_t kind;
        bool taken;
        // Read only when `taken` is true; refused cases just fill in zeros.
        double restX, restBottom;  // centre and bottom at rest in `c`
    } cases[] = {
        {"lower: nearest upper slot, centred on it", FridgeBottom::CLASS_NAME, -40, -60, 40, 40, 0, true, -66, -45},
        {"lower: halfway between the upper slots goes left", FridgeBottom::CLASS_NAME, 3.5, -45, 40, 40, 0, true, -66,
         -45},
        {"lower: a lower slot takes a quarter above the bottom", FridgeBottom::CLASS_NAME, 60, 60, 40, 80, 0, true, 73,
         95},
        {"lower: too low", FridgeBottom::CLASS_NAME, 0, 112, 40, 40, 0, false, 0, 0},
        {"lower: wider than 250", FridgeBottom::CLASS_NAME, 0, 0, 251, 40, 0, false, 0, 0},
        {"lower: no character", FridgeBottom::CLASS_NAME, -66, -45, 40, 40, Constant::TYPE_PERSON, false, 0, 0},
        {"upper rack: a tall bottle rises to -37", FridgeTopper::CLASS_NAME, 180, -30, 40, 100, 0, true, 180, -37},
        {"upper rack: one at 130 rises to 120", FridgeTopper::CLASS_NAME, 180, 130, 40, 100, 0, true, 180, 120},
        {"upper rack: a short thing is not taken there", FridgeTopper::CLASS_NAME, 180, 130, 60, 60, 0, false, 0, 0},
        {"upper shelf: stays at 0", FridgeTopper::CLASS_NAME, -100, 0, 60, 40, 0, true, -100, 0},
        {"upper shelf: 50 falls to 97", FridgeTopper::CLASS_NAME, -100, 50, 60, 40, 0, true, -100, 97},
        {"upper shelf: above the top one falls to -48", FridgeTopper::CLASS_NAME, -100, -90, 60, 40, 0, true, -100,
         -48},
    };
    // The slots are centred at x -66 and 73, so 3.5 is exactly halfway and the tie goes left,
    // while 60 is 13 from the right one and 126 from the left. On the shelves things rest at -48,
    // 0 or 97 and only move down to the next one; on the door rack they are lifted instead, from
    // -30 to -37 or from 130 to 120.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fridge = place<Fridge>(c.cls, 900, 500);
        auto container = fridge->getChildByNameAs<rt::DisplayObjectContainer>("container");
        auto inner = container->getChildByNameAs<rt::DisplayObjectContainer>("c");
        ASSERT_TRUE(inner);
        // The same drop is tried first with the door shut, so the state of the door is all that
        // differs from the second try.
        auto shut = dropAt(*inner, c.centre, c.bottom, c.w, c.h, c.kind);
        EXPECT_FALSE(inside(*shut, *fridge)) << "a hidden inside takes nothing";
        shut->removeFromParent();
        tapOn(*fridge->getChildByName("door"), 1);
        ASSERT_TRUE(fridge->isOpen());
        auto item = dropAt(*inner, c.centre, c.bottom, c.w, c.h, c.kind);
        // Compares with the inner holder and not just the fridge, because an accepted item must
        // become a child of `c` for the resting coordinates to hold.
        EXPECT_EQ(item->parent() == inner.get(), c.taken);
        if (c.taken) {
            settle(*item);
            rt::Rect r = item->getValidRect(*inner);
            EXPECT_NEAR(r.x + r.width / 2, c.restX, 1e-6);
            EXPECT_NEAR(r.bottom(), c.restBottom, 1e-6);
        }
        item->removeFromParent();
        // Each case gets a new fridge, so neither an open door nor an item in a slot carries over.
        fridge->removeFromParent();
    }
}

class BathRoomTest : public CabinetsTest {
protected:
    BathRoomTest() {
        cubicle = place<BathRoom>(BathRoom::CLASS_NAME, 900, 500);
        door = cubicle->getChildByNameAs<rt::MovieClip>("door");
        lid = cubicle->getChildByNameAs<rt::MovieClip>("maTong");
        frames(1);
    }
    void pressDoor() {
        // The bounds are read anew for each press, as the door is a timeline clip whose outline
        // can change from frame to frame.
        rt::Rect r = door->getBounds(stage.get());
        rt::InputInjector input(*stage);
        input.down(r.x + 40, r.y + r.height / 2);
        input.up(r.x + 40, r.y + r.height / 2);
    }
    void openDoor() {
        pressDoor();
        frames(12);
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on with the
        // door not at rest.
        ASSERT_EQ(door->currentFrame(), BathRoom::OPEN_FRAME);
    }
    // A character let go with its origin at (x, y) of the cubicle.
    std::shared_ptr<Box> character(double x, double y) {
        return dropAt(*cubicle, x, y, 60, 120, Constant::TYPE_PERSON);
    }
    std::shared_ptr<BathRoom> cubicle;
    std::shared_ptr<rt::MovieClip> door, lid;
};

TEST_F(BathRoomTest, TheDoorOpensAndShutsOnlyFromRestAndEveryOpeningIsCounted) {
    ASSERT_TRUE(door && lid);
    EXPECT_EQ(door->currentFrame(), 1);
    rt::TraceCapture trace;
    pressDoor();
    frames(4);
    int moving = door->currentFrame();
    EXPECT_GT(moving, 1);
    pressDoor();  // ignored while it moves
    frames(1);
    // Exactly one frame further on: the second press neither stopped, reversed nor restarted the
    // movement.
    EXPECT_EQ(door->currentFrame(), moving + 1);
    frames(10);
    EXPECT_EQ(door->currentFrame(), BathRoom::OPEN_FRAME) << "it rests open";
    frames(5);
    EXPECT_EQ(door->currentFrame(), BathRoom::OPEN_FRAME);
    pressDoor();
    // Shutting plays forward from the open frame to the end of the timeline and wraps to frame 1,
    // where it must stop; running as many frames as the clip has is enough for that.
    frames(door->totalFrames());
    EXPECT_EQ(door->currentFrame(), 1) << "shut again, wrapping round";
    openDoor();
    int opened = 0;
    for (const std::string& line : trace.lines()) opened += line.find("[LOG]厕所门打开") != std::string::npos;
    EXPECT_EQ(opened, 2) << "once per opening, never on shutting";
    // Two openings and one shutting make three sounds, and the press ignored during the movement
    // makes none.
    EXPECT_EQ(played(BathRoom::FX_DOOR), 3);
}

TEST_F(BathRoomTest, ItTakesItemsOnlyWhileTheDoorRestsOpenButItsBinSwallowsAlways) {
    auto shut = dropAt(*cubicle, -100, 100);
    EXPECT_FALSE(inside(*shut, *cubicle));
    auto bin = cubicle->itemLayer()->getChildByName("lajitong");
    ASSERT_TRUE(bin) << "the floor's bin stands in the item holder";
    ASSERT_TRUE(cubicle->itemLayer()->getChildByName("coin_floor2"));
    // The mouth is 70 px above the bin's origin. The point goes through stage coordinates into the
    // floor's layer, because the rubbish is placed there and not in the cubicle.
    rt::Point mouth = floor->childContainer->globalToLocal(bin->localToGlobal({0, -70}));
    auto rubbish = std::make_shared<Box>(30, 30);
    rubbish->setPosition(mouth.x, mouth.y);
    floor->childContainer->addChild(rubbish);
    rubbish->createBornInfo();
    floor->handleDrop(dragOf(rubbish));
    EXPECT_TRUE(inside(*rubbish, *bin)) << "the nested bin swallows it with the door shut";

    pressDoor();
    frames(4);
    auto moving = dropAt(*cubicle, -100, 100);
    EXPECT_FALSE(inside(*moving, *cubicle)) << "nothing while the door moves";
    // With the four frames before, the door has had 14, more than the 12 that `openDoor` allows
    // for reaching its rest.
    frames(10);
    auto item = dropAt(*cubicle, -100, 100);
    ASSERT_EQ(item->parent(), cubicle->itemLayer().get());
    settle(*item);
    EXPECT_NEAR(item->getValidRect(*cubicle).bottom(), 260, 1e-6);
    auto outside = dropAt(*cubicle, 110, 100);
    EXPECT_FALSE(inside(*outside, *cubicle)) << "its right edge passes 122";
}

TEST_F(BathRoomTest, ACharacterSitsWithTheLidUpAndTheNextOneSendsItOffToBeDroppedAgain) {
    openDoor();
    auto lidShut = character(-146, 150);
    EXPECT_EQ(lidShut->parent(), cubicle->itemLayer().get()) << "lid shut: it stands in the holder";
    settle(*lidShut);
    EXPECT_NEAR(lidShut->getValidRect(*cubicle).bottom(), 260, 1e-6);

    // Frame 2 is the lid up. From here a character dropped near the seat goes to the seat layer
    // instead of the item layer.
    tapOn(*lid);
    EXPECT_EQ(lid->currentFrame(), 2);
    auto first = character(-120, 100);
    ASSERT_EQ(first->parent(), cubicle->seatLayer().get());
    settle(*first);
    EXPECT_NEAR(first->x(), BathRoom::SEAT.x, 1e-6);
    EXPECT_NEAR(first->y(), BathRoom::SEAT.y, 1e-6);

    // Forgets the sound of raising the lid, so the single one counted below belongs to the tap
    // that leaves the lid where it is.
    fakeAudio().clearEvents();
    tapOn(*lid);
    EXPECT_EQ(lid->currentFrame(), 2) << "stays up while someone sits";
    EXPECT_EQ(played(BathRoom::FX_LID), 1);

    // The newcomer takes the seat at once, while the first is still on its way off. Its new drop
    // is sent only when that movement ends, hence zero drops here and one after `settle`.
    auto second = character(-170, 120);
    EXPECT_EQ(second->parent(), cubicle->seatLayer().get());
    EXPECT_EQ(harness->dragDrops, 0);
    settle(*first);
    EXPECT_EQ(harness->dragDrops, 1) << "the first is dropped again";
    EXPECT_EQ(first->parent(), cubicle->itemLayer().get()) << "no holder excluded: the cubicle takes it back";
    // A second wait is needed: the first one ended the eviction, this one covers the fall to 260
    // after the new drop. The x stays where the eviction left it.
    settle(*first);
    EXPECT_NEAR(first->x(), BathRoom::SEAT.x + BathRoom::EVICTION.x, 1e-6);
    EXPECT_NEAR(first->getValidRect(*cubicle).bottom(), 260, 1e-6);
    settle(*second);
    EXPECT_EQ(cubicle->sitter(), second);

    // Taken out without any call to the cubicle. The lid can be shut again, so the seat must count
    // as free as soon as its sitter has left the layer.
    second->removeFromParent();  // dragged away
    tapOn(*lid);
    EXPECT_EQ(lid->currentFrame(), 1);
}

TEST_F(BathRoomTest, TheFloorsCoinLiesInTheCubicleAndIsFoundByAPress) {
    // The coin lies in the item layer inside the cubicle, so the door is brought to rest open
    // before the press.
    openDoor();
    expectFoundByAPress(rt::nodeAs<hospital::ui::Coin>(cubicle->itemLayer()->getChildByName("coin_floor2")),
                        "找到二层的金币");
}

}  // namespace
}  // namespace objects_test
