#pragma once
// A holder behind a door that a tap opens and shuts: the drawn child `door`
// shows frame 1 shut and frame 2 open, a tap sends it to the other frame
// (with the piece's sound, if it has one), and the holder takes items only
// while it stands open. Nothing else moves the door, and shutting it hides
// nothing by itself: what the door covers is the artwork's drawing.
//
// The box of the row is tested on the item's valid rectangle in the piece's
// own coordinates; a drawer also keeps the item inside the bounds of its
// shut door, measured once when the piece is made. The rest rule, the
// receiving container and the sort are the holder idiom's (Holder::Row).
#include <memory>
#include <optional>
#include <string>

#include "game/ui/base/Holder.h"
#include "runtime/display/event.h"

namespace hospital::ui::base {

class ClickDoorHolder : public Holder {
public:
    struct Door {
        std::string sound;        // played on every tap; empty: silent
        bool withinDoor = false;  // the item must lie inside the shut door's bounds
        bool belowTop = false;    // the inner layer goes one place below the topmost child
    };

    ~ClickDoorHolder() override;
    void onConstructed() override;

    bool isOpen() const;
    const std::shared_ptr<rt::MovieClip>& door() const { return door_; }
    // The shut door's bounds in the piece's coordinates (drawers).
    const std::optional<rt::Rect>& doorRect() const { return doorRect_; }

protected:
    ClickDoorHolder(Row row, Door door);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    // After a tap has moved the door.
    virtual void doorMoved() {}

private:
    void onDoorClick(rt::Event& event);

    Door settings_;
    std::shared_ptr<rt::MovieClip> door_;
    std::optional<rt::Rect> doorRect_;
};

}  // namespace hospital::ui::base
