// Drop targets: the order of the search (nested holders first, the last
// handler, type lists and visibility, geometry) and the depth sort.
#include <gmock/gmock.h>

#include "game/vo/Constant.h"
#include "game/vo/SortChildren.h"
#include "objects_fixture.h"

namespace objects_test {
namespace {

using hospital::vo::Constant;
using hospital::vo::SortChildren;

// Tables and other targets hang under `room`, which is on the stage, while the dragged boxes are
// added to the stage itself. An item therefore never becomes a child of the target under test, and
// targets have a complete parent chain up to the stage.
class DropTargetsTest : public ObjectsTest {
protected:
    DropTargetsTest() { stage->addChild(room); }

    // A table at (x, 500) with a dragged box over it.
    std::shared_ptr<Table> table(double x = 500) {
        auto t = std::make_shared<Table>();
        t->setPosition(x, 500);
        room->addChild(t);
        return t;
    }
    std::shared_ptr<Box> boxAt(double x, double y, std::int32_t kind = 0) {
        // The origin of a Box is its bottom centre, so a 50 x 50 box at (500, 480) covers x 475 to
        // 525 and y 430 to 480.
        auto b = std::make_shared<Box>(50, 50, kind);
        b->setPosition(x, y);
        stage->addChild(b);
        return b;
    }
    std::shared_ptr<rt::Sprite> room = std::make_shared<rt::Sprite>();
};

// Each round asks the same table about two boxes of one kind, one over it and one 400 px to the
// right. An empty white list lets the black list decide; a filled white list decides alone, even
// when the same kind is on both.
TEST_F(DropTargetsTest, TypeListsDecideBeforeGeometry) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> white, black;
        std::int32_t kind;
        bool taken;
    } cases[] = {
        {"the bases' lists take any kind", {}, {Constant::TYPE_CART}, Constant::TYPE_APPLE, true},
        {"a kind on the black list", {}, {Constant::TYPE_CART, Constant::TYPE_PERSON}, Constant::TYPE_PERSON, false},
        {"a kind on the white list", {Constant::TYPE_BUBBLE}, {}, Constant::TYPE_BUBBLE, true},
        {"a kind off the white list", {Constant::TYPE_BUBBLE}, {}, Constant::TYPE_APPLE, false},
        {"the white list wins over the black list", {Constant::TYPE_PERSON}, {Constant::TYPE_PERSON},
         Constant::TYPE_PERSON, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = table();
        t->acceptableList = c.white;
        t->disacceptableList = c.black;
        auto item = boxAt(500, 480, c.kind);
        EXPECT_EQ(t->findHandler(dragOf(item)) == t.get(), c.taken);
        auto away = boxAt(900, 480, c.kind);
        EXPECT_EQ(t->findHandler(dragOf(away)), nullptr) << "the geometry test still applies";
        t->removeFromParent();
    }
}

TEST_F(DropTargetsTest, NestedHoldersAnswerBeforeTheirOwnerEvenWhenTheOwnerIsTheLastHandler) {
    auto cabinet = table();
    auto shelfLayer = std::make_shared<rt::Sprite>();
    cabinet->addChild(shelfLayer);
    cabinet->childContainers.push_back(shelfLayer);
    auto shelf = std::make_shared<Table>(rt::Rect{-40, -60, 80, 60});
    // The layer has no offset of its own, so the shelf covers stage x 460 to 540 and y 440 to 500,
    // the middle part of the cabinet.
    shelfLayer->addChild(shelf);
    auto item = boxAt(500, 480);
    EXPECT_EQ(cabinet->findHandler(dragOf(item)), shelf.get());
    EXPECT_EQ(cabinet->findHandler(dragOf(item), cabinet.get()), shelf.get());
    // With the shelf passed over as the last handler, the search falls back to the cabinet, which
    // would otherwise come second.
    EXPECT_EQ(cabinet->findHandler(dragOf(item), shelf.get()), cabinet.get());
    // This box spans x 555 to 605 and clears the shelf's right edge at 540. With the cabinet
    // excluded as well, there is nobody left to answer.
    auto beside = boxAt(580, 480);  // over the cabinet, off the shelf
    EXPECT_EQ(cabinet->findHandler(dragOf(beside), cabinet.get()), nullptr);

    // Its own display children are searched too, after the inner containers.
    auto drawer = std::make_shared<Table>(rt::Rect{40, -60, 60, 60});
    // Added only now because it would have answered the previous check. It covers stage x 540 to
    // 600 and is not in `childContainers`, so only the walk over display children can find it.
    cabinet->addChild(drawer);
    EXPECT_EQ(cabinet->findHandler(dragOf(beside)), drawer.get());
}

TEST_F(DropTargetsTest, AnItemIsNeverOfferedToItselfOrToWhatItCarries) {
    auto chair = std::make_shared<Carrier>();
    chair->setPosition(600, 600);
    room->addChild(chair);
    auto seat = std::make_shared<rt::Sprite>();
    chair->addChild(seat);
    chair->childContainers.push_back(seat);
    auto rider = std::make_shared<Carrier>(rt::Rect{-30, -80, 60, 80});
    seat->addChild(rider);
    // The rider sits at the chair's own origin, so a search that went on into the holders would
    // find it and put the chair inside its own child.
    EXPECT_EQ(chair->findHandler(dragOf(chair)), nullptr);
    auto item = boxAt(600, 560);
    EXPECT_EQ(chair->findHandler(dragOf(item)), rider.get()) << "a carrier's inner holders answer first";
    EXPECT_EQ(rider->findHandler(dragOf(rider)), nullptr);
}

TEST_F(DropTargetsTest, HiddenTargetsAndTargetsOffTheStageTakeNothing) {
    auto ambulance = table();
    auto compartment = std::make_shared<rt::Sprite>();
    ambulance->addChild(compartment);
    ambulance->childContainers.push_back(compartment);
    auto part = std::make_shared<Table>(rt::Rect{-40, -60, 80, 60});
    compartment->addChild(part);
    auto item = boxAt(500, 480);
    // The part's own visible flag stays true. It is refused because a parent is hidden, so the
    // check has to climb the ancestors.
    compartment->setVisible(false);
    EXPECT_EQ(ambulance->findHandler(dragOf(item)), ambulance.get()) << "the hidden compartment's target takes nothing";
    ambulance->setVisible(false);
    EXPECT_EQ(ambulance->findHandler(dragOf(item)), nullptr);

    // Never added to a parent, so there is no chain up to a stage to follow; a Table and a Carrier
    // differ in what they make of that.
    auto loose = std::make_shared<Table>();
    loose->setPosition(500, 500);
    EXPECT_EQ(loose->findHandler(dragOf(item)), loose.get()) << "a fixed target off the stage: only its own flags";
    auto carrier = std::make_shared<Carrier>();
    carrier->setPosition(500, 500);
    EXPECT_EQ(carrier->findHandler(dragOf(item)), nullptr) << "a draggable target off the stage takes nothing";
}

// --- depth sort

struct Sorted {
    std::vector<std::string> names;
};

// Lists the names by child index, from the back of the display order to the front.
Sorted namesOf(const rt::DisplayObjectContainer& c) {
    Sorted s;
    for (const rt::NodePtr& child : c.children()) s.names.push_back(child->name());
    return s;
}

// Inheriting StaticObj is what marks a piece as fixed for the sort; a plain Table lacks it.
class Desk : public Table, public hospital::vo::StaticObj {};

// Bottoms 5.0 and 5.4 count as the same key. Exchanging "new" (3) with "first" carries "first" to
// the end, and the tie with "second" is then left alone. A stable sort would give new, first,
// second and change the order that overlapping items are drawn in.
TEST_F(DropTargetsTest, EqualKeysKeepTheOrderTheExchangeSortGives) {
    auto layer = std::make_shared<rt::Sprite>();
    for (auto [name, bottom] : {std::pair{"first", 5.0}, {"second", 5.4}, {"new", 3.0}}) {
        auto b = std::make_shared<Box>();
        b->setName(name);
        b->setY(bottom);
        layer->addChild(b);
    }
    SortChildren::sort(*layer, *layer->getChildByName("new"));
    EXPECT_THAT(namesOf(*layer).names, ::testing::ElementsAre("new", "second", "first"));
}

TEST_F(DropTargetsTest, FixedPiecesStandBehindMovableOnesAndTheNewChildSortsWhereItWillRest) {
    auto layer = std::make_shared<rt::Sprite>();
    auto desk = std::make_shared<Desk>();
    desk->setName("desk");
    desk->setY(900);  // bottom edge 900
    auto cup = std::make_shared<Box>();
    cup->setName("cup");
    cup->setY(400);  // stands far above the desk's bottom, still in front
    auto chair = std::make_shared<Box>();
    chair->setName("chair");
    chair->setY(700);
    auto item = std::make_shared<Box>();
    item->setName("item");
    item->setY(600);
    for (auto n : std::vector<rt::NodePtr>{cup, chair, desk, item}) layer->addChild(n);
    SortChildren::sort(*layer, *item);
    EXPECT_THAT(namesOf(*layer).names, ::testing::ElementsAre("desk", "cup", "item", "chair"));
    // The offset moves the item's key from 600 to 800, past the chair's 700. The desk stays at the
    // back in spite of its 900, since being fixed outranks the bottom edge.
    SortChildren::sort(*layer, *item, rt::Point{0, 200});  // it will come to rest at 800
    EXPECT_THAT(namesOf(*layer).names, ::testing::ElementsAre("desk", "cup", "chair", "item"));
}

TEST_F(DropTargetsTest, ASortOfOneChildOrOfAStrangerChangesNothing) {
    auto layer = std::make_shared<rt::Sprite>();
    auto only = std::make_shared<Box>();
    layer->addChild(only);
    SortChildren::sort(*layer, *only);
    EXPECT_EQ(layer->numChildren(), 1);
    auto low = std::make_shared<Box>();
    low->setY(900);
    // Put at index 0 with bottom 900, `low` is deliberately out of order. Any sort that really ran
    // would move it, so the unchanged order after the stranger's call proves that nothing was
    // done.
    layer->addChildAt(low, 0);
    Box stranger;
    SortChildren::sort(*layer, stranger);
    EXPECT_EQ(layer->getChildAt(0), low);
    SortChildren::sort(*layer, *only);
    EXPECT_EQ(layer->getChildAt(1), low) << "two children: the new one sorted against the other";
}

}  // namespace
}  // namespace objects_test
