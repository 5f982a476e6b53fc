/*
 * Shows one common time on all registered clocks and speaks it when a clock is pressed. The first
 * registered clock drives: its doTick advances the stamp and broadcasts the hand angles over the
 * shared bus, and onTick applies them on each listening clock. When the driver is destroyed, the
 * next clock takes over its stamp and its Ticker subscription. Presses feed a medal count and
 * start speech, of which one runs at a time.
 */
#include "game/ui/dpstore/Clock.h"

#include <algorithm>

#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Listener.h"
#include "game/core/Ticker.h"
#include "game/ui/dpstore/SpokenTime.h"
#include "game/vo/GameData.h"
#include "game/vo/RewardsCollection.h"
#include "runtime/base/clock.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::dpstore {
namespace {

// The clock pointers do not own anything; the destructor takes a registered clock out of both
// lists so that none dangles. The bus exists only between the first registration and a reset.
struct Shared {
    std::unique_ptr<core::Listener> bus;
    std::vector<Clock*> clocks;  // registered, the driving one first
    bool stamped = false;
    std::vector<const Clock*> clickedArray;
    bool isShowing = false;
    unsigned speech = 0;  // which spoken time is running, so a reset drops the end of an old one
};

Shared& shared() {
    static Shared s;
    return s;
}

void drive(Clock& clock) { core::Ticker::getInstance().addListener(rt::bind(&clock, &Clock::doTick)); }

}  // namespace

Clock::~Clock() {
    Shared& s = shared();
    auto at = std::find(s.clocks.begin(), s.clocks.end(), this);
    // A clock that never registered, or was dropped by reset(), has no place in the list and
    // nothing to hand over.
    if (at == s.clocks.end()) return;
    bool driving = at == s.clocks.begin();
    s.clocks.erase(at);
    std::erase(s.clickedArray, this);
    if (s.bus) s.bus->removeListener(TICK, rt::bind(this, &Clock::onTick));
    if (!driving) return;
    core::Ticker::getInstance().removeListener(rt::bind(this, &Clock::doTick));
    // The time goes on with the next clock.
    if (s.clocks.empty()) return;
    // The stamp must be passed on because `stamped` stays true, so the new driver's first tick
    // adds to it and does not read the wall clock.
    s.clocks.front()->stamp = stamp;
    drive(*s.clocks.front());
}

void Clock::onConstructed() {
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Clock::onDown));
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &Clock::onAdded));
}

void Clock::onAdded(rt::Event&) {
    // Being added to the stage again does not register the clock twice. reset() clears this flag,
    // so a clock that is added afterwards registers anew.
    if (inited) return;
    inited = true;
    hUI = getChildByName("hView");
    mUI = getChildByName("mView");
    addListener(*this);
}

void Clock::addListener(Clock& clock) {
    Shared& s = shared();
    // A second entry would survive the single erase in the destructor and leave a dangling
    // pointer.
    if (std::find(s.clocks.begin(), s.clocks.end(), &clock) != s.clocks.end()) return;
    if (!s.bus) s.bus = std::make_unique<core::Listener>();
    s.clocks.push_back(&clock);
    if (s.clocks.size() == 1) drive(clock);
    s.bus->addListener(TICK, rt::bind(&clock, &Clock::onTick));
}

core::Listener* Clock::listener() { return shared().bus.get(); }

bool Clock::isShowing() { return shared().isShowing; }

void Clock::reset() {
    Shared& s = shared();
    // Must come before the list is cleared, since the driving clock is known only as its front.
    if (!s.clocks.empty()) core::Ticker::getInstance().removeListener(rt::bind(s.clocks.front(), &Clock::doTick));
    for (Clock* clock : s.clocks) clock->inited = false;
    s.bus.reset();
    s.clocks.clear();
    s.stamped = false;
    s.clickedArray.clear();
    s.isShowing = false;
    ++s.speech;
}

void Clock::doTick(const rt::RecordPtr& tick) {
    Shared& s = shared();
    // The first tick after a start or reset takes the wall time and ignores dt; later ticks add
    // their dt to it.
    if (!s.stamped) {
        s.stamped = true;
        stamp = rt::clock::wallNow();
    } else if (tick) {
        stamp += static_cast<std::int64_t>(tick->number("dt"));
    }
    rt::clock::TimeOfDay t = rt::clock::localTime(stamp);
    // At 15:30:00 h12 is 3, the minute angle is 30 * 6 - 90 = 90 and the hour angle is 3.5 * 30 -
    // 90 = 15. Hours 0 and 12 pass unchanged and give -90 and 270, the same direction.
    int h12 = t.hour > 12 ? t.hour - 12 : t.hour;
    double mRotation = (t.minute + t.second / 60.0) * 6 - 90;
    double hRotation = (h12 + t.minute / 60.0) * 30 - 90;
    s.bus->broadcast(TICK, rt::Record::make({{"hour", t.hour},
                                             {"minute", t.minute},
                                             {"hRotation", hRotation},
                                             {"mRotation", mRotation}}));
}

void Clock::onTick(const rt::RecordPtr& payload) {
    hour = static_cast<int>(payload->number("hour"));
    minute = static_cast<int>(payload->number("minute"));
    if (hUI) hUI->setRotation(payload->number("hRotation"));
    if (mUI) mUI->setRotation(payload->number("mRotation"));
}

void Clock::onDown(rt::Event& event) {
    event.stopPropagation();
    // Counting comes before speaking, so a press during a running announcement still counts
    // towards the medal.
    countForMedal();
    speak();
}

void Clock::countForMedal() {
    auto medals = vo::RewardsCollection::getInstance();
    if (medals->hasGot(MEDAL_CLOCKS)) return;
    std::vector<const Clock*>& pressed = shared().clickedArray;
    // Pressing the same clock again adds nothing; CLOCKS_FOR_MEDAL different ones are needed.
    if (std::find(pressed.begin(), pressed.end(), this) == pressed.end()) pressed.push_back(this);
    if (pressed.size() < CLOCKS_FOR_MEDAL) return;
    pressed.clear();
    medals->show(MEDAL_CLOCKS);
}

void Clock::speak() {
    Shared& s = shared();
    if (s.isShowing) return;
    s.isShowing = true;
    // The callback keeps this number by value. If reset() or a newer announcement has moved the
    // counter on, the late ending no longer matches and leaves isShowing alone.
    unsigned speech = ++s.speech;
    // Every word ends, spoken or not (a word that cannot start ends at once), so the clocks always speak again.
    controller::sound::SoundCtrller::getInstance().playQueen(
        spokenTime(hour, minute, vo::GameData::lang == vo::GameData::LANG_ENGLISH), [speech] {
            Shared& now = shared();
            if (now.speech == speech) now.isShowing = false;
        });
}

}  // namespace hospital::ui::dpstore
