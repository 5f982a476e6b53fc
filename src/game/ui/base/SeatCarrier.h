#pragma once
// A draggable carrier with one place for a character: the wheelchair and the
// two stretchers. Its inner layer `container` (placed and turned as the
// carrier says, on top of the drawing) holds the occupant, who rides along
// when the carrier is dragged, and is searched first for nested targets, so
// a thing dropped onto the occupant is offered to the occupant.
//
// A character is taken when its registration point, in the carrier's
// coordinates, lies strictly inside the carrier's box; an occupant already
// there is handed back by the carrier's offset (in the layer's coordinates),
// naming the carrier, so the place lays it down elsewhere.
#include <cstdint>
#include <memory>

#include "game/ui/base/InteractiveContainer.h"

namespace hospital::ui::base {

class SeatCarrier : public InteractiveContainer {
public:
    struct Seat {
        rt::Point layer;        // where the inner layer stands
        double turn = 0;        // its rotation, degrees
        rt::Rect box;           // in the carrier: where a dropped character's registration point must lie
        rt::Point place;        // where the occupant stands in the layer
        rt::Point handBack;     // how far a pushed-out occupant slides, in the layer
    };

    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // The character in the place, or null.
    rt::NodePtr occupant() const;
    const std::shared_ptr<rt::Sprite>& container() const { return container_; }

protected:
    SeatCarrier(std::int32_t kind, Seat seat);

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    // Where this character stands in the layer.
    virtual rt::Point placeFor(const rt::DisplayObject& /*person*/) const { return seat_.place; }
    // Told whenever the place fills or empties.
    virtual void occupiedChanged(bool /*occupied*/) {}
    // Takes the character into the place where `at` says, after handing back the one there.
    void seat(const rt::NodePtr& person, rt::Point at);

private:
    void onLeft(rt::Event& event);

    Seat seat_;
    std::shared_ptr<rt::Sprite> container_ = std::make_shared<rt::Sprite>();
    std::weak_ptr<rt::DisplayObject> occupant_;
};

}  // namespace hospital::ui::base
