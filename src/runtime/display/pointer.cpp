/*
 * Finds the node under a pointer with a recursive hit test, updates what that pointer is over,
 * then sends the event for the input's phase. handle() decides under which names an input is
 * reported and route() makes one pass per set of names, so the primary finger makes two passes
 * when touch events are on. Listeners run inside send() and may feed in more input, so pointer
 * state is written before the event that reports it.
 */
#include "runtime/display/pointer.h"

#include <algorithm>

#include "runtime/display/container.h"
#include "runtime/display/stage.h"

namespace rt {

// `touch` also picks the event class in send() and forms part of the key under which a pointer's
// state is kept.
struct PointerRouter::Names {
    bool touch;
    const char *down, *move, *up, *click, *over, *out, *rollOver, *rollOut;
};

namespace {

const PointerRouter::Names& mouseNames() {
    static const PointerRouter::Names names{false,
                                            MouseEvent::MOUSE_DOWN,
                                            MouseEvent::MOUSE_MOVE,
                                            MouseEvent::MOUSE_UP,
                                            MouseEvent::CLICK,
                                            MouseEvent::MOUSE_OVER,
                                            MouseEvent::MOUSE_OUT,
                                            MouseEvent::ROLL_OVER,
                                            MouseEvent::ROLL_OUT};
    return names;
}

const PointerRouter::Names& touchNames() {
    static const PointerRouter::Names names{true,
                                            TouchEvent::TOUCH_BEGIN,
                                            TouchEvent::TOUCH_MOVE,
                                            TouchEvent::TOUCH_END,
                                            TouchEvent::TOUCH_TAP,
                                            TouchEvent::TOUCH_OVER,
                                            TouchEvent::TOUCH_OUT,
                                            TouchEvent::TOUCH_ROLL_OVER,
                                            TouchEvent::TOUCH_ROLL_OUT};
    return names;
}

// The node and its ancestors up to (not including) the stage, innermost first.
std::vector<NodePtr> chainOf(const NodePtr& node, const Stage& stage) {
    // Owning pointers taken at one moment: a listener that re-parents a node does not change who
    // gets the remaining roll events. A null node gives an empty chain.
    std::vector<NodePtr> chain;
    for (DisplayObject* n = node.get(); n && n != &stage; n = n->parent())
        if (NodePtr p = n->self()) chain.push_back(std::move(p));
    return chain;
}

bool isInChain(const std::vector<NodePtr>& chain, const NodePtr& node) {
    for (const NodePtr& n : chain)
        if (n == node) return true;
    return false;
}

InteractiveObject* findTarget(DisplayObject& node, Point inParent) {
    if (!node.visible() || node.isMask() || node.isHitArea()) return nullptr;
    // Each level turns the point into its own coordinates: a node moved by (100, 50) sees the
    // parent's (120, 60) as (20, 10).
    Point local = node.matrix().inverted().apply(inParent);
    if (!node.clipAdmits(local)) return nullptr;
    // With a hit area nothing of the node is hit outside it; inside it the node is (its content hit test).
    DisplayObject* area = node.hitAreaNode();
    if (area && !area->hitsShape(area->globalToLocal(node.localToGlobal(local)))) return nullptr;
    bool hit = false;
    if (DisplayObjectContainer* c = node.asContainer()) {
        const auto& children = c->children();
        for (auto it = children.rbegin(); it != children.rend() && !hit; ++it) {
            DisplayObject& child = **it;
            if (c->mouseChildren() && child.asInteractive()) {
                // A null here lets the loop go on to the children behind this one.
                if (InteractiveObject* t = findTarget(child, local)) return t;
            } else if (child.visible() && !child.isMask() && !child.isHitArea()) {
                // This child counts as part of the node's own drawing, so a hit ends the search: a
                // bitmap lying over a button gives the hit to their container, not to the button.
                hit = child.hitsShape(child.matrix().inverted().apply(local));
            }
        }
    }
    if (!hit) hit = node.contentHits(local);
    InteractiveObject* self = node.asInteractive();
    // A hit on a node with mouseEnabled false returns the same null as a miss, so siblings behind
    // it are still tried.
    return hit && self && self->mouseEnabled() ? self : nullptr;
}

}  // namespace

// The point is read in the coordinates of root's parent; the callers here pass the stage itself.
InteractiveObject* PointerRouter::targetAt(DisplayObject& root, Point stagePoint) {
    return findTarget(root, stagePoint);
}

void PointerRouter::handle(const PointerInput& in) {
    if (in.finger < 0) return route(in, -1, mouseNames(), false);
    if (in.phase == PointerInput::Phase::Down) {
        // Chosen only when no finger is down. With fingers 0 and 1 down and 0 lifted, a new finger
        // 2 is not primary while 1 stays down.
        if (fingersDown_.empty()) primaryFinger_ = in.finger;
        fingersDown_.insert(in.finger);
    }
    bool primary = in.finger == primaryFinger_;
    if (touchEvents_) route(in, in.finger, touchNames(), primary);
    if (primary) route(in, -1, mouseNames(), true);
    if (in.phase == PointerInput::Phase::Up) {
        // Both states go, with their over nodes, so the next press of this finger number sends
        // over and roll over afresh.
        pointers_.erase({in.finger, true});
        pointers_.erase({in.finger, false});
        fingersDown_.erase(in.finger);
        if (primary) primaryFinger_ = -1;
    }
}

void PointerRouter::cancelPresses() {
    // Keys are copied first because listeners called below may change pointers_.
    std::vector<Key> pressed;
    for (const auto& [key, state] : pointers_)
        if (state.down) pressed.push_back(key);
    // A finger's touch events come before its mouse events, as when it is lifted.
    std::sort(pressed.begin(), pressed.end(),
              [](const Key& a, const Key& b) { return a.pointer != b.pointer ? a.pointer < b.pointer : a.touch; });
    for (const Key& key : pressed) {
        auto it = pointers_.find(key);
        if (it == pointers_.end() || !it->second.down) continue;  // a listener's input ended it
        // Cleared before the up is sent, so a nested cancelPresses() does not end this press
        // twice.
        it->second.down = false;
        it->second.pressed.reset();
        Point at = it->second.at;
        InteractiveObject* found = targetAt(stage_, at);
        NodePtr target = found ? found->self() : stage_.self();
        const Names& names = key.touch ? touchNames() : mouseNames();
        bool primary = key.pointer >= 0 && key.pointer == primaryFinger_;
        send(target, names.up, true, names, at, key.touch ? key.pointer : -1, primary, false);
    }
    // The mouse keeps its entry and over node, since it still points somewhere after its press
    // ends.
    std::erase_if(pointers_, [](const auto& entry) { return entry.first.pointer >= 0; });
    fingersDown_.clear();
    primaryFinger_ = -1;
}

void PointerRouter::route(const PointerInput& in, int pointerId, const Names& names, bool primary) {
    Point at{in.x, in.y};
    InteractiveObject* found = targetAt(stage_, at);
    NodePtr hit = found ? found->self() : nullptr;
    NodePtr target = hit ? hit : stage_.self();
    // Keyed by in.finger, not pointerId: finger 0 reported as the mouse has pointerId -1 but uses
    // {0, mouse}, apart from the real mouse's {-1, mouse}.
    PointerState& state = pointers_[{in.finger, names.touch}];
    state.at = at;
    // Runs before the phase's own event, so a node gets its over before the down, move or up.
    updateOver(state, hit, names, at, pointerId, primary);
    switch (in.phase) {
        case PointerInput::Phase::Down:
            state.down = true;
            state.pressed = hit;
            send(target, names.down, true, names, at, pointerId, primary, true);
            break;
        case PointerInput::Phase::Move:
            send(target, names.move, true, names, at, pointerId, primary, state.down);
            break;
        case PointerInput::Phase::Up: {
            state.down = false;
            NodePtr pressed = state.pressed.lock();
            state.pressed.reset();
            send(target, names.up, true, names, at, pointerId, primary, false);
            // Without the check on hit, two nulls would match after a press and release on the
            // bare stage. hit was found before the up went out, so the click follows even if an up
            // listener removed the node.
            if (hit && pressed == hit) send(hit, names.click, true, names, at, pointerId, primary, false);
            break;
        }
    }
}

void PointerRouter::updateOver(PointerState& state, const NodePtr& now, const Names& names, Point at, int pointerId,
                               bool primary) {
    // Null when the old node no longer exists; then no out is sent.
    NodePtr old = state.over.lock();
    if (old == now) return;
    state.over = now;
    std::vector<NodePtr> oldChain = chainOf(old, stage_), newChain = chainOf(now, stage_);
    if (old) send(old, names.out, true, names, at, pointerId, primary, state.down, now);
    // Nodes in both chains get no roll events: going from one button to another in the same panel
    // rolls out of the first and over the second, while the panel gets neither.
    for (const NodePtr& n : oldChain)
        if (!isInChain(newChain, n)) send(n, names.rollOut, false, names, at, pointerId, primary, state.down, now);
    if (now) send(now, names.over, true, names, at, pointerId, primary, state.down, old);
    // Entered nodes are told from the outermost inwards, the reverse of the roll out order.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!isInChain(oldChain, *it)) send(*it, names.rollOver, false, names, at, pointerId, primary, state.down, old);
}

// `primary` reaches only touch events and `buttonDown` only mouse events; callers pass both either
// way.
void PointerRouter::send(const NodePtr& target, const char* type, bool bubbles, const Names& names, Point at,
                         int pointerId, bool primary, bool buttonDown, const NodePtr& related) {
    if (!target) return;
    Point local = target->globalToLocal(at);
    if (names.touch) {
        TouchEvent e(type, bubbles, pointerId, primary, at, local, related);
        target->dispatchEvent(e);
    } else {
        MouseEvent e(type, bubbles, at, local, buttonDown, related);
        target->dispatchEvent(e);
    }
}

}  // namespace rt
