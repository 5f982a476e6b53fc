/*
 * Sends events through a small display tree and compares the order in which listeners ran with a
 * fixed list. The fixture builds the tree, and its listeners append a label and a phase number to
 * a shared log, so a test reads as register, dispatch, compare. The early tests cover the route:
 * capture from the stage down, the target, then bubbling back up. Later ones change listeners,
 * parents or owners in the middle of a dispatch, nest or forward events, and finish with frame,
 * activation and resize events that the stage itself sends out. Tests that dispatch more than once
 * clear the log in between, since entries add up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/stage.h"

namespace {

using rt::Event;
using rt::EventPhase;
using rt::Sprite;

// A stage > outer > inner tree and a log of "node:phase" entries.
class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage->setName("stage");
        outer->setName("outer");
        inner->setName("inner");
        // This node sits beside outer and off the path to inner, so an entry from it in a log
        // would mean the event strayed.
        other->setName("other");
        stage->addChild(outer);
        outer->addChild(inner);
        stage->addChild(other);
    }

    // The label is copied into the listener while the log is reached through the fixture, so a
    // listener may outlive the string it was made from but not the test. The phase is logged as a
    // number: 1 while capturing, 2 at the target, 3 while bubbling.
    rt::EventListener logger(const std::string& label) {
        return [this, label](Event& e) {
            log.push_back(label + ":" + std::to_string(static_cast<int>(e.eventPhase())));
        };
    }
    // Gives the four nodes one capture and one ordinary listener apiece, so a log shows both the
    // nodes that were visited and the ones passed over.
    void listenEverywhere(const std::string& type) {
        for (rt::DisplayObject* n : {static_cast<rt::DisplayObject*>(stage.get()), static_cast<rt::DisplayObject*>(outer.get()),
                                     static_cast<rt::DisplayObject*>(inner.get()), static_cast<rt::DisplayObject*>(other.get())}) {
            n->addEventListener(type, logger(n->name() + "-capture"), true);
            n->addEventListener(type, logger(n->name()));
        }
    }

    // The fixture owns the nodes alongside the tree. A test that wants a node destroyed has to
    // drop the pointer here as well as take the node out of its parent.
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(100, 100);
    std::shared_ptr<Sprite> outer = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> inner = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> other = std::make_shared<Sprite>();
    std::vector<std::string> log;
};

// The capture listener on inner stays silent because inner is the target, and capture listeners
// run on its ancestors. After the dispatch the event still knows its target, but the current
// target is cleared.
TEST_F(EventTest, CaptureTargetAndBubblePhasesInOrder) {
    listenEverywhere("ping");
    Event bubbling("ping", true);
    inner->dispatchEvent(bubbling);
    EXPECT_EQ(log, (std::vector<std::string>{"stage-capture:1", "outer-capture:1", "inner:2", "outer:3", "stage:3"}));
    EXPECT_EQ(bubbling.target(), inner.get());
    EXPECT_EQ(bubbling.currentTarget(), nullptr);

    log.clear();
    // Without the bubbles flag the capture pass still runs from the stage down; the event just
    // ends at the target.
    Event flat("ping");
    inner->dispatchEvent(flat);
    EXPECT_EQ(log, (std::vector<std::string>{"stage-capture:1", "outer-capture:1", "inner:2"}));
}

// Priority 10 runs the move before the logger that was registered earlier, so inner already
// belongs to other when "inner:2" is written. Bubbling still climbs through outer and the stage,
// and other hears nothing.
TEST_F(EventTest, PathIsFixedWhenDispatchStarts) {
    listenEverywhere("ping");
    // The target moves under another parent while it handles the event.
    inner->addEventListener("ping", [&](Event&) { other->addChild(inner); }, false, 10);
    Event e("ping", true);
    inner->dispatchEvent(e);
    EXPECT_EQ(inner->parent(), other.get());
    EXPECT_EQ(log, (std::vector<std::string>{"stage-capture:1", "outer-capture:1", "inner:2", "outer:3", "stage:3"}));
}

TEST_F(EventTest, PathNodesStayAliveWhileTheEventTravels) {
    std::weak_ptr<Sprite> weakOuter = outer;
    bool reachedStage = false;
    // Once this has run, neither the tree nor the fixture owns outer, yet the event still has to
    // pass through it on the way to the stage. The path must therefore hold its nodes strongly
    // until the dispatch ends.
    inner->addEventListener("ping", [&](Event&) {
        stage->removeChild(outer.get());
        outer.reset();  // the last owner outside the dispatch
    });
    stage->addEventListener("ping", [&](Event& e) { reachedStage = e.eventPhase() == EventPhase::Bubbling; });
    Event e("ping", true);
    inner->dispatchEvent(e);
    EXPECT_TRUE(reachedStage);
    inner.reset();
    // The ownership must end with the dispatch: a path kept any longer would leak outer here.
    EXPECT_TRUE(weakOuter.expired());
}

TEST_F(EventTest, StopPropagationFinishesTheNodeStopImmediatelyDoesNot) {
    // Stopping propagation lets the remaining listeners of the same node finish, so "inner-second"
    // is logged, and then keeps the event from outer.
    inner->addEventListener("ping", [](Event& e) { e.stopPropagation(); });
    inner->addEventListener("ping", logger("inner-second"));
    outer->addEventListener("ping", logger("outer"));
    Event e("ping", true);
    inner->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"inner-second:2"}));

    log.clear();
    auto immediate = std::make_shared<Sprite>();
    // The immediate form also cuts off later listeners on the same node, so the log stays empty.
    immediate->addEventListener("ping", [](Event& ev) { ev.stopImmediatePropagation(); });
    immediate->addEventListener("ping", logger("never"));
    Event e2("ping", true);
    immediate->dispatchEvent(e2);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventTest, PriorityThenRegistrationOrderAndDuplicatesOnce) {
    struct Owner {
        std::vector<std::string>* log;
        void onPing(Event&) { log->push_back("owner"); }
    } owner{&log};
    inner->addEventListener("ping", logger("low"), false, -1);
    inner->addEventListener("ping", logger("first"));
    // Each rt::bind call makes a new listener object, yet two made from the same object and method
    // count as equal. The duplicate check and the removal further down both depend on that.
    inner->addEventListener("ping", rt::bind(&owner, &Owner::onPing));
    // The first registration also keeps its priority of 0. If 99 replaced it, "owner" would come
    // before "high:2" in the log.
    inner->addEventListener("ping", rt::bind(&owner, &Owner::onPing), false, 99);  // already there: ignored
    inner->addEventListener("ping", logger("high"), false, 5);
    Event e("ping");
    inner->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"high:2", "first:2", "owner", "low:2"}));

    log.clear();
    // A newly bound listener is enough to remove the old one, so callers need not keep the
    // original handle.
    inner->removeEventListener("ping", rt::bind(&owner, &Owner::onPing));
    Event again("ping");
    inner->dispatchEvent(again);
    EXPECT_EQ(log, (std::vector<std::string>{"high:2", "first:2", "low:2"}));
}

// The capture flag is part of a registration's identity. The same callback is held twice on outer,
// and removing the capture one leaves the bubbling one in place.
TEST_F(EventTest, CaptureAndBubbleRegistrationsAreSeparate) {
    auto cb = logger("outer");
    outer->addEventListener("ping", cb, true);
    outer->addEventListener("ping", cb, false);
    outer->removeEventListener("ping", cb, true);
    Event e("ping", true);
    inner->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"outer:3"}));
}

TEST_F(EventTest, ListenersRemovedDuringDispatchAreSkippedAddedOnesWaitForTheNext) {
    rt::EventListener later = logger("later");
    rt::EventListener added = logger("added");
    // The first listener changes two nodes during the dispatch. On inner, whose listeners are
    // already being run, the removed one is skipped and the new one waits. The listeners of outer
    // are looked up when the event gets there, so the one added now still runs.
    inner->addEventListener("ping", [&](Event&) {
        inner->removeEventListener("ping", later);
        inner->addEventListener("ping", added);
        outer->addEventListener("ping", logger("outer-added"));  // reached later in this dispatch
    });
    inner->addEventListener("ping", later);
    Event e("ping", true);
    inner->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"outer-added:3"}));
    log.clear();
    // This event does not bubble, so the listeners on outer stay silent. The first listener runs
    // again and adds the same callback once more, which is a duplicate, so "added:2" appears once.
    Event again("ping");
    inner->dispatchEvent(again);
    EXPECT_EQ(log, (std::vector<std::string>{"added:2"}));
}

TEST_F(EventTest, NestedDispatchKeepsEachEventsState) {
    outer->addEventListener("press", [&](Event& press) {
        Event drag("drag", true);
        // The drag travels all the way to the stage before this call returns. The press must then
        // still report phase 3 and outer as its current target, so that state has to belong to the
        // event and not to the dispatcher.
        press.targetAs<Sprite>()->dispatchEvent(drag);
        log.push_back("after-nested:" + std::to_string(static_cast<int>(press.eventPhase())) +
                      (press.currentTarget() == outer.get() ? ":outer" : ":?"));
    });
    stage->addEventListener("drag", [&](Event& drag) {
        log.push_back("drag-at-stage");
        EXPECT_EQ(drag.target(), inner.get());
    });
    stage->addEventListener("press", logger("press-at-stage"));
    Event press("press", true);
    inner->dispatchEvent(press);
    EXPECT_EQ(log, (std::vector<std::string>{"drag-at-stage", "after-nested:3:outer", "press-at-stage:3"}));
}

TEST_F(EventTest, PreventDefaultOnlyForCancelableEvents) {
    inner->addEventListener("ask", [](Event& e) { e.preventDefault(); });
    Event plain("ask");
    // The result of dispatchEvent is false when the default was prevented. On an event that is not
    // cancelable the preventDefault call has no effect, so the result stays true.
    EXPECT_TRUE(inner->dispatchEvent(plain));
    Event cancelable("ask", false, true);
    EXPECT_FALSE(inner->dispatchEvent(cancelable));
    EXPECT_TRUE(cancelable.isDefaultPrevented());
}

TEST_F(EventTest, RedispatchSendsAFreshCopy) {
    const Event* seen = nullptr;
    rt::Value payload;
    other->addEventListener("data", [&](Event& e) {
        // The address is kept for a comparison after the dispatch and is not read through, since
        // the copy may be gone by then.
        seen = &e;
        // The cast holds only if the forwarded copy is still a DataEvent; copying just the base
        // part would lose the payload.
        payload = static_cast<rt::DataEvent&>(e).data();
    });
    inner->addEventListener("data", [&](Event& e) {
        e.stopPropagation();
        // Forwarding must not disturb the event in flight: afterwards its target is still inner,
        // and its phase is back to 0 once its own dispatch ends.
        EXPECT_TRUE(other->dispatchEvent(e));  // forwarded while still travelling
    });
    rt::DataEvent e("data", rt::Value(7), true);
    inner->dispatchEvent(e);
    EXPECT_NE(seen, &e);
    EXPECT_EQ(payload.asInt(), 7);
    EXPECT_EQ(e.target(), inner.get());
    EXPECT_EQ(e.toString(), "[DataEvent type=\"data\" bubbles=true cancelable=false eventPhase=0]");
}

// hasEventListener asks the node alone, while willTrigger also counts its ancestors, so a listener
// on the stage changes the second answer for inner but not the first.
TEST_F(EventTest, WillTriggerLooksUpThePath) {
    EXPECT_FALSE(inner->willTrigger("ping"));
    stage->addEventListener("ping", logger("stage"));
    EXPECT_FALSE(inner->hasEventListener("ping"));
    EXPECT_TRUE(inner->willTrigger("ping"));
}

// Frame events go straight to the nodes that listen for them, in phase 2, whether or not they hang
// under the stage. The stage must not own those nodes, or resetting the pointer below would leave
// the detached sprite alive and still called.
TEST_F(EventTest, FrameEventsReachListenersOnAndOffStage) {
    auto detached = std::make_shared<Sprite>();
    detached->addEventListener(Event::ENTER_FRAME, logger("detached"));
    inner->addEventListener(Event::ENTER_FRAME, logger("inner"));
    stage->advanceFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"detached:2", "inner:2"}));

    log.clear();
    detached.reset();  // gone: no longer called
    stage->advanceFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"inner:2"}));
}

TEST_F(EventTest, ActivationAndResize) {
    // Never added to the stage, so its entry shows that activation changes, like frame events,
    // also reach nodes outside the tree.
    auto detached = std::make_shared<Sprite>();
    detached->addEventListener(Event::DEACTIVATE, logger("deactivate"));
    inner->addEventListener(Event::ACTIVATE, logger("activate"));
    stage->addEventListener(Event::RESIZE, logger("resize"));
    stage->activation(false);
    stage->activation(true);
    stage->resize(300, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate:2", "activate:2", "resize:2"}));
    EXPECT_EQ(stage->stageWidth(), 300);
    EXPECT_EQ(stage->stageHeight(), 200);
}

}  // namespace
