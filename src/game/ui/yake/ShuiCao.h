#pragma once
// The eye and dental clinic's rinsing sink: its water rises 30 px; every one shares one sound.
#include "game/ui/base/Sink.h"

namespace hospital::ui::yake {

class ShuiCao : public base::Sink {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.ShuiCao";

    ShuiCao() : base::Sink({30, 1}, {0, 5}, "yake_shuicao") {}
};

}  // namespace hospital::ui::yake
