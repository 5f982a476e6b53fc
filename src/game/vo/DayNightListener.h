#pragma once
// The game's day/night flag: day at launch, flipped only by the day/night
// switches, never stored. Every change is broadcast as "DAYNIGHT" {day} on the
// service's own bus; subscribers read the flag through isDay().
#include "game/core/Listener.h"

namespace hospital::vo {

class DayNightListener {
public:
    static constexpr const char* DAYNIGHT = "DAYNIGHT";
    static constexpr const char* FX_SWITCH = "FX_SWITCH_DAY_NIGHT";

    static DayNightListener& getInstance();

    bool isDay() const { return isDay_; }
    // The opacity of what shows the night (a window's night sky, a switch's moon): 1 at night.
    double nightAlpha() const { return isDay_ ? 0 : 1; }
    // Flips the flag, plays the switch sound and broadcasts "DAYNIGHT".
    void change();
    // Subscribes the callback (its owner is the receiver) in the default band.
    void addListener(const core::Listener::Callback& callback);
    // Unsubscribes a receiver that goes away, so the bus never calls a dead one.
    void removeListener(const core::Listener::Callback& callback);

    // Day again (a new launch); subscribers stay.
    void reset() { isDay_ = true; }

    core::Listener listener;

private:
    DayNightListener() = default;
    bool isDay_ = true;
};

}  // namespace hospital::vo
