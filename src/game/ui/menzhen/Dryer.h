#pragma once
// The clinic's hand dryer: frame 2 blows, with the looping "FX_DRIER".
#include "game/ui/base/Click2LoopSound.h"

namespace hospital::ui::menzhen {

class Dryer : public base::Click2LoopSound {
public:
    static constexpr const char* FX_DRIER = "FX_DRIER";
    Dryer() : Click2LoopSound(FX_DRIER, FX_DRIER) {}
};

}  // namespace hospital::ui::menzhen
