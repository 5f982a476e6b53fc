/*
 * Translates mouse event names into touch names once init has found a suitable device, and keeps a
 * table of what was registered so that it can be undone. addEventListener picks the name through
 * eventName and records it; removeEventListener works from that record rather than from the
 * current mode. The mode and the table are static, so all callers share them. The remaining
 * functions read a pointer's id and position from either event family and pair a press with its
 * release to detect a tap.
 */
#include "game/MouseTouch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "game/vo/Constant.h"
#include "runtime/base/device.h"
#include "runtime/base/trace.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"

namespace hospital {
namespace {

using rt::MouseEvent;
using rt::TouchEvent;

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> touchNames = {{
    {MouseEvent::MOUSE_DOWN, TouchEvent::TOUCH_BEGIN},
    {MouseEvent::MOUSE_MOVE, TouchEvent::TOUCH_MOVE},
    {MouseEvent::MOUSE_UP, TouchEvent::TOUCH_END},
    {MouseEvent::CLICK, TouchEvent::TOUCH_TAP},
    {MouseEvent::ROLL_OUT, TouchEvent::TOUCH_OUT},
    {MouseEvent::ROLL_OVER, TouchEvent::TOUCH_OVER},
}};

}  // namespace

void MouseTouch::init(rt::Stage& stage) {
    const rt::DeviceInfo& device = rt::device();
    isNative_ = device.touchSupported && device.os.find("Windows") == std::string::npos;
    if (!isNative_) return;
    stage.input().setTouchEvents(true);
    rt::trace("MultiTouch 启用");
}

std::string MouseTouch::eventName(const std::string& mouseEvent) {
    if (isNative_) {
        auto it = std::find_if(touchNames.begin(), touchNames.end(),
                               [&](const auto& names) { return names.first == mouseEvent; });
        if (it != touchNames.end()) return std::string(it->second);
    }
    return mouseEvent;
}

void MouseTouch::addEventListener(rt::EventDispatcher& target, const std::string& mouseEvent,
                                  const rt::EventListener& handler) {
    // Forget the registrations of a target that has gone since.
    auto [first, last] = registrations_.equal_range(&target);
    // The key is a bare address, which a new object may reuse, so only the weak pointer tells old
    // entries from live ones.
    for (auto it = first; it != last;) it = it->second.target.expired() ? registrations_.erase(it) : std::next(it);

    std::string name = eventName(mouseEvent);
    target.addEventListener(name, handler);
    registrations_.emplace(&target, Registration{target.weak_from_this(), mouseEvent, handler, name});
}

void MouseTouch::removeEventListener(rt::EventDispatcher& target, const std::string& mouseEvent,
                                     const rt::EventListener& handler) {
    bool found = false;
    auto [first, last] = registrations_.equal_range(&target);
    // The loop runs on after a match, so a handler added twice loses both registrations in one
    // call.
    for (auto it = first; it != last;) {
        const Registration& r = it->second;
        if (r.mouseEvent == mouseEvent && r.handler == handler && !r.target.expired()) {
            target.removeEventListener(r.eventName, handler);
            it = registrations_.erase(it);
            found = true;
        } else {
            ++it;
        }
    }
    // Reached when the table has no live entry, for instance for a handler added directly on the
    // target. The name then follows the current mode.
    if (!found) target.removeEventListener(eventName(mouseEvent), handler);
}

int MouseTouch::pointerId(const rt::Event& event) {
    if (auto touch = dynamic_cast<const TouchEvent*>(&event)) return touch->touchPointID();
    return vo::Constant::DEFAULT_TOUCHED_ID;
}

rt::Point MouseTouch::stagePoint(const rt::Event& event) {
    if (auto touch = dynamic_cast<const TouchEvent*>(&event)) return {touch->stageX(), touch->stageY()};
    if (auto mouse = dynamic_cast<const MouseEvent*>(&event)) return {mouse->stageX(), mouse->stageY()};
    return {};
}

void MouseTouch::notePress(const rt::Event& press, int& touchedId, std::optional<rt::Point>& touchPt) {
    touchedId = pointerId(press);
    touchPt = stagePoint(press);
}

// With a slop of 6, a press at (100, 100) and a release at (103, 104) are 5 apart and make a tap;
// with a slop of 5 they do not, as the comparison is strict. A release by another pointer leaves
// the press waiting.
bool MouseTouch::endsTap(const rt::Event& release, int touchedId, std::optional<rt::Point>& touchPt, double slop) {
    if (!touchPt || pointerId(release) != touchedId) return false;
    rt::Point at = stagePoint(release);
    bool tap = std::hypot(at.x - touchPt->x, at.y - touchPt->y) < slop;
    touchPt.reset();
    return tap;
}

}  // namespace hospital
