#pragma once
// The clinic's telephone: a tap at rest makes it ring (frame 2, whose drawn
// animation sends it back to frame 1); every tap while it shows frame 2 plays
// "FX_TEL", so a tap during the ringing rings again.
#include "game/ui/base/Click2Play.h"

namespace hospital::ui::menzhen {

class Tel : public base::Click2Play {
public:
    static constexpr const char* FX_TEL = "FX_TEL";

protected:
    void handleClick() override;
};

}  // namespace hospital::ui::menzhen
