#pragma once
// The cash machine, as far as its banknotes need it: one stock of notes shared
// by every cash machine, set to 20 whenever a machine is made and grown by
// `increase()`; the machine made last shows its empty sign `noResource` only
// while the stock is 0. Handing notes out and taking dropped ones back come
// with the machine's own artwork and drop handling.
#include "game/ui/LastMade.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::bf1 {

class ATMMachine : public rt::MovieClip, public LastMade<ATMMachine> {
public:
    static constexpr const char* CLASS_NAME = "ui.bf1.ATMMachine";
    static constexpr int START_STOCK = 20;

    ATMMachine() { stock_ = START_STOCK; }
    void onConstructed() override;

    // One note more in the stock; called by a banknote that was thrown away.
    static void increase();
    static int stock() { return stock_; }

private:
    static void showSign();

    static inline int stock_ = START_STOCK;
};

}  // namespace hospital::ui::bf1
