#pragma once
// The tissue dispenser on floor 2. Its outlet `ani` holds the waiting tissue
// (at first the one drawn there) behind a 74 x 62 window. A press on it hands
// the tissue into the drag and takes one off the stock, which every
// dispenser shares for the application's life (20 at start, not reset when a
// dispenser is made); while tissues are left a new one slides down into the
// window in 0.5 s, and only then is the next press served. At stock 0 the
// outlet stays empty. A tissue thrown away gives one back (`recycle()`); when
// the stock comes back to 1 the dispenser made last brings up a tissue.
#include <memory>

#include "game/ui/LastMade.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {
class OutletWindow;
}

namespace hospital::ui::f2 {

class WeiShengZhiBox : public rt::MovieClip, public LastMade<WeiShengZhiBox> {
public:
    static constexpr const char* CLASS_NAME = "ui.f2.WeiShengZhiBox";
    static constexpr const char* ITEM_CLASS = "ui.f2.WeiShengZhi";
    static constexpr int START_STOCK = 20;
    static constexpr double WINDOW_W = 74, WINDOW_H = 62;
    static constexpr double ITEM_X = 37, ITEM_Y = 31;

    ~WeiShengZhiBox() override;
    void onConstructed() override;

    // One tissue more in the stock; called by a tissue that was thrown away.
    static void recycle();
    // One tissue fewer, for a tissue handed out; false when there was none.
    static bool take();
    static int stock() { return stock_; }

    // Brings up a new tissue when the outlet is empty.
    void createNew();
    bool canTouch() const { return canTouch_; }

protected:
    // Shows a new tissue in the slot (the dispenser had run out).
    virtual void refill() { createNew(); }

private:
    void onDown(rt::Event& event);
    void onComplete() { canTouch_ = true; }

    rt::NodePtr ani_;
    std::shared_ptr<base::OutletWindow> window_;
    bool canTouch_ = true;

    static inline int stock_ = START_STOCK;
};

}  // namespace hospital::ui::f2
