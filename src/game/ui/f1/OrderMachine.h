#pragma once
// The queue-ticket machine of floor 1. A press on its button `clickMc`
// takes the next number of the ticket pool and slides a ticket showing it
// down into the outlet `noC` (a 78 x 78 window, 0.5 s); a press on the ticket
// once it is out hands it into the drag. One ticket at a time; with the pool
// empty the button does nothing and the sign `noResource` shows until a
// thrown-away ticket brings its number back. The machine made last is the
// one a returning ticket tells.
#include <memory>

#include "game/ui/LastMade.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {
class OutletWindow;
}

namespace hospital::ui::f1 {

class OrderMachine : public rt::MovieClip, public LastMade<OrderMachine> {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.OrderMachine";
    static constexpr double WINDOW_SIZE = 78;
    static constexpr double TICKET_X = 39, TICKET_Y = 39;

    ~OrderMachine() override;
    void onConstructed() override;

    // The ticket machine made last, or null while none lives.
    static OrderMachine* getInstance() { return last(); }

    // Called when a ticket's number went back into the pool: the sign shows exactly while the pool is empty.
    void onRecycle();

    bool canTouch() const { return canTouch_; }

private:
    void onMachineDown(rt::Event& event);
    void onNoDown(rt::Event& event);
    void onComplete();

    rt::NodePtr clickMc_, noC_;
    std::shared_ptr<base::OutletWindow> window_;
    bool canTouch_ = false;
};

}  // namespace hospital::ui::f1
