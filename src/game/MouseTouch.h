#pragma once
// Pointer listeners of the game are registered through MouseTouch. After
// init() on a touch device that is not Windows, a listener written for a mouse
// event is registered under the matching touch event instead, so each finger
// reaches it with its own touch point id. The name is chosen at registration
// and remembered per (target, mouse event, handler): a removal removes exactly
// what was registered, whatever init did in between.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/event.h"

namespace rt {
class Stage;
}

namespace hospital {

class MouseTouch {
public:
    // Switches the stage's input to separate touch points where the device has
    // touch and is not Windows; otherwise mouse names stay.
    static void init(rt::Stage& stage);
    static bool isNative() { return isNative_; }

    // The event name a registration for this mouse event uses now.
    static std::string eventName(const std::string& mouseEvent);

    static void addEventListener(rt::EventDispatcher& target, const std::string& mouseEvent,
                                 const rt::EventListener& handler);
    static void removeEventListener(rt::EventDispatcher& target, const std::string& mouseEvent,
                                    const rt::EventListener& handler);

    // The pointer of a mouse or touch event: the touch point id, or
    // Constant::DEFAULT_TOUCHED_ID for the mouse.
    static int pointerId(const rt::Event& event);
    static rt::Point stagePoint(const rt::Event& event);

    // A tap is a press and a release by the same pointer less than `slop`
    // stage px apart. notePress keeps the press's pointer and point; endsTap
    // answers a release of that pointer, which spends the press either way.
    static void notePress(const rt::Event& press, int& touchedId, std::optional<rt::Point>& touchPt);
    static bool endsTap(const rt::Event& release, int touchedId, std::optional<rt::Point>& touchPt, double slop);

private:
    struct Registration {
        std::weak_ptr<rt::EventDispatcher> target;
        std::string mouseEvent;
        rt::EventListener handler;
        std::string eventName;
    };

    static inline bool isNative_ = false;
    static inline std::multimap<const rt::EventDispatcher*, Registration> registrations_;
};

}  // namespace hospital
