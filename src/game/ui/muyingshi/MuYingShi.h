#pragma once
// The mother-and-baby room: when built, `bed1` gets the monitors `m11` and
// `m12` and `bed2` gets `m21`, switched on while the bed is occupied.
#include <functional>

#include "game/ui/stores/Store.h"

namespace hospital::ui::muyingshi {

class MuYingShi : public stores::Store {
public:
    static constexpr double WIDTH = 6025;

    // Hands a monitor to a bed (its addMachine); set by the bed's class.
    static inline std::function<void(rt::DisplayObject& bed, const rt::NodePtr& machine)> addMachine;

protected:
    void initData() override;
    void initUI() override;
};

}  // namespace hospital::ui::muyingshi
