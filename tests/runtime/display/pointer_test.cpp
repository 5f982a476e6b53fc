/*
 * Checks how mouse and finger input finds its target and which events come out of it. Some tests
 * ask the router directly which node lies under a point; the others feed presses, moves and
 * releases through an injector and compare the logged events. The log is mostly filled by
 * listeners on the stage, reached by bubbling, so its order is the order in which events were
 * sent. Input given to the stage itself is queued instead, and is handled by the next frame or by
 * a deactivation. A press has to be followed by its release or a cancel, because clicks, taps and
 * the primary finger depend on what is still down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/bitmap.h"
#include "runtime/display/stage.h"

namespace {

using rt::MouseEvent;
using rt::Sprite;
using rt::TouchEvent;

// Drawn from 0,0 in its own space, so a local coordinate is the stage coordinate minus the
// position, as long as no parent adds an offset.
std::shared_ptr<Sprite> square(const std::string& name, double x, double y, double size) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setPosition(x, y);
    s->graphics().beginFill(0x3366FF);
    s->graphics().drawRect(0, 0, size, size);
    return s;
}

class Pointer : public ::testing::Test {
protected:
    // Asks the router without sending an event, so it changes no press or over state. A dash
    // stands for no target.
    std::string targetAt(double x, double y) {
        rt::InteractiveObject* t = rt::PointerRouter::targetAt(*stage, {x, y});
        return t ? t->name() : "-";
    }
    // Logs "node:type" of every (bubbling) pointer event reaching the stage.
    void logAll(std::initializer_list<const char*> types) {
        for (const char* type : types)
            stage->addEventListener(type, [this](rt::Event& e) {
                log.push_back(e.targetAs<rt::DisplayObject>()->name() + ":" + e.type());
            });
    }

    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(400, 300);
    // Built from the stage, so it must stay declared after it: members are initialised in the
    // order of declaration.
    rt::InputInjector input{*stage};
    std::vector<std::string> log;
};

TEST_F(Pointer, TopMostNodeThatTakesInputIsHit) {
    auto back = stage->addChild(square("back", 0, 0, 100));
    auto front = stage->addChild(square("front", 50, 50, 100));
    auto group = stage->addChild(square("group", 200, 0, 10));
    auto member = group->addChild(square("member", 20, 0, 30));
    auto deco = std::make_shared<rt::Shape>();  // takes no input itself: counts as its parent
    deco->graphics().beginFill(0);
    deco->graphics().drawRect(0, 40, 10, 10);
    group->addChild(deco);
    auto ghost = stage->addChild(square("ghost", 300, 0, 50));
    // A node with its mouse input switched off lets the point through to what lies beneath, here
    // the square put at the bottom of the stage with the same area.
    ghost->setMouseEnabled(false);
    auto hidden = stage->addChild(square("hidden", 0, 200, 50));
    hidden->setVisible(false);
    auto under = stage->addChildAt(square("under", 300, 0, 50), 0);
    auto transparent = stage->addChild(std::make_shared<Sprite>());
    transparent->setName("transparent");
    // The bitmap has a size but no opaque pixel, and a hit there must find nothing.
    transparent->addChild(std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(50, 50, 0x00000000)));
    transparent->setPosition(0, 250);

    struct Case {
        double x, y;
        const char* expected;
    };
    // At 212,5 the point is in the gap between the group's own square, which ends at 210, and its
    // member, which starts at 220. It is within the group's bounds but on nothing painted.
    for (Case c : {Case{10, 10, "back"}, Case{60, 60, "front"}, Case{205, 5, "group"}, Case{225, 5, "member"},
                   Case{205, 45, "group"}, Case{212, 5, "-"}, Case{310, 10, "under"}, Case{10, 210, "-"},
                   Case{10, 260, "-"}, Case{390, 290, "-"}}) {
        EXPECT_EQ(targetAt(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
    // With its children switched off, the group answers for them: a point on the member now gives
    // the group. Switching the group off as well leaves nothing to hit.
    group->setMouseChildren(false);
    EXPECT_EQ(targetAt(225, 5), "group");
    group->setMouseEnabled(false);
    EXPECT_EQ(targetAt(225, 5), "-");
}

TEST_F(Pointer, HitsThroughTransformsHitAreaAndMask) {
    auto turned = stage->addChild(square("turned", 100, 100, 20));
    turned->setRotation(45);
    turned->setScale(2);
    // Scaled, the square has sides of 40, and turned by 45 degrees about its corner at 100,100 it
    // reaches about 56 straight down. The point 120,110 lies above its right-hand edge.
    EXPECT_EQ(targetAt(100, 130), "turned");  // the square's diagonal points down
    EXPECT_EQ(targetAt(120, 110), "-");

    auto button = stage->addChild(square("button", 0, 0, 10));
    auto area = button->addChild(square("area", 0, 0, 40));
    // A hit area works by its shape alone, so being hidden and taking no input does not matter. It
    // widens the button from its painted 10 to 40.
    area->setVisible(false);
    area->setMouseEnabled(false);
    button->setHitArea(area);
    EXPECT_EQ(targetAt(30, 30), "button");
    EXPECT_EQ(targetAt(45, 45), "-");

    auto masked = stage->addChild(square("masked", 300, 200, 50));
    auto window = stage->addChild(square("window", 300, 200, 10));
    // The window lies above the masked square and would take input itself, but as a mask it does
    // not. A point in it goes to the masked square, and points outside it miss.
    masked->setMask(window);
    EXPECT_EQ(targetAt(305, 205), "masked");
    EXPECT_EQ(targetAt(330, 230), "-");
}

TEST_F(Pointer, AHitAreaBoundsTheSpriteAndItsChildrenAndIsNeverATarget) {
    auto button = stage->addChild(square("button", 0, 0, 100));
    // The icon covers 60 to 140 on both axes and the area ends at 100. A point at 70 reaches the
    // icon, while 120 is on the icon but outside the area and hits nothing.
    auto icon = button->addChild(square("icon", 60, 60, 80));  // sticks out of the area
    auto area = button->addChild(square("area", 0, 0, 100));   // visible and taking input, as drawn art may be
    button->setHitArea(area);
    struct Case {
        double x, y;
        const char* expected;
    };
    for (Case c : {Case{10, 10, "button"}, Case{70, 70, "icon"}, Case{120, 120, "-"}, Case{50, 50, "button"}})
        EXPECT_EQ(targetAt(c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_FALSE(button->hitTestPoint(120, 120, true));
    auto other = stage->addChild(square("other", 0, 0, 10));
    // An area serves one sprite at a time. Handing it over clears it on the button, so the icon is
    // no longer cut off and can be hit at 120.
    other->setHitArea(area);  // the area leaves the button
    EXPECT_EQ(button->hitArea(), nullptr);
    EXPECT_EQ(targetAt(120, 120), "icon");
}

TEST_F(Pointer, TheMouseAndEachFingerKeepTheirOwnPressAndOver) {
    auto a = stage->addChild(square("a", 0, 0, 50));
    auto b = stage->addChild(square("b", 100, 0, 50));
    stage->input().setTouchEvents(true);
    logAll({MouseEvent::CLICK, TouchEvent::TOUCH_TAP, MouseEvent::MOUSE_OUT});
    input.down(10, 10);        // the mouse on a
    input.down(110, 10, 0);    // a finger on b, the primary: also mouse events
    input.down(120, 10, 1);    // a second finger on b
    // The mouse is released after two fingers went down on another square. It still clicks on a,
    // because its press is kept apart from theirs.
    input.up(10, 10);          // the mouse: its own press
    input.up(110, 10, 0);
    // The second finger gives a tap but no click, as just the primary one is mirrored as the
    // mouse.
    input.up(120, 10, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:click", "b:touchTap", "b:click", "b:touchTap"}))
        << "no click lost, and the mouse stays over a while a finger is on b";
}

TEST_F(Pointer, DeactivationCancelsEveryPressWithoutAClick) {
    auto a = stage->addChild(square("a", 0, 0, 50));
    auto b = stage->addChild(square("b", 100, 0, 50));
    stage->input().setTouchEvents(true);
    logAll({MouseEvent::MOUSE_UP, MouseEvent::CLICK, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP});
    input.down(10, 10);
    input.down(110, 10, 2);
    stage->pointer({rt::PointerInput::Phase::Move, 120, 20, 2});  // queued: routed before the cancel
    // Pressed pointers are released, so both objects see an end to their press, but no click or
    // tap follows. The primary finger gives a touch end and then a mouse up.
    stage->activation(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a:mouseUp", "b:touchEnd", "b:mouseUp"}));
    log.clear();
    stage->activation(true);
    // The press was already cancelled, so this gives a lone mouse up and no click.
    input.up(10, 10);  // a release after the return ends nothing more
    input.tap(10, 10);
    // Finger 2 can be primary again only because the cancel forgot it; otherwise the mouse events
    // for b would be missing from the log.
    input.tap(110, 10, 2);  // the finger is new: the primary again
    EXPECT_EQ(log, (std::vector<std::string>{"a:mouseUp", "a:mouseUp", "a:click", "b:touchEnd", "b:touchTap",
                                             "b:mouseUp", "b:click"}));
}

TEST_F(Pointer, DownMoveUpClickAndStageFallback) {
    auto a = stage->addChild(square("a", 0, 0, 50));
    auto b = stage->addChild(square("b", 100, 0, 50));
    logAll({MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    double localX = -1;
    a->addEventListener(MouseEvent::MOUSE_DOWN, [&](rt::Event& e) { localX = static_cast<MouseEvent&>(e).localX(); });

    input.tap(10, 10);
    input.down(10, 10);
    input.move(110, 10);  // no capture: the move goes to b
    input.up(110, 10);    // released on another object: no click
    input.down(200, 200);
    // The press began on empty stage, so the stage is its target. The release outside still
    // reaches the stage, which keeps a press from hanging, but it makes no click.
    input.up(-50, -50);  // released outside the window
    EXPECT_EQ(log, (std::vector<std::string>{"a:mouseDown", "a:mouseUp", "a:click", "a:mouseDown", "b:mouseMove",
                                             "b:mouseUp", "stage:mouseDown", "stage:mouseUp"}));
    // The square sits at 0,0, so the local x equals the stage x of 10.
    EXPECT_DOUBLE_EQ(localX, 10);
}

TEST_F(Pointer, OverOutAndRollEvents) {
    auto outer = stage->addChild(square("outer", 0, 0, 100));
    auto inner = outer->addChild(square("inner", 10, 10, 20));
    auto other = stage->addChild(square("other", 200, 0, 50));
    logAll({MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT});
    // Roll events are listened for on each node, since they do not bubble to the stage: a roll
    // over inner leaves no second entry from outer.
    for (Sprite* node : {outer.get(), inner.get(), other.get()})  // a listener holding its node would leak it
        for (const char* type : {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
            node->addEventListener(type, [this, node](rt::Event& e) { log.push_back(node->name() + ":" + e.type()); });

    input.move(50, 50);   // onto outer
    // The target changes from outer to inner, so outer gets a mouse out, but no roll out because
    // the pointer is still within its subtree.
    input.move(15, 15);   // into inner, still within outer
    // Leaving both at once rolls out from the inside outwards, inner before outer, and only then
    // does the next object get its over events.
    input.move(210, 10);  // out of both, onto other
    input.move(300, 200);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "outer:mouseOver", "outer:rollOver",                                      //
                       "outer:mouseOut", "inner:mouseOver", "inner:rollOver",                    //
                       "inner:mouseOut", "inner:rollOut", "outer:rollOut", "other:mouseOver",    //
                       "other:rollOver", "other:mouseOut", "other:rollOut"}));
}

TEST_F(Pointer, FingersAreTouchPointsAndThePrimaryIsAlsoTheMouse) {
    auto left = stage->addChild(square("left", 0, 0, 100));
    auto right = stage->addChild(square("right", 200, 0, 100));
    stage->input().setTouchEvents(true);
    std::vector<std::string> touches;
    // These listen in the capture phase and write to a list of their own, so touch and mouse
    // events can be compared separately.
    for (const char* type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP})
        stage->addEventListener(type, [&](rt::Event& e) {
            auto& t = static_cast<TouchEvent&>(e);
            touches.push_back(e.targetAs<rt::DisplayObject>()->name() + ":" + e.type() + ":" +
                              std::to_string(t.touchPointID()) + (t.isPrimaryTouchPoint() ? "p" : ""));
        }, true);
    logAll({MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, MouseEvent::CLICK});

    input.down(10, 10, 0);
    input.down(210, 10, 1);
    // The second finger moves and lifts while the first is down. It appears in the touch list
    // without the primary mark and leaves no mouse event at all.
    input.move(220, 20, 1);
    input.up(220, 20, 1);
    input.up(10, 10, 0);
    // With no other finger down, the same id 1 that was secondary before is primary now and does
    // produce mouse events.
    input.down(250, 50, 1);  // alone now: the new primary
    input.up(250, 50, 1);
    EXPECT_EQ(touches, (std::vector<std::string>{"left:touchBegin:0p", "right:touchBegin:1", "right:touchMove:1",
                                                 "right:touchEnd:1", "right:touchTap:1", "left:touchEnd:0p",
                                                 "left:touchTap:0p", "right:touchBegin:1p", "right:touchEnd:1p",
                                                 "right:touchTap:1p"}));
    EXPECT_EQ(log, (std::vector<std::string>{"left:mouseDown", "left:mouseUp", "left:click", "right:mouseDown",
                                             "right:mouseUp", "right:click"}));
}

TEST_F(Pointer, WithTouchEventsOffFingersAreOnlyMirroredAsTheMouse) {
    stage->addChild(square("left", 0, 0, 100));
    bool anyTouch = false;
    // Listening in the capture phase would catch a touch event on any object below the stage, so
    // the flag staying false means none was sent.
    stage->addEventListener(TouchEvent::TOUCH_BEGIN, [&](rt::Event&) { anyTouch = true; }, true);
    logAll({MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP});
    input.down(10, 10, 3);
    // Which finger is the mouse depends on the order of the presses and not on the id: 3 came
    // first, so 4 is ignored until it is lifted.
    input.down(20, 20, 4);  // a second finger: no mouse
    input.up(20, 20, 4);
    input.up(10, 10, 3);
    EXPECT_FALSE(anyTouch);
    EXPECT_EQ(log, (std::vector<std::string>{"left:mouseDown", "left:mouseUp"}));
}

TEST_F(Pointer, InputQueuedFromTheLoopRunsBeforeFrameEvents) {
    auto a = stage->addChild(square("a", 0, 0, 50));
    a->addEventListener(MouseEvent::MOUSE_DOWN, [&](rt::Event&) { log.push_back("down"); });
    a->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { log.push_back("frame"); });
    // Goes to the stage's queue and not through the injector, so nothing may happen until the
    // frame starts.
    stage->pointer({rt::PointerInput::Phase::Down, 5, 5, -1});
    EXPECT_TRUE(log.empty());
    stage->advanceFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "frame"}));
}

TEST_F(Pointer, ItemMovedIntoADragLayerOnPressStillBubblesToItsOldParent) {
    auto room = stage->addChild(square("room", 0, 0, 300));
    auto item = room->addChild(square("item", 10, 10, 20));
    auto dragLayer = stage->addChild(std::make_shared<Sprite>());
    // The item changes parents in its own handler, before the event has bubbled. Room still hears
    // it because the path was fixed when the dispatch began, so picking an item up does not hide
    // the press from the place it was in.
    item->addEventListener(MouseEvent::MOUSE_DOWN, [&](rt::Event&) { dragLayer->addChild(item); });
    room->addEventListener(MouseEvent::MOUSE_DOWN, [&](rt::Event& e) { log.push_back("room saw " + e.targetAs<rt::DisplayObject>()->name()); });
    input.down(15, 15);
    EXPECT_EQ(item->parent(), dragLayer.get());
    EXPECT_EQ(log, (std::vector<std::string>{"room saw item"}));
}

}  // namespace
