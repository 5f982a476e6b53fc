/*
 * Keeps a single day/night flag for the whole program and announces each flip on its own bus.
 */
#include "game/vo/DayNightListener.h"

#include "game/controller/sound/SoundCtrller.h"

namespace hospital::vo {

DayNightListener& DayNightListener::getInstance() {
    static DayNightListener instance;
    return instance;
}

void DayNightListener::change() {
    // Flip before broadcasting: a subscriber that calls isDay() or nightAlpha() inside its
    // callback must already read the new state.
    isDay_ = !isDay_;
    controller::sound::SoundCtrller::getInstance().showFx(FX_SWITCH);
    listener.broadcast(DAYNIGHT, rt::Record::make({{"day", isDay_}}));
}

void DayNightListener::addListener(const core::Listener::Callback& callback) {
    listener.addListener(DAYNIGHT, callback);
}

void DayNightListener::removeListener(const core::Listener::Callback& callback) {
    listener.removeListener(DAYNIGHT, callback);
}

}  // namespace hospital::vo
