#pragma once
// The canteen tray and the plate: draggable carriers whose inner layer
// `container` (made at the origin, on top of the drawing) holds what is set
// on them, so it rides along when they are dragged. What lies on them is
// never offered a drop itself: a drop over a cup on a tray goes to the tray.
//
// Trays stack: each holds at most one tray in its layer, STACK_STEP above
// it. A tray is dropped onto the top tray of a stack of empty trays; an item
// onto the topmost tray of a stack and pulled onto its surface.
#include <memory>

#include "game/ui/base/InteractiveContainer.h"

namespace hospital::ui::canting {

class TuoPan : public base::InteractiveContainer {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.TuoPan";
    static constexpr double STACK_STEP = 18;
    // Where an item's valid rectangle is pulled to on the tray's surface.
    static constexpr double LEFT = -86, RIGHT = 86, TOP_BOTTOM = -19, LOW_BOTTOM = 14;

    TuoPan();
    void onConstructed() override;

    // Puts `tray` on this one, STACK_STEP above it, at once.
    void addTuoPan(const std::shared_ptr<TuoPan>& tray);
    // Puts the record's view onto this tray, pulled onto its surface.
    void addItem(const vo::TouchedPointItem& item);
    // The tray a dropped tray goes onto, or null when a tray of the stack carries something else.
    TuoPan* findTuoPan();
    // The tray a dropped item goes onto: the topmost of a stack of empty trays.
    TuoPan& findItemContainer();
    const std::shared_ptr<rt::Sprite>& container() const { return container_; }

    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    // The tray in the layer when it is the first thing there.
    TuoPan* firstTray() const;

    std::shared_ptr<rt::Sprite> container_ = std::make_shared<rt::Sprite>();
};

// The plate takes an item centred over it with its bottom on its face. Its
// breakage is built but nothing breaks it.
class PanZi : public base::InteractiveContainer {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.PanZi";

    PanZi();
    void onConstructed() override;
    const std::shared_ptr<rt::Sprite>& container() const { return container_; }

    void handleDrop(const vo::TouchedPointItem& item) override;
    bool canBreakup() override { return false; }
    // A broken plate in its place, holding the plate as what it stands for.
    void breakup() override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<rt::Sprite> container_ = std::make_shared<rt::Sprite>();
};

}  // namespace hospital::ui::canting
