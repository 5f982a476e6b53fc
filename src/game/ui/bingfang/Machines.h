#pragma once
// The ward's bedside machines, fetched by their beds from the room by name.
#include <memory>

#include "game/ui/base/Machine.h"

namespace hospital::ui::bingfang {

class Bed;

// The heart monitor with its drip stand: the heart trace `xindiantu` (frame 1
// dark, frame 2 the trace) and the drip tube `guan`, shown while on. The drip
// stand `diaoShui` answers taps by itself.
class Machine1 : public base::Machine {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.Machine1";

    void show(bool on) override;
    void setBed(Bed* bed);
    Bed* bed() const;
    // Starts or ends the drip by hand, while someone lies in the bed: built
    // for a tap, but no press is bound to it.
    void onClick();

private:
    std::weak_ptr<rt::DisplayObject> bed_;
};

// The meter panel: the dial `yibiao1` (frame 2 lit) and the bars `yibiao2`,
// which move while on and stand still where they are while off.
class Machine2 : public base::Machine {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.Machine2";

    void show(bool on) override;
};

}  // namespace hospital::ui::bingfang
