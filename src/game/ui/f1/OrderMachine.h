#pragma once
// The ticket machine, as far as its tickets need it: the machine made last is
// the one a thrown-away ticket tells, and its empty sign `noResource` shows
// exactly while the ticket pool is empty. Handing tickets out comes with the
// machine's own artwork and press handling.
#include "game/ui/LastMade.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::f1 {

class OrderMachine : public rt::MovieClip, public LastMade<OrderMachine> {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.OrderMachine";

    void onConstructed() override;

    // The ticket machine made last, or null while none lives.
    static OrderMachine* getInstance() { return last(); }

    // Called when a ticket's number went back into the pool.
    void onRecycle();
};

}  // namespace hospital::ui::f1
