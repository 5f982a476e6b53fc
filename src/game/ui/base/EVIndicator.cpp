/*
 * Runs the lift's floor buttons as one choice shared by several panels. A click reaches choose,
 * which filters and counts it, updates the live panels through the static instances_ list and then
 * announces the floor. The chosen floor is not stored anywhere: it is read back from the button
 * that stands on frame 2.
 */
#include "game/ui/base/EVIndicator.h"

#include <algorithm>

#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "game/controller/GDTController.h"
#include "game/events/ExEvent.h"
#include "game/ui/base/ZhiTi.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::base {

EVIndicator::~EVIndicator() {
    for (const auto& button : buttons_)
        MouseTouch::removeEventListener(*button, rt::MouseEvent::CLICK, rt::bind(this, &EVIndicator::onClick));
}

void EVIndicator::onConstructed() {
    rt::MovieClip::onConstructed();
    for (int f = 1; f <= FLOORS; ++f) {
        auto button = getChildByNameAs<rt::MovieClip>("f" + std::to_string(f));
        if (!button) continue;
        buttons_.push_back(button);
        button->setMouseChildren(false);
        MouseTouch::addEventListener(*button, rt::MouseEvent::CLICK, rt::bind(this, &EVIndicator::onClick));
    }
    // Entries are weak, so panels that have been destroyed are swept out here before the new one
    // joins.
    std::erase_if(instances_, [](const auto& weak) { return weak.expired(); });
    instances_.push_back(std::dynamic_pointer_cast<EVIndicator>(self()));
    show(1);
}

void EVIndicator::onClick(rt::Event& event) {
    auto* button = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
    if (!button || button->name().size() < 2) return;
    // The number starts at the second character, so "f3" gives 3.
    choose(std::atoi(button->name().c_str() + 1));
}

void EVIndicator::choose(int floor) {
    if (floor < 1 || floor > FLOORS || floor == chosen()) return;
    // Only an open car at rest takes a choice, so the floors never stay without input.
    if (!ZhiTi::standsOpen()) return;
    // The count runs 1, 2, 0, 1 and so on, so the third, sixth and ninth choices reach 0 and ask
    // for the advert.
    count_ = (count_ + 1) % ADVERT_EVERY;
    if (count_ == 0) controller::GDTController::getInstance().showInterstitial();
    LogApp::getInstance().logEvent(LOG_NAME + std::to_string(floor));
    // The panels change before the event goes out, so a listener that asks a listed panel for
    // chosen() already gets the new floor.
    showChosen(floor);
    events::ExEvent chosenEvent(EVINDICATOR, rt::Record::make({{"floor", floor}}), true);
    dispatchEvent(chosenEvent);
}

void EVIndicator::showChosen(int floor) {
    for (const auto& weak : instances_)
        if (auto panel = weak.lock()) panel->show(floor);
}

void EVIndicator::show(int floor) {
    for (const auto& button : buttons_) button->gotoAndStop(button->name() == "f" + std::to_string(floor) ? 2 : 1);
}

int EVIndicator::chosen() const {
    for (const auto& button : buttons_)
        if (button->currentFrame() == 2) return std::atoi(button->name().c_str() + 1);
    return 0;
}

void EVIndicator::reset() {
    instances_.clear();
    count_ = 0;
}

}  // namespace hospital::ui::base
