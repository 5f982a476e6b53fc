#pragma once
// The mother-and-baby room's beds and their instrument. The room hands each
// bed its machines (addMachine); they are on while someone lies in the bed.
//   - A character whose origin lies in -140 < x < 160, -250 < y < 117 lies
//     at once at (10, -73).
//   - The baby, by its origin in -168 < x < 132, -400 < y < -100, comes to
//     x -18 at once and moves up or down until its valid rectangle's bottom
//     lies at -147.
// No sound. A press on the occupant lifts it into the child's drag.
#include "game/ui/base/MachineBed.h"

namespace hospital::ui::muyingshi {

// The baby monitor: `yiqi` at frame 2 while on.
class Machine1 : public base::Machine {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.Machine1";
    void show(bool on) override;
};

class Bed : public base::MachineBed {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.Bed";
    static constexpr rt::Point LIE{10, -73};
    static constexpr double BABY_X = -18;
    static constexpr double BABY_BOTTOM = -147;

    Bed();
    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
};

}  // namespace hospital::ui::muyingshi
