// The kinds with a reaction of their own: the extinguisher's spray, the open
// book in a hand, the sauce bottles' tilt, the toy, the bandage sock, the
// floating things, food on the food channel and the gift box.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/FoodListener.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/BookInHand.h"
#include "game/ui/base/FoodItem.h"
#include "game/ui/common/GiftBox.h"
#include "game/ui/f2/MieHuoQi.h"
#include "game/vo/GameData.h"
#include "items_fixture.h"

namespace hospital::test {
namespace {

using ui::base::InteractiveObj;

// The views of the drag events of one type that reach the stage.
class DragWatch {
public:
    // The listener keeps a pointer to this object and is not removed here, so the watch must live
    // as long as such events can be raised. Views are stored in order of arrival, so their number
    // is the number of events.
    DragWatch(rt::Stage& stage, const std::string& type) {
        stage.addEventListener(type, [this](rt::Event& e) {
            if (auto* drag = dynamic_cast<events::DragEvent*>(&e)) views.push_back(drag->touchedPointItem()->view);
        });
    }
    std::vector<rt::NodePtr> views;
};

// Goes through two holds, because either action may end one: the first stops with "DragStop", the
// second with "RELEASED".
TEST_F(ItemsTest, TheExtinguisherSpraysFromPickUpToRelease) {
    auto extinguisher = make<ui::f2::MieHuoQi>("ui.f2.MieHuoQi");
    ASSERT_TRUE(extinguisher);
    auto hose = extinguisher->getChildByNameAs<rt::MovieClip>("guanZi");
    ASSERT_TRUE(hose);
    EXPECT_EQ(hose->currentFrame(), 1);
    EXPECT_FALSE(extinguisher->spray());

    tell(*extinguisher, "SELECTED");
    EXPECT_EQ(hose->currentFrame(), 2);
    // This pointer is kept to follow the spray after the extinguisher has let go of it.
    auto spray = extinguisher->spray();
    ASSERT_TRUE(spray);
    EXPECT_EQ(spray->parent(), extinguisher.get());
    EXPECT_EQ(spray->x(), -138);
    EXPECT_EQ(spray->y(), 12);
    EXPECT_TRUE(sounding("FX_ANTI_FIRE"));
    frames(24);
    EXPECT_FALSE(spray->particles().empty());
    tell(*extinguisher, "SELECTED");
    EXPECT_EQ(extinguisher->spray(), spray) << "one spray while held";

    tell(*extinguisher, "DragStop");
    EXPECT_EQ(hose->currentFrame(), 1);
    EXPECT_FALSE(extinguisher->spray());
    EXPECT_FALSE(sounding("FX_ANTI_FIRE"));
    // The extinguisher gives up its spray at once, but the node stays on until its particles have
    // faded, so the clock runs another 144 frames before the parent is checked.
    frames(24 * 6);
    EXPECT_EQ(spray->parent(), nullptr) << "the last puffs fade and the spray goes";

    tell(*extinguisher, "SELECTED");
    EXPECT_TRUE(extinguisher->spray());
    // The old spray is still held by the test, so a new object cannot have the same address by
    // chance.
    EXPECT_NE(extinguisher->spray(), spray);
    tell(*extinguisher, "RELEASED");
    EXPECT_FALSE(sounding("FX_ANTI_FIRE"));
}

// Puts a closed book at 10, 5 in a hand at 300, 300, which places it at 310, 305 on the stage.
class BookTest : public ItemsTest {
protected:
    BookTest() {
        hand->setPosition(300, 300);
        floor->addChild(hand);
        book = make("ui.f4.Book2");
        book->setPosition(10, 5);
        hand->addChild(book);
    }
    std::shared_ptr<rt::Sprite> hand = std::make_shared<rt::Sprite>();
    std::shared_ptr<InteractiveObj> book;
};

// The open picture takes over the closed book's parent and position. Frame 2 is the book id of
// ui.f4.Book2.
TEST_F(BookTest, ABookInAHandShowsItsOpenPicture) {
    auto open = ui::base::BookInHand::create(book);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->parent(), hand.get());
    EXPECT_EQ(book->parent(), nullptr);
    EXPECT_EQ(open->srcBook(), book);
    EXPECT_EQ(open->currentFrame(), 2);
    // A clip left playing would have moved on by now.
    frames(3);
    EXPECT_EQ(open->currentFrame(), 2) << "it stays open on that picture";
    EXPECT_EQ(open->x(), 10);
    EXPECT_EQ(open->y(), 5);
}

TEST_F(BookTest, PressingTheOpenBookDragsTheClosedBook) {
    auto open = ui::base::BookInHand::create(book);
    DragWatch starts(*stage, events::DragEvent::DRAG_START);
    rt::InputInjector input(*stage);
    // Presses at the book's registration point: 300 + 10 across and 300 + 5 down.
    input.down(310, 305);
    ASSERT_EQ(starts.views.size(), 1u);
    EXPECT_EQ(starts.views[0], book);
    EXPECT_EQ(book->parent(), hand.get());
    EXPECT_EQ(book->x(), 10);
    EXPECT_EQ(book->y(), 5);
    EXPECT_EQ(open->parent(), nullptr);
    EXPECT_FALSE(open->isPressable());
    EXPECT_FALSE(open->srcBook());
    input.up(310, 305);
}

// The closed book is back in the hand at once, but its drop event is checked after 24 frames, when
// the push has ended.
TEST_F(BookTest, PushedOutOfTheHandTheClosedBookIsHandedBack) {
    auto open = ui::base::BookInHand::create(book);
    DragWatch drops(*stage, events::DragEvent::DRAG_DROP);
    open->moveByAndRelease({40, 0}, nullptr);
    EXPECT_EQ(book->parent(), hand.get());
    EXPECT_EQ(open->parent(), nullptr);
    frames(24);
    ASSERT_EQ(drops.views.size(), 1u);
    EXPECT_EQ(drops.views[0], book);
    // Started at 10 and pushed by 40.
    EXPECT_EQ(book->x(), 50);
}

// Let go after a full tilt, the bottle turns back from -56 to 0. Let go after a single frame, it
// first jumps to -56 and then turns back from there.
TEST_F(ItemsTest, ASauceBottleTiltsWhileHeldAndSnapsWhenLetGoEarly) {
    auto bottle = make("ui.canting.TiaoWeiPing1");
    ASSERT_TRUE(bottle);
    tell(*bottle, "SELECTED");
    frames(12);
    EXPECT_DOUBLE_EQ(bottle->rotation(), -56);
    tell(*bottle, "DragStop");
    frames(12);
    EXPECT_DOUBLE_EQ(bottle->rotation(), 0);

    tell(*bottle, "SELECTED");
    frames(1);
    tell(*bottle, "RELEASED");
    EXPECT_DOUBLE_EQ(bottle->rotation(), -56) << "the tilt jumps to its end";
    frames(2);
    // Shows that the way back has begun, so the jump did not leave the bottle stuck at its end.
    EXPECT_GT(bottle->rotation(), -56);
    frames(12);
    EXPECT_DOUBLE_EQ(bottle->rotation(), 0);
}

TEST_F(ItemsTest, TheToyOpensAtItsFirstPickUpAndStaysOpen) {
    auto toy = make("ui.toystore.Toy");
    ASSERT_TRUE(toy);
    // Lets time pass without a touch, to show that the pick-up and not the clock changes the
    // frame.
    frames(3);
    EXPECT_EQ(toy->currentFrame(), 1);
    tell(*toy, "SELECTED");
    EXPECT_EQ(toy->currentFrame(), 2);
    toy->createBornInfo();
    toy->reborn();
    frames(48);
    tell(*toy, "SELECTED");
    EXPECT_EQ(toy->currentFrame(), 2);
}

// The two hands differ in the sign of their x. In the right one the sock is mirrored by a negative
// scaleX; moved to the left one it must lose the mirroring again.
TEST_F(ItemsTest, TheBandageSockFacesAwayFromTheBodyInEitherHand) {
    auto left = std::make_shared<rt::Sprite>(), right = std::make_shared<rt::Sprite>();
    left->setX(-24);
    right->setX(24);
    floor->addChild(left);
    floor->addChild(right);
    auto sock = make("ui.f4.BengDaiWa");
    ASSERT_TRUE(sock);
    right->addChild(sock);
    tell(*sock, "inHand");
    double size = sock->scaleY();
    EXPECT_LT(size, 1) << "shrunk to fit the hand";
    EXPECT_DOUBLE_EQ(sock->scaleX(), -size);
    left->addChild(sock);
    tell(*sock, "inHand");
    EXPECT_DOUBLE_EQ(sock->scaleX(), sock->scaleY());
}

TEST_F(ItemsTest, FloatingThingsStandUprightWhenPickedUp) {
    for (const char* name : {"ui.shiwai.Bubble4", "ui.bingfang.BingFangBalloon2"}) {
        SCOPED_TRACE(name);
        auto item = make(name);
        ASSERT_TRUE(item);
        item->setRotation(30);
        tell(*item, "SELECTED");
        EXPECT_EQ(item->rotation(), 0);
    }
}

// Dragging sends the food itself on the channel, and stopping sends a null "obj", which tells
// listeners that no food is held out any more.
TEST_F(ItemsTest, FoodTellsTheCharactersWhereItIsWhileDragged) {
    std::vector<rt::NodePtr> seen;
    int owner = 0;
    core::Listener::Callback watch(&owner, rt::CallbackKey::unique(),
                                   [&](const rt::RecordPtr& r) { seen.push_back(r->get("obj").asNode()); });
    vo::GameData::foodListener().addListener(watch);
    auto food = make<ui::base::FoodItem>("ui.canting.ZhaYu");
    ASSERT_TRUE(food);
    tell(*food, "DragMove");
    tell(*food, "DragStop");
    // The callback refers to a local vector, while the channel lives on after the test, so it has
    // to be taken off.
    vo::GameData::foodListener().removeListener(watch);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], food);
    EXPECT_EQ(seen[1], nullptr);

    food->doEat();
    EXPECT_TRUE(food->isEated());
    // Recorded before the food is turned by 20, so coming back sets the rotation to 0.
    food->createBornInfo();
    food->setRotation(20);
    food->doEatAndReborn();
    EXPECT_FALSE(food->isEated()) << "it comes back uneaten";
    EXPECT_EQ(food->rotation(), 0);
}

