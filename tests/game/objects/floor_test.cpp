// The floor surface on the fixture place: the shift, the markers, the
// background tiles, "MOVE_CHECK", the drop search with its floater filter and
// each placement step, end to end through a drag as the game screen runs it.
#include <gmock/gmock.h>

#include "game/controller/ScreenSolution.h"
#include "game/vo/Constant.h"
#include "game/vo/DisableArea.h"
#include "objects_fixture.h"
#include "support/drag_harness.h"

namespace objects_test {
namespace {

using hospital::vo::Constant;

// Subscribes to "MOVE_CHECK" for the test's life.
struct MoveChecks {
    // The hub is shared and reached through a static function, so a listener left behind would
    // call into a destroyed object. The destructor builds a second binding of the same object and
    // method to name the one to remove.
    MoveChecks() { Constant::moveListener().addListener("MOVE_CHECK", rt::bind(this, &MoveChecks::onCheck)); }
    ~MoveChecks() { Constant::moveListener().removeListener("MOVE_CHECK", rt::bind(this, &MoveChecks::onCheck)); }
    void onCheck(const rt::RecordPtr& r) { views.push_back(r->get("view").asNode()); }
    std::vector<rt::NodePtr> views;
};

class FloorTest : public ObjectsTest {
protected:
    // `layer` is read from `floor`, so `floor` must stay declared before it: members are
    // initialised in the order of their declaration, not of this list.
    FloorTest() : floor(makeFloor()), layer(floor->childContainer) {}

    // An item standing on `bottom` in floor coordinates (after the shift), centred on x.
    std::shared_ptr<Box> itemAt(double x, double bottom, double w = 50, double h = 50) {
        auto b = std::make_shared<Box>(w, h);
        // The layer stands MARGIN to the right of the floor's origin. Tests give floor
        // coordinates, and the margin is taken off here; tables added to the layer directly use
        // layer coordinates, so a table at 600 stands at floor x 1000.
        b->setPosition(x - BaseFloor::MARGIN, bottom);
        layer->addChild(b);
        return b;
    }
    // Measured in the floor's space, so results compare directly with the numbers given to
    // `itemAt`. The bottom edge is not shortened by `bottomOffset`.
    rt::Rect rectOf(const InteractiveObj& item) { return item.getValidRect(*floor); }

