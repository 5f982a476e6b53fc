#pragma once
// The two taps of the bathtub: frame 2 runs the water with the looping
// "FX_SHUI_LONG_TOU", each under a key of its own class, so they run and stop apart.
#include "game/ui/base/Click2LoopSound.h"

namespace hospital::ui::muyingshi {

inline constexpr const char* FX_SHUI_LONG_TOU = "FX_SHUI_LONG_TOU";

class ShuiLongTou : public base::Click2LoopSound {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.ShuiLongTou";
    ShuiLongTou() : Click2LoopSound(FX_SHUI_LONG_TOU, CLASS_NAME) {}
};

class ShuiLongTou2 : public base::Click2LoopSound {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.ShuiLongTou2";
    ShuiLongTou2() : Click2LoopSound(FX_SHUI_LONG_TOU, CLASS_NAME) {}
};

}  // namespace hospital::ui::muyingshi
