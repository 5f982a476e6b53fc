// Cabinets and drawers behind doors: a tap on the door, what each takes with
// the door shut and open and where it comes to rest, the sliding door under
// two fingers, and the outpatient clinic's coin in its medicine cabinet.
#include "game/ui/bingfang/ChouTi.h"

#include <gmock/gmock.h>

#include <cmath>

#include "cabinets_fixture.h"
#include "game/ui/Coin.h"
#include "game/ui/menzhen/Cabinets.h"
#include "game/ui/muyingshi/ChouTi.h"
#include "game/ui/yake/Cabinets.h"

namespace objects_test {
namespace {

using hospital::ui::base::ClickDoorHolder;
using hospital::vo::Constant;

// Each row runs twice on one piece, first shut and then open, so a refusal by the shut door is not
// mistaken for a wrong size or place. Neighbouring rows close in on a limit: at the medicine
// cabinet, a bottom at 60 stays while one at 100 falls to 233.
TEST_F(CabinetsTest, EachDoorTakesNothingShutAndSettlesWhatItTakesOpen) {
    struct Case {
        const char* name;
        const char* cls;
        // The rectangle spans centre - w / 2 to centre + w / 2. For the dental cabinet, 14.5 with
        // 210 starts at -90.5 and is taken, while -1 with 180 starts at -91 and is refused, so
        // half a unit decides.
        double centre, bottom, w, h;  // of the dropped rectangle, in the piece
        std::int32_t kind = 0;
        double bottomOffset = 0;
        bool taken = true;
        double rest = NAN;  // the bottom it comes to, in the holder's space; NAN: where let go
    } cases[] = {
        {"ward drawer: falls onto 16", "ui.bingfang.ChouTi11", 0, 10, 40, 40, 0, 0, true, 16},
        {"ward drawer: below its line, stays", "ui.bingfang.ChouTi21", 0, 20, 40, 40, 0, 0, true, 20},
        {"ward drawer: wider than its front", "ui.bingfang.ChouTi11", 0, 10, 200, 40, 0, 0, false},
        {"ward drawer: sticks out above its front", "ui.bingfang.ChouTi31", 0, 10, 40, 160, 0, 0, false},
        {"ward treat drawer: onto 39", "ui.bingfang.ChouTi42", 30, 0, 40, 40, 0, 0, true, 39},
        {"nursery drawer: onto 16", "ui.muyingshi.ChouTi11", 0, -20, 40, 40, 0, 0, true, 16},
        {"nursery drawer: never a cart", "ui.muyingshi.ChouTi12", 0, 0, 40, 40,
         Constant::TYPE_CART, 0, false},
        {"medicine cabinet: between two shelves, stays", "ui.menzhen.YaoGui", 0, -120, 40, 40, 0, 0, true, -120},
        {"medicine cabinet: just above the bottom shelf's reach, stays", "ui.menzhen.YaoGui", 0, 60, 40, 40, 0, 0,
         true, 60},
        {"medicine cabinet: falls onto the bottom shelf", "ui.menzhen.YaoGui", 0, 100, 40, 40, 0, 0, true, 233},
        {"medicine cabinet: onto the top shelf", "ui.menzhen.YaoGui", 0, -200, 40, 40, 0, 0, true, -131},
        {"medicine cabinet: sinks by its bottom offset", "ui.menzhen.YaoGui", 0, -200, 40, 40, 0, 10, true, -121},
        {"medicine cabinet: 161 high", "ui.menzhen.YaoGui", 0, 100, 40, 161, 0, 0, false},
        {"medicine cabinet: no character", "ui.menzhen.YaoGui", 0, 100, 40, 40, Constant::TYPE_PERSON, 0, false},
        {"medicine cabinet: no wheelchair", "ui.menzhen.YaoGui", 0, 100, 40, 40, Constant::TYPE_LUN_YI, 0, false},
        {"eye cabinet: onto 38", "ui.yake.ChuGui1", 0, 0, 40, 40, 0, 0, true, 38},
        {"eye cabinet: a bottom on its lower edge", "ui.yake.ChuGui1", 0, -74, 40, 40, 0, 0, false},
        {"eye cabinet: 156 high", "ui.yake.ChuGui1", 0, 60, 40, 156, 0, 0, false},
        {"dental cabinet: 210 wide, just inside its sides", "ui.yake.ChuGui2", 14.5, 20, 210, 40, 0, 0, true, 38},
        {"dental cabinet: past its left side", "ui.yake.ChuGui2", -1, 20, 180, 40, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto piece = place<ClickDoorHolder>(c.cls);
        // A null piece means the artwork lacks the class; without a door there would be nothing to
        // tap below.
        ASSERT_TRUE(piece && piece->door());
        auto shut = dropAt(*piece, c.centre, c.bottom, c.w, c.h, c.kind);
        shut->bottomOffset = c.bottomOffset;
        EXPECT_FALSE(inside(*shut, *piece)) << "a shut door takes nothing";
        // Taken away before the second drop, so that one item at a time is in play.
        shut->removeFromParent();

        tapOn(*piece->door());
        ASSERT_TRUE(piece->isOpen());
        // Spelled out instead of calling dropAt, which drops at once: the bottom offset has to be
        // set before the drop, because the resting height depends on it.
        auto item = std::make_shared<Box>(c.w, c.h, c.kind);
        item->bottomOffset = c.bottomOffset;
        // Goes from the piece to the stage and from there to the floor's container, whose child
        // the item is until something takes it.
        rt::Point at = floor->childContainer->globalToLocal(piece->localToGlobal({c.centre, c.bottom}));
        item->setPosition(at.x, at.y);
        floor->childContainer->addChild(item);
        floor->handleDrop(dragOf(item));
        EXPECT_EQ(inside(*item, *piece), c.taken);
        if (c.taken) {
            // Being inside the piece is not enough: the item has to hang in the receiver, the
            // container behind the door.
            EXPECT_EQ(item->parent(), &piece->receiver());
            settle(*item);
            // Measured after the fall, in the receiver's space. A bottom offset adds to the
            // shelf's height: the top shelf at -131 with an offset of 10 gives -121.
            EXPECT_NEAR(item->getValidRect(piece->receiver()).bottom(), std::isnan(c.rest) ? c.bottom : c.rest, 1e-6);
        }
        item->removeFromParent();
        piece->removeFromParent();
    }
}

TEST_F(CabinetsTest, ATapTogglesTheDoorAndOnlyTheEyeAndDentalCabinetsSound) {
    for (const char* cls : {"ui.bingfang.ChouTi12", "ui.muyingshi.ChouTi12", "ui.menzhen.YaoGui", "ui.yake.ChuGui1",
                            "ui.yake.ChuGui2"}) {
        SCOPED_TRACE(cls);
        // The audio backend keeps its events from piece to piece; without clearing, the count
        // below would include the sounds of the cabinets before.
        fakeAudio().clearEvents();
        auto piece = place<ClickDoorHolder>(cls);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->door()->currentFrame(), 1);
        tapOn(*piece->door());
        EXPECT_EQ(piece->door()->currentFrame(), 2);
        tapOn(*piece->door());
        EXPECT_EQ(piece->door()->currentFrame(), 1);
        // The class name decides what is expected: two taps make two sounds for the eye and dental
        // cabinets, and none for the others.
        bool sounds = std::string(cls).starts_with("ui.yake.");
        EXPECT_EQ(played("FX_DOOR"), sounds ? 2 : 0) << "opening and closing alike";
        piece->removeFromParent();
    }
}

TEST_F(CabinetsTest, PropsMoveIntoTheHolderBehindTheDoor) {
    auto drawer = place<hospital::ui::bingfang::ChouTi22>("ui.bingfang.ChouTi22");
    auto& holder = drawer->receiver();
    ASSERT_EQ(holder.numChildren(), 2);
    EXPECT_EQ(holder.getChildAt(0)->name(), "strawberry");
    EXPECT_EQ(holder.getChildAt(1)->name(), "grape");
    // The door is the last child, at numChildren - 1, so the holder is drawn right beneath it and
    // a shut door covers its contents.
    EXPECT_EQ(drawer->getChildIndex(&holder), drawer->numChildren() - 2) << "one place below the door";
    ASSERT_TRUE(drawer->doorRect());
    // The treat's rectangle is converted to the drawer's space first, since that is where the
    // door's rectangle is given.
    EXPECT_TRUE(drawer->doorRect()->containsRect(rt::nodeAs<InteractiveObj>(holder.getChildAt(0))->getValidRect(*drawer)))
        << "the drawn treats fit the shut front";

    // Set 400 to the right of the drawer, which is still standing at the default x of 1000.
    auto cabinet = place<hospital::ui::yake::ChuGui2>("ui.yake.ChuGui2", 1400);
    auto& back = cabinet->receiver();
    EXPECT_EQ(cabinet->getChildIndex(&back), 0) << "at the very back";
    ASSERT_EQ(back.numChildren(), 2);
    EXPECT_EQ(back.getChildAt(0)->name(), "yp1");
    auto bottle = rt::nodeAs<InteractiveObj>(back.getChildAt(0));
    ASSERT_TRUE(bottle);
    EXPECT_TRUE(bottle->isMedicine) << "an ordinary medicine bottle, to be dragged out";
}

TEST_F(CabinetsTest, TheClinicsCoinLiesInTheMedicineCabinetWhereItIsDrawn) {
    auto cabinet = place<hospital::ui::menzhen::YaoGui>("ui.menzhen.YaoGui");
    // Looked up on the cabinet itself, so a coin moved into the receiver would not be found here.
    auto coin = cabinet->getChildByNameAs<hospital::ui::Coin>("coin_menzhen");
    ASSERT_TRUE(coin) << "a direct child, not moved into the shelves' container";
    EXPECT_LT(cabinet->getChildIndex(coin.get()), cabinet->getChildIndex(cabinet->door().get()))
        << "the shut door hides it";
    // The door lies above the coin in the child order, so it has to be opened before a press at
    // the coin's centre can reach it.
    tapOn(*cabinet->door());
    expectFoundByAPress(coin, "找到门诊的金币");
}

// Runs the sliding door with touch switched on, so that fingers with different ids can be told
// apart, and puts the shared device settings back afterwards.
class SlidingDoorTest : public CabinetsTest {
protected:
    SlidingDoorTest() {
        rt::device().touchSupported = true;
        rt::device().os = "Android 13";
        // Comes after the device is changed, and the destructor keeps the same order when it
        // restores the old settings.
        hospital::MouseTouch::init(*stage);
        cabinet = place<hospital::ui::menzhen::XiaoGuiZi>("ui.menzhen.XiaoGuiZi", 1000, 500);
        door = cabinet->getChildByName("door");
    }
    ~SlidingDoorTest() override {
        rt::device() = saved;
        hospital::MouseTouch::init(*stage);
    }
    // A stage point at x of the cabinet, on the door's height.
    rt::Point at(double x) const { return onStage(*cabinet, {x, -20}); }