    std::shared_ptr<BaseFloor> floor;
    std::shared_ptr<rt::DisplayObjectContainer> layer;
};

TEST_F(FloorTest, TheFirstAdditionShiftsReadsTheMarkersAndCutsTheBackground) {
    ASSERT_TRUE(floor->isReady());
    EXPECT_EQ(floor->scrollRect(), (rt::Rect{0, 0, 2800, 1080}));
    // The shift by 400 applies to everything read from the markers too, so the rectangles and
    // lines checked below are already in shifted floor coordinates.
    EXPECT_EQ(floor->getChildByName("containerView")->x(), 400);
    EXPECT_EQ(floor->getChildByName("areaViews"), nullptr);
    EXPECT_EQ(floor->getChildByName("bg"), nullptr);

    ASSERT_EQ(floor->disableAreas.size(), 3u);
    EXPECT_EQ(floor->disableAreas[0].rect, (rt::Rect{600, 500, 200, 200}));
    ASSERT_EQ(floor->disableAreas[0].adjustMethods.size(), 1u);
    EXPECT_EQ(floor->disableAreas[0].adjustMethods[0].direction, "y");
    EXPECT_EQ(floor->disableAreas[0].adjustMethods[0].offset, 10);
    ASSERT_EQ(floor->disableTrapezoids.size(), 3u) << "two segments of the floor line and the wall";
    EXPECT_EQ(floor->disableTrapezoids[1].line.pt1, (rt::Point{1400, 900}));
    EXPECT_EQ(floor->disableTrapezoids[1].line.pt2, (rt::Point{2000, 800}));
    EXPECT_TRUE(floor->disableTrapezoids[2].line.isVertical());

    // 1920 screen px x 1.2 = 2304 per tile over 2800 px: 2304, then 496; only those near the screen attached.
    ASSERT_EQ(floor->bgs.size(), 2u);
    EXPECT_EQ(floor->bgs[0].x, 0);
    EXPECT_EQ(floor->bgs[0].width, 2304);
    // The bitmap is 20 px wider than the 2304 step, so it reaches under the start of the next tile
    // and leaves no gap at the joint.
    EXPECT_EQ(floor->bgs[0].view->bitmapData()->width(), 2324);
    EXPECT_EQ(floor->bgs[1].x, 2304);
    EXPECT_EQ(floor->bgs[1].width, 496);
    EXPECT_EQ(floor->bgs[0].view->parent(), floor->bgLayer.get());
    // With the floor at x 0 the screen shows 0 to 1920, and the second tile starts 384 px beyond
    // that, too far to be attached.
    EXPECT_EQ(floor->bgs[1].view->parent(), nullptr);
    EXPECT_EQ(floor->getChildIndex(floor->bgLayer.get()), 0);
    // The tile shows the background where it stands: its pixel at floor x 500 is the background's x 100.
    EXPECT_EQ(floor->bgs[0].view->bitmapData()->getPixel32(500, 500), 0xffcfe8f5u);
    EXPECT_EQ(floor->bgs[0].view->bitmapData()->getPixel32(300, 500) >> 24, 0u) << "left of the drawing";

    // The view now covers floor x 1500 to 3420 and touches both tiles, so both have to be attached
    // after `update()`.
    floor->setX(-1500);  // the camera moved right
    floor->update();
    EXPECT_EQ(floor->bgs[0].view->parent(), floor->bgLayer.get());
    EXPECT_EQ(floor->bgs[1].view->parent(), floor->bgLayer.get());
    // The view starts at 2400 while the first tile's bitmap ends at 2324, so it is detached again.
    // Tiles come and go only by their distance from the view.
    floor->setX(-2400);
    floor->update();
    EXPECT_EQ(floor->bgs[0].view->parent(), nullptr);
}

TEST_F(FloorTest, AFloorMadeWhileTheScreenHasNoWidthTilesOnceItIsKnown) {
    auto& screen = hospital::controller::ScreenSolution::getInstance();
    // 0.4 x 1.2 = 0.48, which rounds to a step of 0. Cutting with that step would never advance,
    // so the floor has to wait and keep its whole background.
    screen.update(0.4, 600);  // a minimised start: the tile step rounds to 0
    auto waiting = makeFloor();
    EXPECT_TRUE(waiting->bgs.empty());
    EXPECT_NE(waiting->getChildByName("bg"), nullptr) << "the background shows meanwhile";
    // No call is made on the floor itself here; the change of the screen size alone must trigger
    // the cut. The new step is 1000 x 1.2 = 1200.
    screen.update(1000, 600);
    ASSERT_FALSE(waiting->bgs.empty());
    EXPECT_EQ(waiting->bgs[0].width, 1200);
    EXPECT_EQ(waiting->getChildByName("bg"), nullptr);
}

TEST_F(FloorTest, AVeryNarrowScreenStillCutsTilesOfAtLeast512Px) {
    auto& screen = hospital::controller::ScreenSolution::getInstance();
    screen.update(10, 10000);  // a window ten pixels wide: 1.2 screens is under one floor pixel
    auto narrow = makeFloor();
    // 5 x 512 = 2560, and the remaining 240 px make the sixth tile. Without the minimum, a tiny
    // step would cut the place into a huge number of bitmaps.
    ASSERT_EQ(narrow->bgs.size(), 6u) << "2800 px in tiles of 512, the last 240";
    EXPECT_EQ(narrow->bgs[0].width, 512);
    EXPECT_EQ(narrow->bgs[5].width, 240);
}

TEST_F(FloorTest, ItemsAreReportedOnMoveCheckButCharactersAndCartsAreNot) {
    MoveChecks checks;
    auto item = itemAt(800, 900);
    auto person = itemAt(900, 900);
    // The type is set after the item was added, so it has to be read when the drag enters, not
    // when the child joins the layer.
    person->type = Constant::TYPE_PERSON;
    auto cart = itemAt(1000, 900);
    cart->type = Constant::TYPE_CART;
    // The item is passed twice and must be reported twice: a report goes out for each call, with
    // no memory of the last view.
    for (const auto& view : {item, person, cart, item}) floor->handleEnter(dragOf(view));
    EXPECT_THAT(checks.views, ::testing::ElementsAre(item, item));
}

// Each placement step, on items released at rest (no motion yet).
TEST_F(FloorTest, PlacementKeepsItemsInBoundsOutOfAreasAndOnTheFloorLine) {
    struct Case {
        const char* name;
        double x, bottom;          // released at (floor coordinates)
        double bottomOffset;
        // Kept apart from `rests` because the bounds are applied inside `handleDrop` itself, while
        // the push out of an area and the fall happen over the following frames.
        rt::Point atOnce;          // where it stands right after the drop (bottom centre)
        rt::Point rests;           // where it comes to rest
    } cases[] = {
        {"falls onto the line", 1000, 600, 0, {1000, 600}, {1000, 900}},
        {"below the bottom: lifted at once, the line lies above", 1000, 1200, 0, {1000, 1080}, {1000, 1080}},
        {"inside the left margin: moved right at once", 100, 600, 0, {425, 600}, {425, 900}},
        {"inside the right margin: moved left at once", 2700, 600, 0, {2375, 600}, {2375, 600}},
        {"on the sloping segment", 1700, 500, 0, {1700, 500}, {1700, 850}},
        {"pushed below a blocked area, then onto the line", 700, 600, 0, {700, 600}, {700, 900}},
        {"a trimmed bottom sinks below the line", 1000, 600, 30, {1000, 600}, {1000, 930}},
        {"over no line but a vertical one: stays", 2200, 700, 0, {2200, 700}, {2200, 700}},
    };
    // Bounds run from x 400 to 2400 and down to y 1080, so a box 50 wide is moved to centre 425 or
    // 2375. The slope runs from (1400, 900) to (2000, 800): at 1700, halfway along, it lies at
    // 850. An item already below its line is not pulled up to it, hence 1080, and one with no
    // sloping or level line under it keeps its height.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = itemAt(c.x, c.bottom);
        item->bottomOffset = c.bottomOffset;
        floor->handleDrop(dragOf(item));
        rt::Rect r = rectOf(*item);
        EXPECT_NEAR(r.x + r.width / 2, c.atOnce.x, 1e-9);
        EXPECT_NEAR(r.bottom(), c.atOnce.y, 1e-9);
        settle(*item, 600);
        r = rectOf(*item);
        EXPECT_NEAR(r.x + r.width / 2, c.rests.x, 1e-9);
        EXPECT_NEAR(r.bottom(), c.rests.y, 1e-9);
        // All cases share one floor; an item left behind would still be a child of the layer in
        // the next round.
        item->removeFromParent();
    }
}

TEST_F(FloorTest, OverlappingAreasPushOnceEachInAPass) {
    // Left edge at 1110, inside the right-pushing area (1100..1300): pushed to 1310, where its right
    // edge lies in the left-pushing area (1250..1450), which pushes it back to end at 1240; the
    // first has left the list and does not push again.
    auto item = itemAt(1160, 450, 100, 50);
    // Pushed back, the item spans 1140 to 1240 and lies inside the first area again. If areas
    // stayed in the list after their push, the two would throw it to and fro for ever.
    floor->handleDrop(dragOf(item));
    settle(*item, 600);
    rt::Rect r = rectOf(*item);
    EXPECT_NEAR(r.right(), 1240, 1e-9);
    EXPECT_NEAR(r.bottom(), 900, 1e-9) << "then onto the line";
}

TEST_F(FloorTest, TheTopMostTargetThatAnswersTakesTheDropAndIsTraced) {
    auto lower = std::make_shared<Table>();
    lower->setName("lower");
    lower->setPosition(600, 900);
    auto upper = std::make_shared<Table>();
    // The tables stand at floor x 1000 and 1020, so the item at 1010 is over both. Only the child
    // order, with the later one on top, decides between them.
    upper->setPosition(620, 900);
    layer->addChild(lower);
    layer->addChild(upper);
    auto item = itemAt(1010, 850);
    // Must exist before the drop, as it can only collect lines traced during its life.
    rt::TraceCapture trace;
    floor->handleDrop(dragOf(item));
    EXPECT_THAT(upper->taken, ::testing::ElementsAre(item));
    EXPECT_TRUE(lower->taken.empty());
    EXPECT_THAT(trace.lines(), ::testing::Contains(::testing::HasSubstr("handle drop")));
    // More than a question, in spite of its name: when it finds a target it also hands the item
    // over, which is why `lower` holds the item on the next line.
    EXPECT_TRUE(floor->canHandleDrop(dragOf(item), upper.get())) << "the last handler is passed over";
    EXPECT_THAT(lower->taken, ::testing::ElementsAre(item));
}

TEST_F(FloorTest, AFloaterGoesOnlyToATargetThatTakesFloatersElseRisesTo10PxBelowTheTop) {
    auto table = std::make_shared<Table>();
    table->setPosition(600, 900);
    layer->addChild(table);
    auto bubble = itemAt(1000, 880);
    bubble->type = Constant::TYPE_BUBBLE;
    // Negative gravity turns the fall into a rise. The table is under the bubble but was built
    // without the floater flag, so the drop passes it by and the bubble stays in the layer.
    bubble->gravity = -1;
    floor->handleDrop(dragOf(bubble));
    EXPECT_TRUE(table->taken.empty());
    EXPECT_EQ(bubble->parent(), layer.get());
    settle(*bubble, 600);
    EXPECT_NEAR(rectOf(*bubble).top(), 10, 1e-9);

    auto low = itemAt(100, 1200);  // no bounds for a floater, only the rise
    low->type = Constant::TYPE_BING_FANG_BALLOON;
    low->gravity = -1;
    floor->handleDrop(dragOf(low));
    // Centre 100 less half of 50 gives 75: the floater stays in the left margin, where an ordinary
    // item would have been moved to centre 425.
    EXPECT_NEAR(rectOf(*low).x, 75, 1e-9);

    // It stands on the same spot as the first table; the `true` makes it a target that accepts
    // floaters.
    auto stand = std::make_shared<Table>(rt::Rect{-100, -100, 200, 100}, true);
    stand->setPosition(600, 900);
    layer->addChild(stand);
    auto back = itemAt(1000, 880);
    back->type = Constant::TYPE_BUBBLE;
    floor->handleDrop(dragOf(back));
    EXPECT_THAT(stand->taken, ::testing::ElementsAre(back));
}

TEST_F(FloorTest, APlacedItemIsSortedWhereItWillRest) {
    auto front = itemAt(1000, 880);
    front->setName("front");
    auto item = itemAt(1000, 500);
    item->setName("item");
    floor->handleDrop(dragOf(item));  // will rest at 900, in front of the one at 880
    // At the moment of the drop the item's bottom is 500, which would sort it behind 880. Only the
    // place of rest, 900, puts it in front.
    EXPECT_EQ(layer->getChildIndex(item.get()), layer->numChildren() - 1);
    // Sent to the back first, so that ending on top again can only come from the second drop.
    layer->setChildIndex(item.get(), 0);
    floor->canSort = false;
    floor->handleDrop(dragOf(item));
    EXPECT_EQ(layer->getChildIndex(item.get()), layer->numChildren() - 1) << "added on top, not sorted";
}

TEST_F(FloorTest, WrappingPutsAGiftBoxInTheItemsPlaceAndHandsItToTheSurface) {
    testsupport::DragHarness harness(*stage, *floor);
    std::shared_ptr<InteractiveObj> wrapped;
    // A static hook shared by all items. The lambda captures locals by reference, so it must be
    // cleared before they go out of scope, as is done right after the packing.
    InteractiveObj::makeGiftBox = [&](InteractiveObj& item, int paper) {
        wrapped = rt::nodeAs<InteractiveObj>(item.self());
        auto box = std::make_shared<Box>(80, 80, Constant::TYPE_GIFT_BOX);
        box->setName("paper" + std::to_string(paper));
        return box;
    };
    auto other = itemAt(700, 900);
    auto item = itemAt(1000, 900);
    // The point lies within the item's box, x 975 to 1025 and y 850 to 900, and misses the other
    // one at 700, so only the first is wrapped.
    floor->handlePacker({1000, 880}, 3);
    InteractiveObj::makeGiftBox = nullptr;
    EXPECT_EQ(wrapped, item);
    EXPECT_EQ(item->parent(), nullptr);
    ASSERT_TRUE(item->bornInfo);
    // The box reaches the floor through a drag drop and not by being added directly, so it goes
    // through the usual placement and lands on the line.
    EXPECT_EQ(harness.dragDrops, 1);
    auto box = rt::nodeAs<Box>(layer->getChildByName("paper3"));
    ASSERT_TRUE(box);
    settle(*box, 600);
    EXPECT_NEAR(box->getValidRect(*floor).bottom(), 900, 1e-9) << "placed like any dropped item";
    EXPECT_EQ(other->parent(), layer.get());
}

// The line is y = 100 - 0.5x, so x 100 gives 50 and y 50 gives 100. Its length is the root of 200²
// + 100², its angle the arctangent of -0.5, and the end at x 200 still belongs to it.
TEST(LineVo, SlopeCrossingAndVerticalSegments) {
    hospital::vo::LineVo slope({0, 100}, {200, 0});
    EXPECT_DOUBLE_EQ(slope.k, -0.5);
    EXPECT_DOUBLE_EQ(slope.getY(100), 50);
    EXPECT_DOUBLE_EQ(slope.getX(50), 100);
    EXPECT_NEAR(slope.getLength(), 223.60679775, 1e-6);
    EXPECT_NEAR(slope.getAngle(), -0.463647609, 1e-9);
    EXPECT_TRUE(slope.containX(200));
    EXPECT_FALSE(slope.containX(200.5));

    // The ends differ by 0.5 px in x. Dividing by such a small run would give a slope of 600, so
    // the segment counts as vertical and `b` holds its x instead of an intercept. The crossing is
    // then 100 - 0.5 x 50 = 75.
    hospital::vo::LineVo steep({50, 0}, {50.5, 300});
    EXPECT_TRUE(steep.isVertical()) << "ends less than 1 px apart";
    EXPECT_EQ(steep.b, 50);
    rt::Point at;
    ASSERT_TRUE(slope.crossPoint(steep, at));
    EXPECT_EQ(at, (rt::Point{50, 75}));
    EXPECT_FALSE(slope.crossPoint(hospital::vo::LineVo({0, 120}, {200, 20}), at)) << "parallel";
    EXPECT_FALSE(slope.crossPoint(hospital::vo::LineVo({300, 0}, {300, 300}), at)) << "beyond its ends";
    EXPECT_EQ(hospital::vo::LineVo::polyline({{0, 0}, {10, 0}, {20, 5}}).size(), 2u);
    // The box spans x 40 to 60 and straddles the wall at 50, yet is not handled: a vertical
    // segment gives no single height to stand on.
    EXPECT_FALSE(hospital::vo::DisableTrapezoid(steep).handleView({40, 0, 20, 10}));
}

// --- end to end, as the game screen drives a drag

TEST_F(FloorTest, ADragFromPressToHandledPlacesTheItemOnTheFloor) {
    testsupport::DragHarness harness(*stage, *floor);
    MoveChecks checks;
    auto item = itemAt(1000, 900);  // stage x 1000: the floor stands at the origin
    rt::InputInjector input(*stage);
    input.down(1000, 880);
    // The press alone moves the item out of the floor's layer, so during the drag it is positioned
    // in the drag layer.
    ASSERT_EQ(item->parent(), harness.dragLayer.get());
    EXPECT_TRUE(item->isDragged());
    input.move(1100, 500);
    input.move(1300, 650);
    // Checked before the release, so the two reports belong to the two moves and none to the
    // press.
    EXPECT_EQ(checks.views.size(), 2u);
    EXPECT_EQ(item->actions("DragMove"), 2);
    EXPECT_NEAR(item->x(), 1300, 1e-9);
    input.up(1300, 650);
    EXPECT_EQ(item->parent(), layer.get());
    // The order is part of the contract: "Handled" comes last, after the drop has found a place,
    // and the item's own reactions can rely on that.
    EXPECT_THAT(item->seen, ::testing::ElementsAre("SELECTED", "DragStart", "DragMove", "DragMove", "DragStop",
                                                   "Handled"));
    EXPECT_FALSE(item->isDragged());
    settle(*item, 600);
    rt::Rect r = rectOf(*item);
    EXPECT_NEAR(r.bottom(), 900, 1e-9);
    EXPECT_NEAR(r.x + r.width / 2, 1300, 1e-9);
    frames(6);
    EXPECT_NEAR(item->scaleX(), 1, 1e-9);
}

TEST_F(FloorTest, AHandBackIsPlacedAgainWithoutReturningToTheHolder) {
    testsupport::DragHarness harness(*stage, *floor);
    auto seat = std::make_shared<Table>(rt::Rect{-300, -300, 600, 400});
    // In floor coordinates the seat covers x 700 to 1300 and y 500 to 900. The occupant, moved
    // from 1000 to 1100, is still over it, so only the exclusion keeps the seat from taking it
    // back.
    seat->setPosition(600, 800);
    layer->addChild(seat);
    auto occupant = itemAt(1000, 700);
    occupant->moveByAndRelease({100, 0}, seat.get());
    settle(*occupant, 600);
    EXPECT_EQ(harness.dragDrops, 1);
    EXPECT_TRUE(seat->taken.empty()) << "the holder that let it go does not take it back";
    EXPECT_NEAR(rectOf(*occupant).bottom(), 900, 1e-9);
    EXPECT_EQ(occupant->actions("DragStop"), 1);
    EXPECT_EQ(occupant->actions("Handled"), 0);
}

}  // namespace
}  // namespace objects_test
