// The drag routing: into the drag layer raised above the finger, following
// its own finger, released to the panel or the place, hand-backs, and every
// drag ended at once.
#include <algorithm>

#include "game/events/DragEvent.h"
#include "game/ui/base/FoodItem.h"
#include "game/vo/Constant.h"
#include "gameapp_fixture.h"

namespace gameapp_test {
namespace {

using hospital::events::DragEvent;
using hospital::vo::Constant;

// Leaves out SELECTED, so that a test can compare the exact order of the drag actions without
// depending on when a selection is told.
std::vector<std::string> dragActions(const Thing& thing) {
    std::vector<std::string> out;
    for (const auto& a : thing.seen)
        if (a != "SELECTED") out.push_back(a);
    return out;
}

TEST_F(GameAppTest, TwoFingersDragTwoThingsEachRaisedAndFollowingItsOwnFinger) {
    auto first = thingAt(700, 700), second = thingAt(1200, 700);
    input.down(700, 650, 1);
    input.down(1200, 650, 2);
    // Must stop the test on failure, because the first record is read by index further down.
    ASSERT_EQ(game->dragedArr().size(), 2u);
    EXPECT_EQ(first->actions("DragStart"), 1);
    EXPECT_EQ(second->actions("DragStart"), 1) << "every drag is told, not only the first";
    EXPECT_EQ(first->parent(), game->dragLayer.get());
    EXPECT_EQ(game->dragLayer->getChildIndex(second.get()), 1) << "the later one on top";
    EXPECT_NEAR(onStage(*first).y, 700 - 30, 1e-9) << "raised by dragOffsetY at 144 DPI";
    // The thing stood at 700 and was raised by 30 to 670. touchedPoint keeps the 700, while
    // curPoint keeps the finger's place relative to the raised view: 650 - 670 = -20.
    const auto& record = *game->dragedArr()[0];
    EXPECT_NEAR(record.touchedPoint.y, 700, 1e-9) << "the drag layer place before the raise";
    EXPECT_NEAR(record.curPoint.y, 650 - 670, 1e-9) << "the finger's offset from the raised view";

    input.move(800, 600, 1);
    EXPECT_NEAR(onStage(*first).x, 800, 1e-9);
    // The stored offset is taken from the finger's new place: 600 - (-20) = 620. The raise is
    // therefore applied once, at the start, and not again on each move.
    EXPECT_NEAR(onStage(*first).y, 620, 1e-9);
    EXPECT_NEAR(onStage(*second).x, 1200, 1e-9) << "the other finger's thing stays";
    EXPECT_EQ(first->actions("DragMove"), 1);
    EXPECT_EQ(second->actions("DragMove"), 0);
    input.move(500, 500, 7);
    EXPECT_NEAR(onStage(*first).x, 800, 1e-9) << "a finger that holds nothing moves nothing";

    input.up(800, 600, 1);
    EXPECT_EQ(game->dragedArr().size(), 1u);
    EXPECT_EQ(dragActions(*first), (std::vector<std::string>{"DragStart", "DragMove", "DragStop", "Handled"}));
    // A release also changes the parent: the thing leaves the drag layer for the floor, which is
    // why places are compared on the stage and not in the parent's coordinates.
    EXPECT_NE(first->parent(), game->dragLayer.get()) << "the floor took it";
    EXPECT_TRUE(floor1().contains(first.get()));
    input.up(1200, 650, 2);
    EXPECT_TRUE(game->dragedArr().empty());
    EXPECT_TRUE(floor1().contains(second.get()));
}

TEST_F(GameAppTest, EndingEveryDragReleasesThemOldestFirstAndLaterFingersFindNothing) {
    auto first = thingAt(700, 700), second = thingAt(1200, 700);
    input.down(700, 650, 1);
    input.down(1200, 650, 2);
    std::vector<rt::DisplayObject*> handled;
    // ADDED is raised when a thing gets a new parent, so the order of these entries shows the
    // order of release. The event also bubbles up from a thing's own children, hence the target
    // check. The pointer is captured by value because the loop variable ends with each round.
    for (auto* t : {first.get(), second.get()})
        t->addEventListener(rt::Event::ADDED, [&handled, t](rt::Event& e) {
            if (e.target() == t) handled.push_back(t);
        });
    game->releaseAllDrag();
    EXPECT_TRUE(game->dragedArr().empty());
    // At least two, not exactly two, since a thing may be added more than once on its way to its
    // place. The front entry still tells who was released first.
    ASSERT_GE(handled.size(), 2u);
    EXPECT_EQ(handled.front(), first.get());
    for (auto* t : {first.get(), second.get()}) {
        auto* thing = static_cast<Thing*>(t);
        EXPECT_EQ(thing->actions("DragStop"), 1);
        EXPECT_EQ(thing->actions("Handled"), 1);
        EXPECT_FALSE(thing->isDragged());
    }
    rt::Point rest = onStage(*first);
    // Finger 1 is still down when the drags end. Its later move and release must find no record,
    // or the thing would jump and be told DragStop twice.
    input.move(300, 300, 1);
    input.up(300, 300, 1);
    EXPECT_EQ(onStage(*first).x, rest.x);
    EXPECT_EQ(first->actions("DragStop"), 1);
}

TEST_F(GameAppTest, ASecondStartForAThingAlreadyDraggedMakesNoSecondRecord) {
    auto thing = thingAt(700, 700);
    input.down(700, 650, 1);
    // Builds by hand the record that a second finger's press would bring and sends it through the
    // thing already held by finger 1. A second record would outlive finger 1's release and keep
    // holding the thing.
    auto again = std::make_shared<hospital::vo::TouchedPointItem>();
    again->view = thing;
    again->touchedId = 2;
    again->curPoint = {700, 650};
    DragEvent start(DragEvent::DRAG_START, nullptr, again);
    thing->dispatchEvent(start);
    ASSERT_EQ(game->dragedArr().size(), 1u);
    EXPECT_EQ(game->dragedArr()[0]->touchedId, 1);
    input.up(700, 650, 1);
    EXPECT_TRUE(game->dragedArr().empty()) << "no record is left holding it";
    EXPECT_EQ(thing->actions("DragStop"), 1);
    // Finger 2 never got a record, so lifting it adds no DragStop.
    input.up(700, 650, 2);
    EXPECT_EQ(thing->actions("DragStop"), 1);
}

TEST_F(GameAppTest, AHandBackIsPlacedAgainButIgnoredWhileAFingerHoldsTheThing) {
    auto thing = thingAt(100, 500);  // high above the floor line, clear of the reception counter
    // No finger holds the thing, so the hand-back is carried out: the thing is told DragStop and
    // the floor places it.
    thing->releaseSelf(nullptr);
    EXPECT_EQ(dragActions(*thing), (std::vector<std::string>{"DragStop"})) << "no Handled for a hand-back";
    frames(60);
    EXPECT_NEAR(onStage(*thing).y, onStage(floor1()).y + 980, 1) << "the floor let it fall onto its line";

    // Read after the fall, so that the press 40 px above this point meets the thing where it has
    // come to rest.
    rt::Point at = onStage(*thing);
    input.down(at.x, at.y - 40, 1);
    input.move(at.x + 200, at.y - 40, 1);
    thing->releaseSelf(nullptr);
    EXPECT_EQ(thing->parent(), game->dragLayer.get()) << "the finger keeps it";
    // Still the one DragStop from the first hand-back; the second call, made during a drag, adds
    // none.
    EXPECT_EQ(thing->actions("DragStop"), 1);
    input.move(at.x + 300, at.y - 40, 1);
    EXPECT_NEAR(onStage(*thing).x, at.x + 300, 1e-9);
    input.up(at.x + 300, at.y - 40, 1);
    // One DragStop came from the hand-back and one from this finger. Handled is counted once,
    // because it is told after a finger's release and not after a hand-back.
    EXPECT_EQ(thing->actions("DragStop"), 2);
    EXPECT_EQ(thing->actions("Handled"), 1);
}

TEST_F(GameAppTest, ACharacterLetGoOverTheOpenPanelGoesIntoItAndOverTheClosedOneToTheFloor) {
    auto person = thingAt(700, 700, Constant::TYPE_PERSON);
    auto item = thingAt(1000, 700);
    // -1 opens the panel and 1 closes it. Three drops cover the rule: a character with the panel
    // open, an item with it open, and a character with it closed. Only the first is taken.
    panel->move(-1);
    input.down(700, 650, 1);
    input.up(700, 650, 1);
    ASSERT_EQ(panel->taken.size(), 1u);
    EXPECT_EQ(person->parent(), panel.get()) << "not handed to the floor";
    EXPECT_EQ(person->actions("Handled"), 1);
    input.down(1000, 650, 1);
    input.up(1000, 650, 1);
    EXPECT_EQ(panel->taken.size(), 1u) << "only characters go into the panel";
    EXPECT_TRUE(floor1().contains(item.get()));

    panel->move(1);
    auto other = thingAt(1300, 700, Constant::TYPE_PERSON);
    input.down(1300, 650, 1);
    input.up(1300, 650, 1);
    EXPECT_TRUE(floor1().contains(other.get())) << "the closed panel takes nobody";
}

// Food that a mouth takes on the second move of its drag, as a character next to it would.
class Snack : public hospital::ui::base::FoodItem {
public:
    // The drawn square and areaRect are the same, with the origin at the middle of the bottom
    // edge. A press 30 px above the origin therefore hits the centre.
    Snack() {
        areaRect = rt::Rect{-30, -60, 60, 60};
        graphics().beginFill(0xff9f43);
        graphics().drawRect(-30, -60, 60, 60);
    }
    void doAction(const rt::RecordPtr& action) override {
        FoodItem::doAction(action);
        // A null action is noted as an empty kind and not dereferenced.
        std::string kind = action ? action->string("type") : "";
        seen.push_back(kind);
        // The counter rises on DragMove alone, as && skips it for other kinds. doEat() runs inside
        // the delivery of that move, so the drag is ended while the game screen is still passing
        // it on.
        if (kind == "DragMove" && ++moves == 2) doEat();
    }
    int moves = 0;
    std::vector<std::string> seen;
};

TEST_F(GameAppTest, FoodEatenWhileDraggedLeavesTheDragAtOnceAndGoesBackWhereItWasPickedUp) {
    auto snack = std::make_shared<Snack>();
    // Turned into the container's coordinates because the snack is added there. The same value
    // later proves that it came back to its starting x.
    rt::Point home = floor1().container->globalToLocal({800, 900});
    snack->setPosition(home.x, home.y);
    floor1().container->addChild(snack);
    input.down(800, 870, 1);
    input.move(850, 800, 1);
    ASSERT_EQ(game->dragedArr().size(), 1u);
    input.move(900, 700, 1);
    EXPECT_TRUE(game->dragedArr().empty()) << "eaten on this move";
    EXPECT_EQ(snack->parent(), floor1().container.get()) << "back at its birthplace";
    EXPECT_FALSE(snack->visible()) << "hidden until it drops in again";
    // The finger is still down, but its record went with the eaten food, so neither the move nor
    // the release may reach the snack.
    input.move(950, 650, 1);
    input.up(950, 650, 1);
    EXPECT_EQ(std::count(snack->seen.begin(), snack->seen.end(), "DragStop"), 0) << "lifting the finger does nothing";
    EXPECT_EQ(std::count(snack->seen.begin(), snack->seen.end(), "Handled"), 0);
    // Forty frames leave time for the snack to drop in again, after which it is visible and can be
    // eaten once more.
    frames(40);
    EXPECT_TRUE(snack->visible());
    EXPECT_FALSE(snack->isEated()) << "uneaten again";
    EXPECT_NEAR(snack->x(), home.x, 1e-9);
}

}  // namespace
}  // namespace gameapp_test