    // Filled in before the constructor's body runs, so it holds the settings as they were before
    // the change to touch.
    rt::DeviceInfo saved = rt::device();
    std::shared_ptr<hospital::ui::menzhen::XiaoGuiZi> cabinet;
    rt::NodePtr door;
};

TEST_F(SlidingDoorTest, TheDoorFollowsTheFingerThatPressedItLastWithinItsRail) {
    ASSERT_TRUE(door);
    rt::InputInjector input(*stage);
    double start = door->x();
    rt::Point p = at(start + 10);
    input.down(p.x, p.y, 1);
    rt::Point q = at(start + 110);
    input.move(q.x, q.y, 1);
    // Pressed at 10 past the door's x and moved to 110 past it, so the door goes 100. A door that
    // jumped to the finger would be 10 further on.
    EXPECT_NEAR(door->x(), start + 100, 1e-6) << "keeps the finger's offset on the door";

    rt::Point elsewhere = at(300);
    // Goes down away from the cabinet and then moves across it, so the door must tell fingers
    // apart by their ids and not by where they are.
    input.down(elsewhere.x + 200, elsewhere.y + 300, 2);  // a second finger, not on the door
    input.move(elsewhere.x, elsewhere.y, 2);
    EXPECT_NEAR(door->x(), start + 100, 1e-6) << "another finger's moves leave it";

    rt::Point r = at(door->x());
    // The first finger is still down. The new press has to replace it as the one that counts, or
    // the next move by finger 1 would drag the door.
    input.down(r.x, r.y, 3);  // a third finger takes the door over
    rt::Point far = at(330);  // beyond the rail, still over the cabinet (moves off it are not heard)
    input.move(far.x, far.y, 1);
    EXPECT_NEAR(door->x(), start + 100, 1e-6) << "the first finger no longer counts";
    input.move(far.x, far.y, 3);
    // The finger is past the end of the rail, and the door stops exactly at the limit; the move to
    // -330 checks the other end in the same way.
    EXPECT_EQ(door->x(), hospital::ui::menzhen::XiaoGuiZi::DOOR_MAX);
    rt::Point left = at(-330);
    input.move(left.x, left.y, 3);
    EXPECT_EQ(door->x(), hospital::ui::menzhen::XiaoGuiZi::DOOR_MIN);

    input.up(left.x, left.y, 3);
    rt::Point back = at(0);
    // The same finger moves over the cabinet again after its release, which must leave the door
    // where it was.
    input.move(back.x, back.y, 3);
    EXPECT_EQ(door->x(), hospital::ui::menzhen::XiaoGuiZi::DOOR_MIN) << "the release ends the slide";
    // Releases the two fingers that are still down, so that the test ends with none pressed.
    input.up(far.x, far.y, 1);
    input.up(elsewhere.x, elsewhere.y, 2);
}

TEST_F(SlidingDoorTest, ItTakesWhatTheDoorDoesNotCoverDownOntoItsShelf) {
    ASSERT_TRUE(door);
    door->setX(hospital::ui::menzhen::XiaoGuiZi::DOOR_MIN);
    // Taken in the cabinet's space, the one dropAt is given, so that the drop lands in the middle
    // of the door.
    rt::Rect covered = door->getBounds(cabinet.get());
    auto behind = dropAt(*cabinet, covered.x + covered.width / 2, 20);
    EXPECT_FALSE(inside(*behind, *cabinet)) << "overlaps the door, even inside the box";

    // This and the next drop differ by one unit of height at the same spot, clear of the door, so
    // 150 is the tallest that fits.
    auto tall = dropAt(*cabinet, 200, 60, 40, 151);
    EXPECT_FALSE(inside(*tall, *cabinet));
    auto high = dropAt(*cabinet, 200, 60, 40, 150);
    EXPECT_TRUE(inside(*high, *cabinet)) << "150 high is still taken";

    // The rows below are given in the container's space, where the resting heights are measured,
    // and not in the cabinet's.
    auto container = cabinet->getChildByNameAs<rt::DisplayObjectContainer>("container");
    ASSERT_TRUE(container);
    struct {
        // An item let go at 0 falls to 27, and one at 50, already lower, stays. The third is 115
        // high: let go at 40 its top is at -75, and it sinks to 48, which brings the top down to
        // -67.
        double bottom, h, rest;
    } rows[] = {{0, 40, 27}, {50, 40, 50}, {40, 115, 48}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bottom);
        auto item = dropAt(*container, 250, row.bottom, 40, row.h);
        // Checked before the fall, because the drop itself hands the item to the container and
        // settling then moves it within that.
        ASSERT_EQ(item->parent(), container.get());
        settle(*item);
        EXPECT_NEAR(item->getValidRect(*container).bottom(), row.rest, 1e-6);
    }
}

}  // namespace
}  // namespace objects_test
