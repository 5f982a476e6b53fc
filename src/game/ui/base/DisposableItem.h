#pragma once
// An item that leaves for good when it is thrown away: `reborn` makes it
// vanish (it no longer takes presses and leaves its parent) instead of
// returning to where it was first picked up.
#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui::base {

class DisposableItem : public InteractiveObj {
public:
    void reborn() override { vanish(); }
    bool leavesWhenReborn() const override { return true; }
    bool hasVanished() const { return vanished_; }

protected:
    // Leaves for good; false when it had left already, so what it gives back
    // on leaving (a ticket number, a note, a tissue) is given back once.
    bool vanish() {
        if (vanished_) return false;
        vanished_ = true;
        rt::NodePtr keep = self();
        destroy();
        removeFromParent();
        return true;
    }

private:
    bool vanished_ = false;
};

}  // namespace hospital::ui::base
