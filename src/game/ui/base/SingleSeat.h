#pragma once
// A chair for one: the seat layer at the chair's origin holds one occupant.
// A character is taken when its origin lies in the chair's box; an item, on
// chairs that take items, when its valid rectangle passes the chair's test.
// The newcomer evicts the occupant by the chair's offset, keeps its place on
// the screen in the seat layer and moves: a character to the seat point, an
// item by the chair's rest rule.
#include <functional>
#include <string>

#include "game/ui/base/OccupantHolder.h"

namespace hospital::ui::base {

class SingleSeat : public OccupantHolder {
public:
    struct Row {
        bool personsOnly = true;
        rt::Rect personBox;  // strict, on the origin in the chair's coordinates
        std::function<bool(const rt::Rect&)> itemTest;  // on the valid rectangle; none: no items
        // The eviction offset of the occupant (its valid rectangle in the seat layer given).
        std::function<rt::Point(const rt::Rect&)> eviction;
        rt::Point personSeat;
        std::function<rt::Point(const rt::Rect&)> itemRest;  // the item's move from its valid rectangle
        bool searched = false;
        std::string layerName = "container";
    };

    void handleDrop(const vo::TouchedPointItem& item) override;
    rt::Sprite& seat() { return *seat_; }

protected:
    explicit SingleSeat(Row row);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    Row row_;
    std::shared_ptr<rt::Sprite> seat_;
};

// Strictly inside a box of the plane.
bool strictlyIn(rt::Point p, const rt::Rect& box);

}  // namespace hospital::ui::base
