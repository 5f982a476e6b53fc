#pragma once
// A row of seats: the three-seat benches and two-seat sofas of the halls.
// One seat layer per seat (left to right, all searched, so a seated
// character takes drops). A character is taken when its origin lies in the
// row's character box, anything else (wheelchairs and stretchers refused)
// when its valid rectangle lies between the row's sides and heights. The
// seat nearest the dropped thing's centre (a tie goes left) evicts its
// occupant by (30, 50); a character then moves to the seat point, an item so
// that it stands centred on the seat with its bottom on the item line.
#include <optional>
#include <vector>

#include "game/ui/base/OccupantHolder.h"

namespace hospital::ui::base {

class SeatRow : public OccupantHolder {
public:
    struct Row {
        std::vector<double> seats;  // seat x, left to right
        double seatY;
        double personLeft, personRight;  // the character box, strict
        std::optional<double> personTop;  // none: no upper bound
        double personBottom;
        double itemRight;  // the item box: left > -334, right < itemRight, -160 < bottom < 94
        double itemLine;
    };
    static constexpr double ITEM_LEFT = -334;
    static constexpr double ITEM_TOP = -160;
    static constexpr double ITEM_BOTTOM = 94;
    static constexpr rt::Point EVICTION{30, 50};

    void handleDrop(const vo::TouchedPointItem& item) override;
    // The seat layers, left to right.
    const std::vector<std::shared_ptr<rt::Sprite>>& seats() const { return seats_; }

protected:
    explicit SeatRow(Row row);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    Row row_;
    std::vector<std::shared_ptr<rt::Sprite>> seats_;
};

}  // namespace hospital::ui::base
