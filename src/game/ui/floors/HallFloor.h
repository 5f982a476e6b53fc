#pragma once
// A floor of the hall: 6800 x 1080 of drawn content, shown with 400 px of
// margin on either side once it first reaches the stage. Floors 2 and 3 are
// this class linked under their names; Floor1 and Floor4 add to it.
#include <functional>
#include <string>

#include "game/ui/base/BaseFloor.h"

namespace hospital::ui::floors {

class HallFloor : public base::BaseFloor {
public:
    static constexpr double WIDTH = 6800;
    static constexpr double HEIGHT = 1080;

protected:
    rt::Point surfaceSize() const override { return {WIDTH, HEIGHT}; }
    // The named child of a child of containerView, or null.
    rt::NodePtr inContainer(const std::string& name) const;
};

// Floor 1, the entrance hall: a germ stands in its open lift car when the
// game starts.
class Floor1 : public HallFloor {
public:
    static constexpr const char* GERM = "ui.base.Virus3";

    void onStart() override { HallFloor::onStart(); }

protected:
    void initUI() override;
};

// Floor 4, the top floor: its coin starts riding in the wheelchair.
class Floor4 : public HallFloor {
public:
    // Seats an item in a wheelchair (its addItem); set by the wheelchair's
    // class. Until then the coin stays where it is drawn, beside the chair.
    static inline std::function<void(rt::DisplayObject& wheelchair, const rt::NodePtr& item)> seatInWheelchair;

protected:
    void initUI() override;
};

}  // namespace hospital::ui::floors
