#pragma once
// The outpatient clinic's sink: every one shares one running-water sound.
#include "game/ui/base/Sink.h"

namespace hospital::ui::menzhen {

class ShuiCao : public base::Sink {
public:
    static constexpr const char* CLASS_NAME = "ui.menzhen.ShuiCao";

    ShuiCao() : base::Sink({21, 1}, {-4, 6}, CLASS_NAME) {}
};

}  // namespace hospital::ui::menzhen
