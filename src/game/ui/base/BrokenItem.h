#pragma once
// A broken piece left where an item broke; thrown away, it is gone and the
// intact item it stands for (`view`) goes back to its birthplace.
#include <memory>
#include <utility>

#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui::base {

class BrokenItem : public InteractiveObj {
public:
    std::shared_ptr<InteractiveObj> view;

    void reborn() override;
    bool leavesWhenReborn() const override { return true; }  // the piece goes, whatever becomes of the item
};

}  // namespace hospital::ui::base
