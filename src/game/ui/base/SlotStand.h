#pragma once
// A stand that hands out floating things from drawn slots and takes them
// back (the bubble stand, the balloon stand). A press on a slot (`b3`, `p2`)
// hides it, makes an item of the class PREFIX + the slot's number at the
// press point inside the stand and raises its "drag_start" (the item is not
// told "SELECTED" and has no birthplace). An item let go over the stand's
// return area shows its slot again and leaves the scene.
#include <string>
#include <vector>

#include "game/ui/base/DropContainer.h"

namespace hospital::ui::base {

class SlotStand : public DropContainer {
public:
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;
    bool takesFloaters() const override { return true; }

    // The slot an item belongs to: the slot letter and the number its class name ends with.
    std::string targetNameOf(const rt::DisplayObject& item) const;

protected:
    // slots: the names of the slot clips; itemClass: the qualified class name before the number;
    // returnArea: in the stand's coordinates.
    SlotStand(std::vector<std::string> slots, std::string itemClass, rt::Rect returnArea, std::int32_t kind);

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    // Whether the item's own slot must be hidden for it to come back.
    virtual bool needsEmptySlot() const = 0;

private:
    void onItemDown(rt::Event& event);

    std::vector<std::string> slots_;
    std::string itemClass_;
    rt::Rect returnArea_;
    rt::EventListener pressListener_;
};

}  // namespace hospital::ui::base
