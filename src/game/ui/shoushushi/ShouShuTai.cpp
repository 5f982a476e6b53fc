/*
 * Accepts a character dropped over the holder, lays it at an offset chosen by its skin and
 * switches the monitors and two sounds on. A press on the patient comes back through onPressedOut
 * and switches them off. Everything hinges on the holder found during construction; without it
 * every drop is refused.
 */
#include "game/ui/shoushushi/ShouShuTai.h"

#include "game/Log.h"
#include "game/ui/base/Person.h"
#include "game/vo/Constant.h"
#include "game/vo/ViewAndSound.h"

namespace hospital::ui::shoushushi {

rt::Point ShouShuTai::lyingPlace(int skin) {
    switch (skin) {
        case 6: return {18, -23};
        case 8: return {15, 153};
        default: return {14, -4};
    }
}

// Built from the class name alone, so adding and removing meet under the same key without an id
// being stored.
std::string ShouShuTai::traceKey() { return std::string(CLASS_NAME) + "_xindiantu"; }
std::string ShouShuTai::heartKey() { return std::string(CLASS_NAME) + "_xin_tiao"; }

ShouShuTai::ShouShuTai() { acceptableList.push_back(vo::Constant::TYPE_PERSON); }

void ShouShuTai::onConstructed() {
    OccupantHolder::onConstructed();
    holder_ = getChildByNameAs<rt::MovieClip>("container");
    if (holder_)
        answerPresses(*holder_);
    else
        log(this, "no container");
    for (int i = 1; i <= MONITORS; ++i)
        if (!getChildByName("m" + std::to_string(i))) log(this, "no monitor", "m" + std::to_string(i));
    setMonitors(false);
}

// Both ranges exclude their ends: an origin at x 129 is taken, one at 130 is not.
bool ShouShuTai::canAcceptItem(const vo::TouchedPointItem& item) {
    if (!holder_ || !item.view) return false;
    rt::Point o = originIn(*item.view, *holder_);
    return -130 < o.x && o.x < 130 && -94 < o.y && o.y < 160;
}

void ShouShuTai::handleDrop(const vo::TouchedPointItem& item) {
    auto* person = dynamic_cast<base::Person*>(item.view.get());
    if (!holder_ || !person) return;
    // The earlier patient goes before the newcomer is taken in, so only the old one is pushed.
    evict(*holder_, EVICTION);
    take(item.view, *holder_);
    rt::Point place = lyingPlace(person->skin());
    person->setPosition(place.x, place.y);
    log(this, "patient", person->name());
    setMonitors(true);
}

void ShouShuTai::onPressedOut(rt::DisplayObject&) { setMonitors(false); }

void ShouShuTai::setMonitors(bool on) {
    for (int i = 1; i <= MONITORS; ++i)
        if (auto monitor = getChildByNameAs<rt::MovieClip>("m" + std::to_string(i))) monitor->gotoAndStop(on ? 2 : 1);
    vo::ViewAndSound& sounds = vo::ViewAndSound::getInstance();
    if (on) {
        // Under the same keys: a second patient replaces the pair.
        sounds.addItem(self(), TRACE_SOUND, traceKey());
        sounds.addItem(self(), HEART_SOUND, heartKey());
    } else if (on_) {
        // Skipped while already off, as in the call from onConstructed, which only sets the
        // frames.
        sounds.removeItemById(traceKey());
        sounds.removeItemById(heartKey());
    }
    on_ = on;
}

}  // namespace hospital::ui::shoushushi
