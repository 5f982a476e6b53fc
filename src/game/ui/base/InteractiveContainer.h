#pragma once
// InteractiveContainer: a draggable item that also takes drops (characters,
// the baby, trays and plates, carriers, cups). Only the inner containers it
// lists are searched for nested targets, never its own children as such. It
// takes nothing while it is off the stage or has no parent.
//
// Deriving one: as an item (InteractiveObj) and as a drop target
// (DropContainer): lists, childContainers, canAcceptItem, handleDrop.
#include "game/ui/base/DropTarget.h"
#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui::base {

class InteractiveContainer : public InteractiveObj, public DropTarget {
public:
    InteractiveContainer() = default;

protected:
    bool isVisible() override { return parent() && stage() && ancestorsVisible(*this); }
    const rt::DisplayObject& dropNode() const override { return *this; }
};

}  // namespace hospital::ui::base
