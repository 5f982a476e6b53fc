#pragma once
// Pointer events and the routing of pointer input to nodes.
//
// Each input goes to the top-most visible node under the point that takes
// input (see PointerRouter::targetAt), or to the stage when there is none.
// There is no implicit capture: move and up go to whatever lies under the
// point. Click / tap follow an up on the same object the press hit. Over/out
// (bubbling) and roll over/out (to each node entered or left, not bubbling)
// follow every change of the node under a pointer.
//
// The mouse is pointer -1. Touch points (fingers 0, 1, ...) are reported as
// touch events with their id when touch events are switched on; the primary
// finger (the first one down while no other is) is in any case also reported
// as mouse events, so listeners under mouse names work on touch screens.
// Every pointer keeps its own press target and over state: the mouse, each
// finger's touch events and the primary finger's mouse events, so a mouse and
// a finger pressing two buttons at once each get their click.
//
// cancelPresses() ends every press (deactivation, focus loss): each pressed
// pointer gets its up where it last was, without a click or tap.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/base/input.h"
#include "runtime/display/display_object.h"

namespace rt {

class Stage;

class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";

    MouseEvent(std::string type, bool bubbles, Point stagePoint, Point localPoint, bool buttonDown,
               NodePtr relatedObject = nullptr)
        : Event(std::move(type), bubbles, false),
          stage_(stagePoint), local_(localPoint), buttonDown_(buttonDown), related_(std::move(relatedObject)) {}

    std::unique_ptr<Event> clone() const override {
        return std::make_unique<MouseEvent>(type(), bubbles(), stage_, local_, buttonDown_, related_);
    }
    std::string toString() const override { return describe("MouseEvent"); }

    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }
    // In the target's coordinates.
    double localX() const { return local_.x; }
    double localY() const { return local_.y; }
    bool buttonDown() const { return buttonDown_; }
    // Over/out: the node left or entered.
    const NodePtr& relatedObject() const { return related_; }

private:
    Point stage_, local_;
    bool buttonDown_;
    NodePtr related_;
};

class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_TAP = "touchTap";
    static constexpr const char* TOUCH_OVER = "touchOver";
    static constexpr const char* TOUCH_OUT = "touchOut";
    static constexpr const char* TOUCH_ROLL_OVER = "touchRollOver";
    static constexpr const char* TOUCH_ROLL_OUT = "touchRollOut";

    TouchEvent(std::string type, bool bubbles, int touchPointID, bool isPrimary, Point stagePoint, Point localPoint,
               NodePtr relatedObject = nullptr)
        : Event(std::move(type), bubbles, false),
          id_(touchPointID), primary_(isPrimary), stage_(stagePoint), local_(localPoint),
          related_(std::move(relatedObject)) {}

    std::unique_ptr<Event> clone() const override {
        return std::make_unique<TouchEvent>(type(), bubbles(), id_, primary_, stage_, local_, related_);
    }
    std::string toString() const override { return describe("TouchEvent"); }

    int touchPointID() const { return id_; }
    bool isPrimaryTouchPoint() const { return primary_; }
    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }
    double localX() const { return local_.x; }
    double localY() const { return local_.y; }
    const NodePtr& relatedObject() const { return related_; }

private:
    int id_;
    bool primary_;
    Point stage_, local_;
    NodePtr related_;
};

// Turns pointer input into events on the nodes of one stage.
class PointerRouter {
public:
    explicit PointerRouter(Stage& stage) : stage_(stage) {}

    // Whether fingers produce touch events (besides the primary finger's mouse events).
    bool touchEvents() const { return touchEvents_; }
    void setTouchEvents(bool on) { touchEvents_ = on; }

    void handle(const PointerInput& in);
    void cancelPresses();

    // The node that takes input at a stage point, or null: children are tried
    // from the top; hidden nodes and masks are skipped; a node with
    // mouseEnabled false is passed through (its children may still take
    // input); a container with mouseChildren false takes the hits of its
    // children itself; a node that does not take input (a shape, a bitmap)
    // counts as its parent; a sprite with a hit area is hit where its hit
    // area's shape is instead of its own drawing; a drawn shape is hit where
    // it is painted.
    static InteractiveObject* targetAt(DisplayObject& root, Point stagePoint);

    // Which event names a pointer uses (mouse or touch).
    struct Names;

private:
    struct PointerState {
        std::weak_ptr<DisplayObject> over;
        std::weak_ptr<DisplayObject> pressed;
        bool down = false;
        Point at;  // where it last was
    };
    // A device pointer (a finger, or -1: the mouse) under touch or mouse names.
    struct Key {
        int pointer;
        bool touch;
        auto operator<=>(const Key&) const = default;
    };
    void route(const PointerInput& in, int pointerId, const Names& names, bool primary);
    void updateOver(PointerState& state, const NodePtr& now, const Names& names, Point stagePoint, int pointerId,
                    bool primary);
    void send(const NodePtr& target, const char* type, bool bubbles, const Names& names, Point stagePoint,
              int pointerId, bool primary, bool buttonDown, const NodePtr& related = nullptr);

    Stage& stage_;
    bool touchEvents_ = false;
    std::map<Key, PointerState> pointers_;
    std::set<int> fingersDown_;
    int primaryFinger_ = -1;  // the finger mirrored as the mouse, or -1
};

}  // namespace rt
