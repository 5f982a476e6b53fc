#pragma once
// A bed with bedside machines: one occupant in a layer inserted as the bed's
// second child (above its first drawn part, below the rest, so the blanket
// covers the one lying there), deaf to presses and not searched, so the
// lying occupant takes no drops. A newcomer evicts the occupant by (0, 0)
// through the shared hand-back; a press on the occupant hands it into the
// child's drag.
//
// The machines are on exactly while a character or a baby lies in the bed:
// laid there they come on, pressed out (or taken away by anything else: a
// room's record, a mini-game) they go off, so an empty bed never shows a
// heart trace. An eviction leaves them on for the newcomer.
#include <memory>
#include <vector>

#include "game/ui/base/Machine.h"
#include "game/ui/base/OccupantHolder.h"

namespace hospital::ui::base {

class MachineBed : public OccupantHolder {
public:
    static constexpr rt::Point EVICTION{0, 0};

    void onConstructed() override;

    // True while the occupant layer holds a child.
    bool hasPerson() const { return personContainer_ && personContainer_->numChildren() > 0; }
    bool machinesOn() const { return on_; }
    rt::Sprite* personContainer() const { return personContainer_.get(); }
    // The machines switched with the bed, in order of registration.
    void addMachine(const std::shared_ptr<Machine>& machine);
    std::vector<std::shared_ptr<Machine>> machines() const;

protected:
    // Evicts the occupant and adds the newcomer on top of the layer, keeping its place on the screen
    // when `keepPlace`, else at its present coordinates (the caller sets it down).
    InteractiveObj* layIn(const vo::TouchedPointItem& item, bool keepPlace);
    // Told when the machines go on or off.
    virtual void switched(bool /*on*/) {}

private:
    void onLayerChanged(rt::Event& event);
    void sync(const rt::DisplayObject* leaving);
    void setOn(bool on);

    std::shared_ptr<rt::Sprite> personContainer_;
    std::vector<std::weak_ptr<Machine>> machines_;
    bool on_ = false;
};

}  // namespace hospital::ui::base
