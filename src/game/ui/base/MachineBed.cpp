/*
 * Keeps the bedside machines in step with the occupant layer. ADDED and REMOVED events from that
 * layer lead to sync(), which looks for an InteractiveObj among its children, and setOn() passes a
 * change of state to the machines still alive and to switched(). layIn() evicts before it adds the
 * newcomer.
 */
#include "game/ui/base/MachineBed.h"

#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui::base {

void MachineBed::onConstructed() {
    OccupantHolder::onConstructed();
    personContainer_ = addLayer("personContainer", 0, 0, false, 1);
    answerPresses(*personContainer_);
    personContainer_->addEventListener(rt::Event::ADDED, rt::bind(this, &MachineBed::onLayerChanged));
    personContainer_->addEventListener(rt::Event::REMOVED, rt::bind(this, &MachineBed::onLayerChanged));
}

void MachineBed::addMachine(const std::shared_ptr<Machine>& machine) {
    if (!machine) return;
    machines_.push_back(machine);
    // A machine registered while the bed is occupied takes over the present state at once.
    machine->show(on_);
}

std::vector<std::shared_ptr<Machine>> MachineBed::machines() const {
    std::vector<std::shared_ptr<Machine>> out;
    for (const auto& m : machines_)
        if (auto machine = m.lock()) out.push_back(machine);
    return out;
}

InteractiveObj* MachineBed::layIn(const vo::TouchedPointItem& item, bool keepPlace) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !personContainer_) return nullptr;
    evict(*personContainer_, EVICTION);
    if (keepPlace) return take(item.view, *personContainer_);
    personContainer_->addChild(item.view);
    return obj;
}

void MachineBed::onLayerChanged(rt::Event& event) {
    const auto* child = dynamic_cast<const rt::DisplayObject*>(event.target());
    if (!child || child->parent() != personContainer_.get()) return;  // something a lying character holds
    // The child being removed can still be listed while REMOVED is raised, so it is left out of
    // the count.
    sync(event.type() == rt::Event::REMOVED ? child : nullptr);
}

void MachineBed::sync(const rt::DisplayObject* leaving) {
    bool occupied = false;
    for (const rt::NodePtr& child : personContainer_->children())
        if (child.get() != leaving && dynamic_cast<const InteractiveObj*>(child.get())) occupied = true;
    setOn(occupied);
}

void MachineBed::setOn(bool on) {
    // Without a change nothing is told, so a second occupant does not restart the machines.
    if (on == on_) return;
    on_ = on;
    for (const auto& machine : machines()) machine->show(on);
    switched(on);
}

}  // namespace hospital::ui::base
