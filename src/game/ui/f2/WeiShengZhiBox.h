#pragma once
// The tissue dispenser, as far as its tissues need it: one stock shared by
// every dispenser, 20 when the application starts; a tissue handed out takes
// one off, a tissue thrown away gives one back (`recycle()`). When the stock
// comes back to 1 the dispenser made last shows a new tissue in its slot.
// Making and handing out the tissues comes with the dispenser's own artwork.
#include "game/ui/LastMade.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::f2 {

class WeiShengZhiBox : public rt::MovieClip, public LastMade<WeiShengZhiBox> {
public:
    static constexpr const char* CLASS_NAME = "ui.f2.WeiShengZhiBox";
    static constexpr int START_STOCK = 20;

    // One tissue more in the stock; called by a tissue that was thrown away.
    static void recycle();
    // One tissue fewer, for a tissue handed out; false when there was none.
    static bool take();
    static int stock() { return stock_; }

protected:
    // Shows a new tissue in the slot (the dispenser had run out).
    virtual void refill() {}

private:
    static inline int stock_ = START_STOCK;
};

}  // namespace hospital::ui::f2
