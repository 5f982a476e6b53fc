#pragma once
// Events and their dispatch.
//
// dispatchEvent(e) on a node fixes the propagation path at once: the node's
// ancestors, root first. Capture listeners of the ancestors run root first
// (phase Capturing), then the node's own non-capture listeners (AtTarget),
// then, when the event bubbles, the ancestors' non-capture listeners back up
// to the root (Bubbling). Moving nodes around during a dispatch does not
// change its path; the path's nodes are kept alive until it ends.
//
// The listeners of a node are taken when the dispatch reaches that node:
// one added meanwhile is first called by the next dispatch; one removed
// meanwhile is no longer called. Listeners run by priority, higher first,
// then in the order they were added. A (callback, capture) pair is
// registered once; adding it again changes nothing.
//
// Dispatch may nest: a listener may dispatch other events (or the same type)
// on any node.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/base/value.h"
#include "runtime/display/callback.h"

namespace rt {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
public:
    // The runtime's own event types.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    // A fresh copy: same type, flags and payload, not yet dispatched.
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(type_, bubbles_, cancelable_); }
    // A short description for traces: the class and its type, bubbles, cancelable and eventPhase.
    virtual std::string toString() const;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventPhase eventPhase() const { return phase_; }
    // The node the event was dispatched on, and the one whose listeners run now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(target_);
    }
    template <class T>
    T* currentTargetAs() const {
        return dynamic_cast<T*>(currentTarget_);
    }

    // The listeners of the current node still run; no further node is reached.
    void stopPropagation() { stopped_ = true; }
    // No further listener runs, not even on the current node.
    void stopImmediatePropagation() { stopped_ = stoppedImmediately_ = true; }
    // Only a cancelable event can be prevented.
    void preventDefault() {
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }
    bool isPropagationStopped() const { return stopped_; }

protected:
    // For toString of subclasses: "[Name type=... bubbles=... cancelable=... eventPhase=...]".
    std::string describe(const std::string& className) const;

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventPhase phase_ = EventPhase::None;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
    bool stoppedImmediately_ = false;
    bool prevented_ = false;
    bool dispatched_ = false;
};

// An event carrying a free payload.
class DataEvent : public Event {
public:
    DataEvent(std::string type, Value data, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), data_(std::move(data)) {}

    std::unique_ptr<Event> clone() const override {
        return std::make_unique<DataEvent>(type(), data_, bubbles(), cancelable());
    }
    std::string toString() const override { return describe("DataEvent"); }

    const Value& data() const { return data_; }
    void setData(Value v) { data_ = std::move(v); }

private:
    Value data_;
};

using EventListener = Callback<void(Event&)>;

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListener(const std::string& type, EventListener listener, bool useCapture = false, int priority = 0);
    void removeEventListener(const std::string& type, const EventListener& listener, bool useCapture = false);
    // Whether this node itself has a listener of the type.
    bool hasEventListener(const std::string& type) const;
    // Whether a dispatch of the type on this node would call any listener (own or of an ancestor).
    bool willTrigger(const std::string& type) const;

    // Sends the event along its path (see the top of this file). An event that
    // was dispatched before is copied first. Returns false when a listener
    // prevented its default.
    bool dispatchEvent(Event& event);

protected:
    // The next node up the propagation path, or null at the root.
    virtual EventDispatcher* eventParent() const { return nullptr; }
    // Told when the first listener of a type is added and when the last one goes.
    virtual void listenersChanged(const std::string& /*type*/, bool /*hasAny*/) {}

private:
    struct Entry {
        EventListener listener;
        bool capture;
        int priority;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    using EntryList = std::vector<EntryPtr>;

    bool dispatchAlongPath(Event& event);
    // Runs this node's listeners of the phase (capture ones in the capture phase, the others otherwise).
    void callListeners(Event& event, EventPhase phase);

    std::unique_ptr<std::unordered_map<std::string, EntryList>> listeners_;
};

}  // namespace rt
