// The drop targets that hand out and swallow items, end to end through a
// drag on the fixture place: the balloon stand and the general bin.
#include <gmock/gmock.h>

#include "game/ui/base/RubbishBin.h"
#include "game/ui/canting/LaJiTong.h"
#include "game/ui/f2/LaJiTong.h"
#include "game/ui/muyingshi/LaJiTong.h"
#include "game/ui/muyingshi/YuGang.h"
#include "game/ui/shiwai/Bubble.h"
#include "game/ui/shiwai/ClawnBubbles.h"
#include "game/ui/shoushushi/LaJiTong.h"
#include "game/vo/Constant.h"
#include "objects_fixture.h"
#include "runtime/display/class_registry.h"
#include "support/drag_harness.h"

namespace objects_test {
namespace {

using hospital::vo::Constant;

// Drags items onto stands, bins and a bath, and checks which of them accept a release and what
// becomes of the item. A press on a slot or item opens an entry in `harness->drags`, and the
// release offers the item to the drop targets. Some cases skip the pointer and call
// `floor->handleDrop` or `findHandler` with `dragOf(item)`. Input points are stage coordinates,
// while children of `childContainer` sit at stage x minus `BaseFloor::MARGIN`, so the two must not
// be mixed. Motion needs frames, so resting places are read after `settle` or `frames`.
class Balloon : public Box {
public:
    Balloon() : Box(60, 80, Constant::TYPE_BING_FANG_BALLOON) { gravity = -1; }
};

// A balloon of its own class for each slot, since a stand tells the slot by the class.
template <int N>
class NumberedBalloon : public Balloon {};

class StandsTest : public ObjectsTest {
protected:
    StandsTest() {
        // Slot p2 makes its balloon through this class name, so the cast to `Balloon` after a
        // press on p2 depends on this registration.
        rt::ClassRegistry::instance().add<Balloon>("ui.bingfang.BingFangBalloon2");
        floor = makeFloor();
        harness = std::make_unique<testsupport::DragHarness>(*stage, *floor);
    }
    // A piece of the fixture art, standing in the place at (x, y) after the shift.
    rt::NodePtr place(const std::string& symbol, double x, double y) {
        rt::NodePtr piece = library.instantiate(symbol);
        // Only x carries the shift; y is the same in the place and on the stage. A stand placed at
        // (1000, 500) can then be pressed at stage points near (1000, 500).
        piece->setPosition(x - BaseFloor::MARGIN, y);
        floor->childContainer->addChild(piece);
        return piece;
    }
    std::shared_ptr<BaseFloor> floor;
    // Members are destroyed in reverse order, so the harness, which is built on `*floor`, goes
    // before the floor does.
    std::unique_ptr<testsupport::DragHarness> harness;
};

TEST_F(StandsTest, ABalloonTakenFromItsSlotComesBackOverTheStandAndFloatsUpElsewhere) {
    rt::NodePtr stand = place("fixture.BalloonStand", 1000, 500);
    auto slot = rt::nodeAs<rt::DisplayObjectContainer>(stand)->getChildByName("p2");
    ASSERT_TRUE(slot);
    rt::InputInjector input(*stage);
    input.down(1010, 520);
    // The press alone starts the drag; no move is needed before the balloon exists.
    ASSERT_EQ(harness->drags.size(), 1u);
    auto balloon = rt::nodeAs<Balloon>(harness->drags[0]->view);
    ASSERT_TRUE(balloon);
    EXPECT_FALSE(slot->visible());
    EXPECT_EQ(balloon->parent(), harness->dragLayer.get());
    EXPECT_EQ(balloon->actions("SELECTED"), 0) << "a handed-out item travels at its size";
    // The balloon was made by the press and not picked up from a spot in the place, so it has no
    // birthplace to go back to.
    EXPECT_FALSE(balloon->bornInfo);

    input.move(1000, 700);  // its rectangle now meets the return area (-59, 136, 140, 150)
    // With the stand at (1000, 500) the return area covers x 941 to 1081 and y 636 to 786 on the
    // stage, so (1000, 700) lies inside it.
    input.up(1000, 700);
    EXPECT_TRUE(slot->visible());
    // The returned balloon leaves the display tree, and the slot's own picture stands for it
    // again.
    EXPECT_EQ(balloon->parent(), nullptr);

    // On the stage the table covers x 700 to 1300 and y 600 to 900, which includes the return
    // area. It is added only after the first return has been checked, so that drop has no second
    // candidate.
    auto table = std::make_shared<Table>(rt::Rect{-300, -300, 600, 300});
    table->setPosition(1000 - BaseFloor::MARGIN, 900);
    floor->childContainer->addChild(table);
    // The slot shows again, so it can hand out another balloon. The finished drag has left the
    // list, which is why the new one is at index 0.
    input.down(1010, 520);
    auto second = rt::nodeAs<Balloon>(harness->drags.at(0)->view);
    input.move(1300, 850);
    // x 1300 is on the table's right edge and well past the return area, which ends at x 1081.
    input.up(1300, 850);
    EXPECT_TRUE(table->taken.empty()) << "a table does not take a floater";
    EXPECT_FALSE(slot->visible());
    settle(*second, 600);
    // The top edge comes to rest at 10 in floor coordinates: with gravity -1 the balloon rises
    // until it is stopped there.
    EXPECT_NEAR(second->getValidRect(*floor).top(), 10, 1e-9);
}

TEST_F(StandsTest, ABinSwallowsAnItemThatThenReturnsToItsBirthplace) {
    place("fixture.Bin", 1500, 900);
    auto item = std::make_shared<Box>();
    item->setPosition(800 - BaseFloor::MARGIN, 900);
    floor->childContainer->addChild(item);
    auto keeper = std::make_shared<Box>();
    keeper->destroyable = false;
    keeper->setPosition(700 - BaseFloor::MARGIN, 900);
    floor->childContainer->addChild(keeper);

    rt::InputInjector input(*stage);
    // The keeper makes the same trip to the same release point as the item below, so `destroyable`
    // is what separates the two results.
    input.down(700, 880);
    input.move(1500, 870);
    input.up(1500, 870);
    EXPECT_EQ(keeper->parent(), floor->childContainer.get()) << "the bin refuses what may not be thrown away";

    input.down(800, 880);
    input.move(1500, 870);
    input.up(1500, 870);
    // During the swallow the item has already left `childContainer`; it is put back there when the
    // 0.5 s are over.
    EXPECT_NE(item->parent(), floor->childContainer.get());
    EXPECT_TRUE(std::any_of(fakeAudio().events().begin(), fakeAudio().events().end(),
                            [](const auto& e) { return e.name == "FX_IN_RUBBISH_BIN"; }));
    frames(13);  // the swallow's 0.5 s
    EXPECT_EQ(item->parent(), floor->childContainer.get());
    // The item is back in its container but still hidden. Parent and visibility change at
    // different times, so both are checked at both stages.
    EXPECT_FALSE(item->visible());
    frames(26);  // a second of frame-clock time
    EXPECT_TRUE(item->visible());
    settle(*item, 600);
    // Position and scale are compared exactly: the item must end on the stored birthplace with its
    // full size restored, not merely near them.
    EXPECT_EQ(item->x(), 800 - BaseFloor::MARGIN);
    EXPECT_EQ(item->y(), 900);
    EXPECT_EQ(item->scaleX(), 1);
}

TEST_F(StandsTest, EachBinHasItsOwnOpeningAndRefusals) {
    using Make = std::function<std::shared_ptr<DropContainer>()>;
    // The bin class travels as a `std::type_identity` value, so one generic lambda serves every
    // row. The inner lambda uses `tag` only inside `decltype`, which is not evaluated, so it needs
    // no capture.
    auto make = [](auto tag) -> Make {
        return [] { return std::make_shared<typename decltype(tag)::type>(); };
    };
    // Rows come in near pairs that pin down an edge. For the general bin a bottom at -120 + 60 =
    // -60 is taken and one at -128 + 60 = -68 is not. The two canteen items are equally wide, 180,
    // but the second is moved 10 to the left and spans -100 to 80. On floor 2 a bottom at -150 +
    // 46 = -104 is refused and -103 is taken. A kind of 0 stands in the rows that test geometry
    // alone.
    struct Case {
        const char* name;
        Make bin;
        rt::Rect item;  // the valid rectangle in the bin
        std::int32_t kind;
        bool taken;
    } cases[] = {
        {"general: overlapping the opening", make(std::type_identity<hospital::ui::base::RubbishBin>{}),
         {-20, -120, 40, 60}, 0, true},
        {"general: touching its top edge only", make(std::type_identity<hospital::ui::base::RubbishBin>{}),
         {-20, -128, 40, 60}, 0, false},
        {"general: a coin", make(std::type_identity<hospital::ui::base::RubbishBin>{}), {-20, -90, 40, 60},
         Constant::TYPE_COIN, false},
        {"canteen: inside its sides", make(std::type_identity<hospital::ui::canting::LaJiTong>{}),
         {-90, -120, 180, 40}, 0, true},
        {"canteen: wider than its sides", make(std::type_identity<hospital::ui::canting::LaJiTong>{}),
         {-100, -120, 180, 40}, 0, false},
        {"floor 2: above its band", make(std::type_identity<hospital::ui::f2::LaJiTong>{}), {-20, -150, 40, 46}, 0,
         false},
        {"floor 2: into its band", make(std::type_identity<hospital::ui::f2::LaJiTong>{}), {-20, -150, 40, 47}, 0,
         true},
        {"mother and baby: takes a coin", make(std::type_identity<hospital::ui::muyingshi::LaJiTong>{}),
         {-20, -100, 40, 40}, Constant::TYPE_COIN, true},
        {"operating room: half the item's width inside", make(std::type_identity<hospital::ui::shoushushi::LaJiTong>{}),
         {-150, -110, 200, 40}, 0, true},
        {"operating room: a sliver of a large item", make(std::type_identity<hospital::ui::shoushushi::LaJiTong>{}),
         {40, -110, 300, 300}, 0, false},
        {"operating room: a garment", make(std::type_identity<hospital::ui::shoushushi::LaJiTong>{}),
         {-20, -100, 40, 40}, Constant::TYPE_CLOTHE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<DropContainer> bin = c.bin();
        // The bin comes from `make_shared` and not from the art library, so the test calls
        // `onConstructed` itself.
        bin->onConstructed();
        bin->setPosition(500, 500);
        stage->addChild(bin);
        auto item = std::make_shared<InteractiveObj>();
        item->type = c.kind;
        item->areaRect = rt::Rect{0, 0, c.item.width, c.item.height};
        // Bin and item share the stage as parent and the bin's origin is (500, 500), so adding the
        // offset makes `c.item` the rectangle as the bin sees it. For {-20, -120, 40, 60} the item
        // stands at (480, 380).
        item->setPosition(500 + c.item.x, 500 + c.item.y);
        stage->addChild(item);
        item->createBornInfo();  // picked up somewhere, so it has a place to go back to
        // Only the bin itself counts as acceptance; null or another handler reads as a refusal.
        EXPECT_EQ(bin->findHandler(dragOf(item)) == bin.get(), c.taken);
        // Every row uses the same spot, so the bin and item of one row must be gone before the
        // next is set up.
        bin->removeFromParent();
        item->removeFromParent();
    }
}

TEST_F(StandsTest, ABalloonGoesBackOnItsOwnSlotOnlyAndOnlyWhileThatSlotIsEmpty) {
    rt::ClassRegistry::instance().add<NumberedBalloon<1>>("ui.bingfang.BingFangBalloon1");
    rt::ClassRegistry::instance().add<NumberedBalloon<3>>("ui.bingfang.BingFangBalloon3");
    auto stand = rt::nodeAs<rt::DisplayObjectContainer>(place("fixture.BalloonStand", 1000, 500));
    rt::NodePtr p1 = stand->getChildByName("p1"), p2 = stand->getChildByName("p2"), p3 = stand->getChildByName("p3");
    rt::InputInjector input(*stage);
    input.down(960, 540);  // p1, let go far from the stand: it floats up and p1 stays empty
    // The cast to the numbered class proves which slot was pressed, since the class is what ties a
    // balloon to its slot.
    auto first = rt::nodeAs<NumberedBalloon<1>>(harness->drags.at(0)->view);
    ASSERT_TRUE(first);
    input.move(1500, 600);
    input.up(1500, 600);
    EXPECT_FALSE(p1->visible());

    input.down(1060, 540);  // p3, brought to the return area (-59, 136, 140, 150)
    auto third = harness->drags.at(0)->view;
    EXPECT_TRUE(rt::nodeAs<NumberedBalloon<3>>(third));
    EXPECT_FALSE(p3->visible());
    input.move(1011, 750);
    input.up(1011, 750);
    EXPECT_EQ(third->parent(), nullptr);
    EXPECT_TRUE(p3->visible());
    EXPECT_FALSE(p1->visible()) << "only its own slot shows again";
    EXPECT_TRUE(p2->visible());

    // A balloon of p3 while p3 shows is refused and floats up; so is a bubble.
    for (std::int32_t kind : {Constant::TYPE_BING_FANG_BALLOON, Constant::TYPE_BUBBLE}) {
        SCOPED_TRACE(kind);
        // Slot p1 is still empty here, so the stand has a free slot. It must refuse all the same,
        // because a balloon of this class belongs to p3, which is showing.
        auto stray = std::make_shared<NumberedBalloon<3>>();
        stray->type = kind;
        stray->setPosition(1011 - BaseFloor::MARGIN, 750);
        floor->childContainer->addChild(stray);
        // The drop is made directly at (1011, 750), inside the return area, so the place of
        // release cannot be the cause of the refusal.
        floor->handleDrop(dragOf(stray));
        EXPECT_EQ(stray->parent(), floor->childContainer.get());
        settle(*stray, 600);
        EXPECT_NEAR(stray->getValidRect(*floor).top(), 10, 1e-9);
        stray->removeFromParent();
    }

    // The floating balloon of p1, brought back later, fills p1.
    settle(*first, 600);
    // The balloon has been up at the ceiling since its release and is moved by hand into the
    // return area. Its slot is still empty, so this time it is accepted.
    first->setPosition(1011 - BaseFloor::MARGIN, 750);
    floor->handleDrop(dragOf(first));
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(p1->visible());
}

TEST_F(StandsTest, TheBubbleStandHandsOutAndTakesBackAllNineBubbles) {
    auto stand = std::make_shared<hospital::ui::shiwai::ClawnBubbles>();
    std::vector<rt::NodePtr> slots;
    for (int i = 0; i < 9; ++i) {
        auto slot = std::make_shared<rt::Sprite>();
        slot->setName("b" + std::to_string(i));
        slot->graphics().beginFill(0x66ccff);
        slot->graphics().drawCircle(0, 0, 30);
        // Three columns at x -120, 0 and 120 and three rows at y -300, -190 and -80. Slot 4 is at
        // (0, -190). Centres are at least 110 apart and the circles 60 wide, so a press at a
        // centre meets one slot.
        slot->setPosition(-120 + (i % 3) * 120, -300 + (i / 3) * 110);
        stand->addChild(slot);
        slots.push_back(slot);
    }
    stand->onConstructed();
    stand->setPosition(1000 - BaseFloor::MARGIN, 600);
    floor->childContainer->addChild(stand);
    // Every bubble taken out and let go away from the stand floats up; its slot stays empty.
    rt::InputInjector input(*stage);
    std::vector<std::shared_ptr<hospital::ui::shiwai::Bubble>> bubbles;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        input.down(1000 + slots[i]->x(), 600 + slots[i]->y());
        ASSERT_EQ(harness->drags.size(), 1u);
        auto bubble = rt::nodeAs<hospital::ui::shiwai::Bubble>(harness->drags[0]->view);
        ASSERT_TRUE(bubble);
        // `targetName` holds the name of the slot the bubble came from, and that name decides
        // which slot shows again later.
        EXPECT_EQ(bubble->targetName, "b" + std::to_string(i));
        EXPECT_FALSE(slots[i]->visible());
        // A fixed 40 by 40 area around the origin makes the later overlap with the tub independent
        // of the bubble's picture.
        bubble->areaRect = rt::Rect{-20, -20, 40, 40};
        // The release points run from x 1300 to 1780, clear of the tub, which covers x 957 to 1033
        // on the stage.
        input.move(1300 + 60 * i, 400);
        input.up(1300 + 60 * i, 400);
        bubbles.push_back(bubble);
    }
    input.down(1000 + slots[4]->x(), 600 + slots[4]->y());
    EXPECT_TRUE(harness->drags.empty()) << "an empty slot hands out nothing";
    input.up(1000 + slots[4]->x(), 600 + slots[4]->y());
    for (const auto& bubble : bubbles) settle(*bubble, 600);

    // Brought back to the tub (-43, 83, 76, 150) in the opposite order, each shows its own slot again.
    for (int i = 8; i >= 0; --i) {
        SCOPED_TRACE(i);
        // (995, 758) is the exact middle of the tub: 1000 - 43 + 38 and 600 + 83 + 75.
        bubbles[i]->setPosition(995 - BaseFloor::MARGIN, 758);
        floor->handleDrop(dragOf(bubbles[i]));
        EXPECT_EQ(bubbles[i]->parent(), nullptr);
        // Going down from 8, the slots from i up are filled and those below i are still empty.
        // After bubble 7 is back, slots 7 and 8 show and 0 to 6 do not.
        for (int j = 0; j < 9; ++j) EXPECT_EQ(slots[j]->visible(), j >= i) << "slot " << j;
    }

    // The bubble stand does not look at the slot: a bubble of a showing slot is taken all the same.
    auto extra = std::make_shared<hospital::ui::shiwai::Bubble3>();
    extra->areaRect = rt::Rect{-20, -20, 40, 40};
    extra->setPosition(995 - BaseFloor::MARGIN, 758);
    floor->childContainer->addChild(extra);
    floor->handleDrop(dragOf(extra));
    EXPECT_EQ(extra->parent(), nullptr);
    EXPECT_TRUE(slots[3]->visible());
}

TEST_F(StandsTest, TheBathLetsAnItemSettleIntoTheWaterThenTellsItInWater) {
    auto bath = std::make_shared<hospital::ui::muyingshi::YuGang>();
    bath->graphics().beginFill(0xffffff);
    bath->graphics().drawRect(-160, -60, 320, 80);
    bath->onConstructed();
    bath->setPosition(1000 - BaseFloor::MARGIN, 800);
    floor->childContainer->addChild(bath);
    auto toy = std::make_shared<Box>(40, 40);
    toy->setPosition(1000 - BaseFloor::MARGIN, 740);  // bottom 60 above the water
    floor->childContainer->addChild(toy);
    auto person = std::make_shared<Box>(40, 40, Constant::TYPE_PERSON);
    // The person has the toy's size and position, so only its type can explain the refusal.
    person->setPosition(toy->x(), toy->y());
    floor->childContainer->addChild(person);

    floor->handleDrop(dragOf(person));
    EXPECT_EQ(person->parent(), floor->childContainer.get()) << "no characters in the bath";
    floor->handleDrop(dragOf(toy));
    EXPECT_NE(toy->parent(), floor->childContainer.get());
    // `InWater` must not come at the drop; the toy hears it once, after it has sunk to its rest.
    EXPECT_EQ(toy->actions("InWater"), 0);
    settle(*toy);
    // The bottom rests at -30 in the bath's coordinates, which is y 770 on the stage and lower
    // than the release point at 740.
    EXPECT_NEAR(toy->getValidRect(*bath).bottom(), -30, 1e-9);
    EXPECT_EQ(toy->actions("InWater"), 1);
}

}  // namespace
}  // namespace objects_test
