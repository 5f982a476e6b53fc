/*
 * Keeps listeners by event type and carries an event down from the root to its target and back. A
 * dispatch fixes its path first by following eventParent(), then has each dispatcher on it run
 * callListeners() over a copy of its own list. Entries are shared between the live list and such
 * copies, which is how a removal reaches a dispatch already under way. A list that runs empty is
 * erased from the map, so a type's key stands for at least one listener.
 */
#include "runtime/display/event.h"

#include <algorithm>

namespace rt {

namespace {

const char* phaseNumber(EventPhase p) {
    switch (p) {
        case EventPhase::Capturing: return "1";
        case EventPhase::AtTarget: return "2";
        case EventPhase::Bubbling: return "3";
        case EventPhase::None: break;
    }
    return "0";
}

// Holds a dispatcher alive while an event travels through it, where it is shared.
std::shared_ptr<EventDispatcher> keepAlive(EventDispatcher* d) { return d->weak_from_this().lock(); }

}  // namespace

std::string Event::describe(const std::string& className) const {
    return "[" + className + " type=\"" + type_ + "\" bubbles=" + (bubbles_ ? "true" : "false") +
           " cancelable=" + (cancelable_ ? "true" : "false") + " eventPhase=" + phaseNumber(phase_) + "]";
}

std::string Event::toString() const { return describe("Event"); }

EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListener(const std::string& type, EventListener listener, bool useCapture,
                                       int priority) {
    // Leaves before a list is made; an empty one would count as a listener in hasEventListener().
    if (!listener) return;
    if (!listeners_) listeners_ = std::make_unique<std::unordered_map<std::string, EntryList>>();
    EntryList& list = (*listeners_)[type];
    for (const EntryPtr& e : list)
        if (!e->removed && e->capture == useCapture && e->listener == listener) return;
    bool wasEmpty = list.empty();
    auto entry = std::make_shared<Entry>(Entry{std::move(listener), useCapture, priority});
    // Behind every entry of the same or a higher priority.
    auto pos = std::find_if(list.begin(), list.end(), [&](const EntryPtr& e) { return e->priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 3 lands at index 1 and a new 0 at index 3.
    list.insert(pos, std::move(entry));
    if (wasEmpty) listenersChanged(type, true);
}

void EventDispatcher::removeEventListener(const std::string& type, const EventListener& listener, bool useCapture) {
    if (!listeners_) return;
    auto it = listeners_->find(type);
    if (it == listeners_->end()) return;
    EntryList& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(), [&](const EntryPtr& e) {
        return e->capture == useCapture && e->listener == listener;
    });
    if (pos == list.end()) return;
    (*pos)->removed = true;  // a dispatch holding a copy of the list skips it
    list.erase(pos);
    if (list.empty()) {
        // The reference `list` dies here and must not be used below. The hook comes last, when
        // hasEventListener() already answers false.
        listeners_->erase(it);
        listenersChanged(type, false);
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return listeners_ && listeners_->count(type) != 0;
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // A used event still carries its stopped and prevented flags, which would cut the new dispatch
    // short or falsify its result. The caller learns the outcome of the copy from the return value
    // alone.
    if (event.dispatched_) {
        std::unique_ptr<Event> copy = event.clone();
        return dispatchAlongPath(*copy);
    }
    return dispatchAlongPath(event);
}

bool EventDispatcher::dispatchAlongPath(Event& event) {
    event.dispatched_ = true;
    event.target_ = this;
    // The path is fixed now: ancestors, nearest first, each kept alive.
    std::vector<EventDispatcher*> path;
    // For a dispatcher not held by a shared_ptr the lock is null and holds nothing, so its owner
    // must keep it alive until the dispatch ends.
    std::vector<std::shared_ptr<EventDispatcher>> alive{keepAlive(this)};
    for (EventDispatcher* d = eventParent(); d; d = d->eventParent()) {
        path.push_back(d);
        alive.push_back(keepAlive(d));
    }

    for (auto it = path.rbegin(); it != path.rend() && !event.stopped_; ++it)
        (*it)->callListeners(event, EventPhase::Capturing);
    if (!event.stopped_) callListeners(event, EventPhase::AtTarget);
    if (event.bubbles_)
        for (auto it = path.begin(); it != path.end() && !event.stopped_; ++it)
            (*it)->callListeners(event, EventPhase::Bubbling);

    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !event.prevented_;
}

void EventDispatcher::callListeners(Event& event, EventPhase phase) {
    if (!listeners_) return;
    auto it = listeners_->find(event.type_);
    if (it == listeners_->end()) return;
    // False at the target as well, so capture listeners of the target itself are passed over.
    const bool capture = phase == EventPhase::Capturing;
    EntryList snapshot = it->second;  // the list as it is when the event reaches this node
    event.phase_ = phase;
    event.currentTarget_ = this;
    for (const EntryPtr& e : snapshot) {
        // Asked before each listener; a plain stopPropagation() is looked at only between nodes,
        // in dispatchAlongPath().
        if (event.stoppedImmediately_) break;
        if (e->removed || e->capture != capture) continue;
        e->listener(event);
    }
}

}  // namespace rt
