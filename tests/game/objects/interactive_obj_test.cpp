// The draggable item: its own motion clock, the press and drag start, the
// actions, the valid rectangle, the return to the birthplace, the hand-back.
#include <gmock/gmock.h>

#include <cmath>

#include "game/MouseTouch.h"
#include "game/events/DragEvent.h"
#include "game/vo/Constant.h"
#include "objects_fixture.h"
#include "runtime/base/device.h"
#include "runtime/tween/tween.h"
#include "support/drag_harness.h"

namespace objects_test {
namespace {

using hospital::events::DragEvent;
using hospital::vo::Constant;

// The holder stands unmoved at the stage origin, so an item's position in it is also its position
// on the stage, and tests can press at the item's own coordinates.
class InteractiveObjTest : public ObjectsTest {
protected:
    InteractiveObjTest() { stage->addChild(holder); }
    std::shared_ptr<Box> box(double x = 0, double y = 0) {
        auto b = std::make_shared<Box>();
        b->setPosition(x, y);
        holder->addChild(b);
        return b;
    }
    std::shared_ptr<rt::Sprite> holder = std::make_shared<rt::Sprite>();
};

// --- the motion clock

TEST_F(InteractiveObjTest, AFallFromRestLandsAfterAbout447MsAndReboundsUntilSlowerThanAFiftiethPxPerMs) {
    auto item = box(0, 0);
    int completions = 0;
    // The x target equals the start, so the timing depends on the fall alone. 400 px in 447 ms
    // fits 0.004 px per ms squared: the root of 2 * 400 / 0.004 is 447, and 0.004 * 447 gives 1.79
    // px per ms.
    item->moveTo(0, 400, [&] { ++completions; });
    frame(1);  // the clock starts counting from the item's construction
    int firstLanding = 0, landings = 0;
    double landingSpeed = 0, lastY = item->y();
    // Steps of 1 ms make a change in y read directly as px per ms. The limit of 3000 keeps a
    // motion that never settles from hanging the test.
    for (int ms = 2; ms < 3000 && !item->propsVo.empty(); ++ms) {
        double before = item->y();
        frame(1);
        // A landing is a frame that ends exactly on the target after starting elsewhere; resting
        // there does not count again.
        if (item->y() == 400 && before != 400) {
            ++landings;
            if (!firstLanding) {
                firstLanding = ms;
                // Takes the step of the frame before the landing, since the landing frame is cut
                // off at the target and would read too slow.
                landingSpeed = before - lastY;
            }
        }
        lastY = before;
    }
    EXPECT_NEAR(firstLanding, 447, 2);
    EXPECT_NEAR(landingSpeed, 1.79, 0.02) << "under the 4 px/ms cap";
    EXPECT_EQ(landings, 6) << "1.79 -> 0.89, 0.45, 0.22, 0.11, 0.056 rebound, 0.028 ends";
    // The list of motions can be empty before the completion has run, so one more frame is allowed
    // for it.
    frame(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(item->y(), 400);
}

// Falls of several lengths leave different speeds behind, and a following move of no distance must
// still end within three frames instead of bouncing on.
TEST_F(InteractiveObjTest, AtTwentyFourFramesASettledMoveEndsWhateverSpeedItStartsWith) {
    // Rebounds that the next frame's gravity takes back would otherwise circle 0.055 px/ms for ever.
    for (double distance : {0.0, 1.0, 7.0, 40.0, 123.0, 400.0}) {
        SCOPED_TRACE(distance);
        auto item = box(0, 0);
        int done = 0;
        item->moveBy(0, distance);
        settle(*item);
        item->moveBy(0, 0, [&] { ++done; });  // starts with what the fall left of its speed
        frames(3);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(item->y(), distance);
    }
}

TEST_F(InteractiveObjTest, TheCompletionWaitsForTheSlideAndRunsOnce) {
    auto item = box(0, 0);
    int completions = 0;
    // The fall and the slide are separate motions with one completion between them, which must
    // wait for the slower one.
    item->moveTo(600, 10, [&] { ++completions; });
    // Ten frames are about 410 ms: a 10 px fall needs some 70 ms, but at 1 px per ms the slide has
    // only come about 410 of its 600 px.
    frames(10);  // the 10 px fall has ended long before the 600 px slide
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(item->y(), 10);
    settle(*item);
    EXPECT_EQ(item->x(), 600);
    EXPECT_EQ(completions, 1);
    // More frames after the end would show a completion that was called again.
    frames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(InteractiveObjTest, MovesTheyQueueAndTheirEdgeCases) {
    auto item = box(100, 100);
    // Each moveTo() adds one motion for x and one for y, so two calls leave four waiting.
    item->moveTo(200, 300);
    item->moveTo(150, 300);
    EXPECT_EQ(item->propsVo.size(), 4u) << "pending motions are not replaced";

    auto still = box(50, 50);
    int done = 0;
    still->moveBy(0, 0, [&] { ++done; });
    frames(2);
    EXPECT_EQ(done, 1) << "moveBy(0, 0) ends within a frame or two";
    EXPECT_EQ(still->x(), 50);
    EXPECT_NEAR(still->y(), 50, 0.5);

    // Ordinary gravity pulls down, so a target higher up cannot be reached by falling; the item is
    // put there at once instead of rising.
    auto up = box(0, 500);
    up->moveTo(0, 200);
    frame();
    EXPECT_EQ(up->y(), 200) << "a target above a falling item is reached in the first frame";
}

TEST_F(InteractiveObjTest, ARisingBubbleReachesItsTargetReboundsDownAndSettles) {
    auto bubble = box(0, 800);
    // Negative gravity turns the fall upward, so a target above the item is now reached by motion
    // and not by a jump.
    bubble->gravity = -1;
    bubble->moveTo(0, 100);
    bool wentBelowTarget = false;
    for (int i = 0; i < 200 && !bubble->propsVo.empty(); ++i) {
        frame();
        wentBelowTarget = wentBelowTarget || bubble->y() > 100;
    }
    EXPECT_TRUE(bubble->propsVo.empty());
    EXPECT_EQ(bubble->y(), 100);
    EXPECT_TRUE(wentBelowTarget) << "a rebound downward at half speed";
}

TEST_F(InteractiveObjTest, TheOwnClockRunsOffTheStageAndWhileTheFrameClockIsPaused) {
    auto loose = std::make_shared<Box>();  // never on the stage
    auto item = box(0, 0);
    // Stops the shared frame clock; both items must still move, which shows that their motion does
    // not depend on it or, for the loose one, on being on the stage.
    hospital::core::Ticker::getInstance().setPaused(true);
    loose->moveTo(0, 100);
    item->moveTo(30, 0);
    frames(40);
    EXPECT_EQ(loose->y(), 100);
    EXPECT_EQ(item->x(), 30);
}

TEST_F(InteractiveObjTest, ACompletionQueuedInsideACompletionIsKept) {
    auto item = box(0, 0);
    int second = 0;
    // The inner move stores its own completion while the outer one is still running. Clearing the
    // stored callback after the call would wipe out the new one.
    item->moveBy(0, 0, [&] { item->moveBy(20, 0, [&] { ++second; }); });
    settle(*item);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(item->x(), 20);
}

TEST_F(InteractiveObjTest, ACompletionWhoseOwnerIsGoneIsDropped) {
    auto item = box(0, 0);
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    // The last argument ties the callback to an owner without keeping it alive, so that a callback
    // cannot run after the object it works on has gone.
    item->moveBy(10, 0, [&] { ++calls; }, owner);
    // Drops the only reference while the move is under way; the slide still finishes but the
    // callback is skipped.
    owner.reset();
    settle(*item);
    EXPECT_EQ(calls, 0);
}

// --- press and actions

TEST_F(InteractiveObjTest, APressStopsTheEventAndRaisesDragStartAfterSelected) {
    auto item = box(300, 400);
    // Gives the item motions to lose, so that the empty list checked below proves the press
    // cleared them.
    item->moveTo(900, 900);
    int reachedHolder = 0;
    // The holder is the item's parent, so a press that was not stopped at the item would bubble up
    // to it.
    holder->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) { ++reachedHolder; });
    hospital::vo::TouchedPointItemPtr started;
    std::vector<std::string> seenAtStart;
    stage->addEventListener(DragEvent::DRAG_START, [&](rt::Event& e) {
        auto& drag = static_cast<DragEvent&>(e);
        started = drag.touchedPointItem();
        // Copied at the moment of the event, because later actions would hide whether SELECTED
        // came before the drag start.
        seenAtStart = item->seen;
        // A press picks the item up from where it stands, so no earlier handler is named.
        EXPECT_EQ(drag.lastHandler(), nullptr);
    });
    rt::InputInjector(*stage).down(310, 380);
    ASSERT_TRUE(started);
    EXPECT_EQ(reachedHolder, 0);
    EXPECT_EQ(started->view, item);
    EXPECT_EQ(started->touchedId, Constant::DEFAULT_TOUCHED_ID);
    EXPECT_EQ(started->curPoint, (rt::Point{310, 380}));
    EXPECT_EQ(started->touchedPoint, (rt::Point{310, 380})) << "the holder sits at the stage origin";
    EXPECT_THAT(seenAtStart, ::testing::ElementsAre("SELECTED"));
    EXPECT_TRUE(item->propsVo.empty());
    ASSERT_TRUE(item->bornInfo);
    EXPECT_EQ(item->bornInfo->x, 300);
    EXPECT_EQ(item->bornInfo->parent.lock(), holder);
    EXPECT_FALSE(fakeAudio().events().empty()) << "the click";
    // Six frames are about 246 ms, enough for the scale tween started by SELECTED to reach 1.2.
    frames(6);
    EXPECT_NEAR(item->scaleX(), 1.2, 1e-9);
}

TEST_F(InteractiveObjTest, TheBirthplaceIsTheFirstPressOnly) {
    auto item = box(300, 400);
    rt::InputInjector input(*stage);
    input.down(300, 390);
    input.up(300, 390);
    // Moves the item between two presses, so that a second press which overwrote the birthplace
    // would store 800 and 500.
    item->setPosition(800, 500);
    input.down(800, 490);
    EXPECT_EQ(item->bornInfo->x, 300);
    EXPECT_EQ(item->bornInfo->y, 400);
}

TEST_F(InteractiveObjTest, StopAndReleaseClearMotionsAndScaleBackToOne) {
    for (const char* kind : {"DragStop", "RELEASED"}) {
        SCOPED_TRACE(kind);
        auto item = box(0, 0);
        // Grows the item first; without it a scale of 1 at the end would prove nothing.
        item->doAction(InteractiveObj::action("SELECTED"));
        frames(6);
        // Queues slides and a turn, so both kinds of motion have to be dropped by the action.
        item->moveTo(100, 100);
        item->rotateTo(90);
        item->doAction(InteractiveObj::action(kind));
        EXPECT_TRUE(item->propsVo.empty());
        frames(6);
        EXPECT_NEAR(item->scaleX(), 1, 1e-9);
    }
}

TEST_F(InteractiveObjTest, InHandKeepsALittleItemsScaleAndShrinksALargeOne) {
    // The item is measured without its scale and its longer side may be at most 50. 100 / 1.2 is
    // 83.3, so the scale becomes 50 / 83.3 = 0.6; 200 at scale 1 gives 50 / 200 = 0.25; 33 x 25
    // fits and keeps 1.2.
    struct Case {
        double w, h, scale, expected;
    } cases[] = {
        {40, 30, 1.2, 1.2},             // 33 x 25 at its scale: fits
        {100, 50, 1.2, 50 / (100 / 1.2)},  // 83 wide at its scale
        {50, 200, 1, 0.25},
    };
    for (const Case& c : cases) {
        auto item = std::make_shared<Box>(c.w, c.h);
        holder->addChild(item);
        item->setScale(c.scale);
        item->doAction(InteractiveObj::action("inHand"));
        EXPECT_NEAR(item->scaleX(), c.expected, 1e-9) << c.w << "x" << c.h;
        EXPECT_EQ(item->scaleX(), item->scaleY());
    }
}

// After destroy() a press raises no drag, yet a move that is asked for still runs to its end.
TEST_F(InteractiveObjTest, DestroyEndsThePressButNotTheMotion) {
    auto item = box(300, 400);
    item->destroy();
    int starts = 0;
    stage->addEventListener(DragEvent::DRAG_START, [&](rt::Event&) { ++starts; });
    rt::InputInjector(*stage).down(300, 390);
    EXPECT_EQ(starts, 0);
    item->moveBy(10, 0);
    settle(*item);
    EXPECT_EQ(item->x(), 310);
}

TEST_F(InteractiveObjTest, ASecondFingerOnAHeldItemStartsNoSecondDrag) {
    rt::DeviceInfo saved = rt::device();
    rt::device().touchSupported = true;
    rt::device().os = "Android 13";
    // Runs before the item is made, so that the item registers its press under the touch names.
    hospital::MouseTouch::init(*stage);
    {
        auto floor = makeFloor();
        testsupport::DragHarness harness(*stage, *floor);
        auto item = std::make_shared<Box>(100, 100);
        // These are floor coordinates: x 500 here is pressed at 900 on the stage, and y 550 lies
        // halfway up the 100 px box.
        item->setPosition(500, 600);
        floor->childContainer->addChild(item);  // made after init: touch names
        rt::InputInjector input(*stage);
        input.down(900, 550, 1);
        // The second finger comes down while the first still holds the item, so it must start
        // neither a drag nor a second SELECTED.
        input.down(910, 560, 2);
        EXPECT_EQ(harness.dragStarts, 1);
        EXPECT_EQ(item->actions("SELECTED"), 1);
        // Both fingers are lifted before the item is checked as free, so nothing is left holding
        // it for the third press.
        input.up(900, 550, 1);
        input.up(910, 560, 2);
        EXPECT_FALSE(item->isDragged());
        input.down(900, 550, 3);
        EXPECT_EQ(harness.dragStarts, 2) << "once let go, it can be picked up again";
        input.up(900, 550, 3);
    }
    // Reached only after the inner block has destroyed the floor, harness and item. The device is
    // restored before init(), which reads it.
    rt::device() = saved;
    hospital::MouseTouch::init(*stage);
}

TEST_F(InteractiveObjTest, ACopyOfADragEventKeepsItsFieldsAndFlags) {
    auto seat = std::make_shared<Table>();
    holder->addChild(seat);
    auto record = std::make_shared<hospital::vo::TouchedPointItem>();
    // The two flags differ on purpose, so a copy that swapped them or fell back to one value would
    // be noticed.
    DragEvent drop(DragEvent::DRAG_DROP, seat.get(), record, false, true);
    std::unique_ptr<rt::Event> copy = drop.clone();
    // The cast succeeds only if the copy is a DragEvent and not a plain base event that lost the
    // extra fields.
    auto* same = dynamic_cast<DragEvent*>(copy.get());
    ASSERT_TRUE(same);
    EXPECT_EQ(same->type(), "drag_drop");
    EXPECT_EQ(same->lastHandler(), seat.get());
    EXPECT_EQ(same->touchedPointItem(), record);
    EXPECT_FALSE(same->bubbles());
    EXPECT_TRUE(same->cancelable());
    EXPECT_THAT(same->toString(), ::testing::StartsWith("[DragEvent type=\"drag_drop\" bubbles=false cancelable=true"));
}

TEST_F(InteractiveObjTest, ATurnTakesTheShorterWayAtHalfADegreePerMs) {
    auto item = box(0, 0);
    item->setRotation(170);
    // From 170 to -170 is 340 degrees one way but 20 the other, through 180. At half a degree per
    // ms that takes 40 ms.
    item->rotateTo(-170);
    frame(10);
    EXPECT_NEAR(item->rotation(), 175, 1e-9);
    // Twenty more ms add 10 degrees to 175; the result, 185, is read back as -175.
    frames(2, 10);
    EXPECT_NEAR(item->rotation(), -175, 1e-9) << "through 180";
    frame(10);
    EXPECT_NEAR(item->rotation(), -170, 1e-9);
    EXPECT_TRUE(item->propsVo.empty());
}

TEST_F(InteractiveObjTest, InViewMeansOnTheStageAndMeetingTheScreen) {
    auto seen = box(500, 500);
    auto beyond = box(2500, 500);
    auto loose = std::make_shared<Box>();
    EXPECT_TRUE(seen->isInView());
    EXPECT_FALSE(beyond->isInView());
    EXPECT_FALSE(loose->isInView());
    // Shifting the parent brings the item from 2500 to 500 on the stage, so the check follows the
    // whole chain of parents and not the item's own x.
    holder->setX(-2000);
    EXPECT_TRUE(beyond->isInView());
}

// No stop action reaches the item here, so its held state has to end with its leaving the drag
// layer.
TEST_F(InteractiveObjTest, AnItemTakenOutOfTheDragLayerWithoutAStopCanBePickedUpAgain) {
    auto floor = makeFloor();
    testsupport::DragHarness harness(*stage, *floor);
    auto item = std::make_shared<Box>(100, 100);
    item->setPosition(500, 600);
    floor->childContainer->addChild(item);
    rt::InputInjector input(*stage);
    input.down(900, 550);
    ASSERT_TRUE(item->isDragged());
    harness.drags.clear();  // the drag is dropped without "DragStop" (the item was eaten, say)
    floor->childContainer->addChild(item);
    EXPECT_FALSE(item->isDragged());
    // Adds the floor's 400 px offset to get stage coordinates; 50 px above the bottom is inside
    // the 100 px box.
    input.down(item->x() + 400, item->y() - 50);
    EXPECT_EQ(harness.dragStarts, 2);
}

// --- valid rectangle

TEST_F(InteractiveObjTest, TheValidRectangleIsTheUnscaledFootprintInTheTargetsSpace) {
    // Plain: 500 + 100 - 10 = 590 and 100 + 50 - 20 = 130. Mirrored: the item covers 90 to 120 in
    // the container, which becomes 500 - 120 = 380 to 410. Scaled by 2: 500 + 2 * 90 = 680 and 100
    // + 2 * 30 = 160, with the size doubled.
    struct Case {
        const char* name;
        double scaleX, scaleY;
        rt::Rect expected;  // on the stage; the container stands at (500, 100)
    } cases[] = {
        {"plain", 1, 1, {590, 130, 30, 40}},
        {"mirrored", -1, 1, {380, 130, 30, 40}},
        {"scaled", 2, 2, {680, 160, 60, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto container = std::make_shared<rt::Sprite>();
        container->setPosition(500, 100);
        container->setScaleX(c.scaleX);
        container->setScaleY(c.scaleY);
        stage->addChild(container);
        auto item = std::make_shared<InteractiveObj>();
        item->areaRect = rt::Rect{-10, -20, 30, 40};
        item->setPosition(100, 50);
        item->setScale(1.7);  // its own scale and turn play no part
        item->setRotation(30);
        container->addChild(item);
        rt::Rect r = item->getValidRect(*stage);
        EXPECT_NEAR(r.x, c.expected.x, 1e-9);
        EXPECT_NEAR(r.y, c.expected.y, 1e-9);
        EXPECT_NEAR(r.width, c.expected.width, 1e-9);
        EXPECT_NEAR(r.height, c.expected.height, 1e-9);
    }
}

TEST_F(InteractiveObjTest, WithoutAnAreaTheDrawnBoundsCount) {
    // No areaRect is set, so the drawing at (-5, -10) counts: from (40, 60) it starts at 35 and
    // 50.
    auto item = std::make_shared<InteractiveObj>();
    item->graphics().beginFill(0);
    item->graphics().drawRect(-5, -10, 20, 10);
    item->setPosition(40, 60);
    holder->addChild(item);
    EXPECT_EQ(item->getValidRect(*holder), (rt::Rect{35, 50, 20, 10}));
}

// --- birthplace

TEST_F(InteractiveObjTest, RebornWaitsASecondOfFrameClockTimeHiddenThenDropsInFrom100PxAbove) {
    auto item = box(300, 400);
    rt::InputInjector(*stage).down(300, 390);  // the birthplace, and scale tweens to 1.2
    // Another parent, position and turn give reborn() something to undo; all of it is put back at
    // once, while the item stays hidden.
    auto elsewhere = std::make_shared<rt::Sprite>();
    stage->addChild(elsewhere);
    item->setPosition(900, 100);
    item->setRotation(40);
    elsewhere->addChild(item);
    item->moveByAndRelease({500, 0}, nullptr);  // a move under way does not carry it off its birthplace
    int drops = 0;
    stage->addEventListener(DragEvent::DRAG_DROP, [&](rt::Event&) { ++drops; });
    rt::TraceCapture trace;
    item->reborn();
    EXPECT_EQ(item->parent(), holder.get());
    EXPECT_FALSE(item->visible());
    EXPECT_EQ(item->x(), 300);
    EXPECT_EQ(item->y(), 400);
    EXPECT_EQ(item->rotation(), 0);
    EXPECT_EQ(item->scaleX(), 1);
    EXPECT_THAT(trace.lines(), ::testing::Contains(::testing::HasSubstr("reborn 300 400")));

    hospital::core::Ticker::getInstance().setPaused(true);
    // Some 1970 ms pass, well over the one second wait, but with the frame clock paused none of it
    // counts.
    frames(48);
    EXPECT_FALSE(item->visible()) << "the wait counts frame-clock time only";
    hospital::core::Ticker::getInstance().setPaused(false);
    frames(24);  // 984 ms
    EXPECT_FALSE(item->visible());
    // The 25th counted frame brings the total to 1025 ms, which passes the second.
    frame();
    ASSERT_TRUE(item->visible());
    // The drop starts at 400 - 100 = 300, and one frame of fall from rest is only a few pixels.
    EXPECT_LT(item->y(), 310) << "dropping in from 300";
    EXPECT_EQ(item->scaleX(), 1) << "the press's scale tween does not bring it back at 1.2";
    settle(*item);
    EXPECT_EQ(item->x(), 300);
    EXPECT_EQ(item->y(), 400);
    EXPECT_EQ(item->scaleX(), 1);
    // Neither the return nor the hand-back that was under way before it may raise a drop.
    EXPECT_EQ(drops, 0);
}

TEST_F(InteractiveObjTest, RebornTwiceInOneWaitRestartsTheWait) {
    auto item = box(300, 400);
    // Notes the birthplace directly, without a press and the scale tween that comes with it.
    item->createBornInfo();
    item->reborn();
    frames(20);
    // Comes after about 820 ms. Another 820 ms would end the first wait but not the new one, which
    // needs the five further frames to reach 1025 ms.
    item->reborn();
    frames(20);
    EXPECT_FALSE(item->visible()) << "restarted from 0";
    frames(5);
    EXPECT_TRUE(item->visible());
    frames(40);
    EXPECT_EQ(item->y(), 400) << "one subscription: it came back once";
}

// With nowhere to go back to, the item must be left as it is: hiding it would lose it, since no
// return would follow.
TEST_F(InteractiveObjTest, RebornWithoutABirthplaceOnlyTraces) {
    auto item = box(120, 130);
    rt::TraceCapture trace;
    item->reborn();
    EXPECT_THAT(trace.lines(), ::testing::ElementsAre(::testing::HasSubstr("Error 没有初始信息")));
    EXPECT_EQ(item->x(), 120);
    EXPECT_TRUE(item->visible());
}

// --- hand-back

TEST_F(InteractiveObjTest, AHandBackMovesAsideThenRaisesDragDropNamingTheHolder) {
    auto item = box(100, 500);
    auto seat = std::make_shared<Table>();
    holder->addChild(seat);
    IDropHandler* named = nullptr;
    hospital::vo::TouchedPointItemPtr record;
    int drops = 0;
    stage->addEventListener(DragEvent::DRAG_DROP, [&](rt::Event& e) {
        auto& drop = static_cast<DragEvent&>(e);
        ++drops;
        named = drop.lastHandler();
        record = drop.touchedPointItem();
    });
    item->moveToAndRelease({100, 500}, nullptr);  // replaced below: the first completion goes
    // Replaces the completion of the line before, so only one drop is raised. It names the seat,
    // and the item ends at 100 + 60 = 160.
    item->moveByAndRelease({60, 0}, seat.get());
    settle(*item);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(named, seat.get());
    EXPECT_EQ(item->x(), 160);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->view, item);
    EXPECT_EQ(record->touchedId, Constant::DEFAULT_TOUCHED_ID);
}

TEST_F(InteractiveObjTest, APressDuringAHandBackCancelsItsDragDrop) {
    // A real press and the bare DragStart action must both cancel the drop that was waiting for
    // the slide to end.
    for (const char* how : {"press", "DragStart"}) {
        SCOPED_TRACE(how);
        auto item = box(100, 500);
        int drops = 0;
        // Kept in a variable so that this very listener can be removed at the end of the pass; it
        // refers to the local counter, which does not outlive the pass.
        auto listener = rt::EventListener([&](rt::Event&) { ++drops; });
        stage->addEventListener(DragEvent::DRAG_DROP, listener);
        item->moveByAndRelease({300, 0}, nullptr);
        // Three frames are about 123 ms of a 300 ms slide, so the hand-back is interrupted on its
        // way.
        frames(3);
        if (std::string(how) == "press") rt::InputInjector(*stage).down(item->x(), 490);
        else item->doAction(InteractiveObj::action("DragStart"));
        // About 820 ms, longer than the rest of the slide would have taken, so a drop that was not
        // cancelled would have been raised by now.
        frames(20);
        EXPECT_EQ(drops, 0);
        stage->removeEventListener(DragEvent::DRAG_DROP, listener);
        rt::InputInjector(*stage).up(item->x(), 490);
        item->removeFromParent();
    }
}

TEST_F(InteractiveObjTest, AHolderGoneBeforeTheHandBackEndsNamesNoLastHandler) {
    auto item = box(100, 500);
    auto seat = std::make_shared<Table>();
    holder->addChild(seat);
    bool dropped = false;
    // Starts as a value that is not null and is only compared, so a null at the end must have come
    // from the event.
    IDropHandler* named = reinterpret_cast<IDropHandler*>(1);
    stage->addEventListener(DragEvent::DRAG_DROP, [&](rt::Event& e) {
        dropped = true;
        named = static_cast<DragEvent&>(e).lastHandler();
    });
    item->moveByAndRelease({40, 0}, seat.get());
    // The holder and the local pointer own the seat; letting go of both destroys it while the
    // slide is still running.
    seat->removeFromParent();
    seat.reset();
    settle(*item);
    // The item still has to be dropped somewhere, so the event is raised without the seat and not
    // withheld.
    EXPECT_TRUE(dropped);
    EXPECT_EQ(named, nullptr);
}

}  // namespace
}  // namespace objects_test
