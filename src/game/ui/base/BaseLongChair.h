#pragma once
// The waiting bench: any number of characters and things sit side by side.
// What is dropped on it is pulled into the seat area `hitView` and set at the
// seat's height; what it then overlaps is pushed aside, in waves, each thing
// keeping 5 px from the one that pushed it; what is pushed past an end slides
// off and goes back through the floor's drop search (not to this bench).
// The depth sort sees the bench's bottom edge 20 px higher than drawn.
#include <optional>

#include "game/ui/base/OccupantHolder.h"

namespace hospital::ui::base {

class BaseLongChair : public OccupantHolder {
public:
    static constexpr double PERSON_LEFT = 61, PERSON_RIGHT = 50;  // a character's span around its origin
    static constexpr double PERSON_SEAT_Y = 4.4;
    static constexpr double ITEM_CENTRE_Y = -43;
    static constexpr double GAP = 5;
    static constexpr double PERSON_OFF_LEFT = -232, PERSON_OFF_RIGHT = 247;

    BaseLongChair();
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    rt::Sprite& container() { return *container_; }
    // The seat area in the bench's coordinates, measured once.
    rt::Rect hitRect();

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    std::optional<rt::Rect> measureBounds(bool withStrokes) const override;

private:
    std::shared_ptr<rt::Sprite> container_;
    rt::NodePtr hitViewMc_;
    std::optional<rt::Rect> hitRect_;
};

}  // namespace hospital::ui::base