// Packing swaps the cake for a box and opening swaps it back; each swap raises a drop event for
// the thing that now lies on the floor.
TEST_F(ItemsTest, AGiftBoxTappedOpenGivesItsGiftInItsPlace) {
    auto cake = make("ui.bf1.Cake1", {500, 600});
    ASSERT_TRUE(cake);
    DragWatch drops(*stage, events::DragEvent::DRAG_DROP);
    cake->doPack(3);
    // The box is expected on top of the floor, as its last child.
    auto box = rt::nodeAs<ui::common::GiftBox>(floor->getChildAt(floor->numChildren() - 1));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->gift, cake);
    EXPECT_EQ(box->currentFrame(), 3);
    EXPECT_EQ(box->parent(), floor.get());
    EXPECT_EQ(cake->parent(), nullptr);
    ASSERT_EQ(drops.views.size(), 1u);
    EXPECT_EQ(drops.views[0], box);

    tell(*box, "SELECTED");
    tell(*box, "Handled");
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(cake->parent(), floor.get());
    // The box keeps its position after it is taken off the floor, so it still tells where the gift
    // belongs.
    EXPECT_EQ(cake->x(), box->x());
    // Counts both drops: the box from packing, then the cake.
    ASSERT_EQ(drops.views.size(), 2u);
    EXPECT_EQ(drops.views[1], cake);
    EXPECT_FALSE(box->isPressable());
}

}  // namespace
}  // namespace hospital::test
