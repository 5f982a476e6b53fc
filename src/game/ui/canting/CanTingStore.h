#pragma once
// The canteen: when built, its five trays `tp1`..`tp5` become one stack on
// `tp1`, and two tables are laid: `desk2` takes the seasoning bottles,
// `desk3` the plates and cups.
#include <functional>

#include "game/ui/stores/Store.h"

namespace hospital::ui::canting {

class CanTingStore : public stores::Store {
public:
    static constexpr double WIDTH = 5075;

    // Sets `upper` on the tray `lower` (its addTuoPan); set by the tray's
    // class. Until then the trays stand where they are drawn.
    static inline std::function<void(rt::DisplayObject& lower, const rt::NodePtr& upper)> addTuoPan;

protected:
    void initData() override;
    void initUI() override;
};

}  // namespace hospital::ui::canting
