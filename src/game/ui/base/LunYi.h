#pragma once
// The wheelchair. Its drawn `view` shows the empty chair on frame 1 and the
// occupied one on frame 2. The occupant stands at SEAT in the inner layer and
// takes no presses itself: a press on it raises the occupant's own drag from
// the chair (the chair empties), while a press on the chair drags the chair
// with whoever sits in it.
#include <memory>

#include "game/ui/base/SeatCarrier.h"

namespace hospital::ui::base {

class LunYi : public SeatCarrier {
public:
    static constexpr const char* CLASS_NAME = "ui.base.LunYi";
    static constexpr rt::Point SEAT{0, 108};

    LunYi();
    void onConstructed() override;

    // Seats a thing of the place where it stands (the hidden coin of floor 4).
    void addItem(const rt::NodePtr& item);
    // The frame `view` shows.
    int viewFrame() const;

protected:
    void occupiedChanged(bool occupied) override;

private:
    void onOccupantDown(rt::Event& event);

    std::shared_ptr<rt::MovieClip> view_;
};

}  // namespace hospital::ui::base
