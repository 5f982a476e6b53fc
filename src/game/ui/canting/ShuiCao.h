#pragma once
// The canteen sink: each one made has its own running-water sound, keyed
// "canting_shui_cao_" followed by the number of canteen sinks made before it.
#include <string>

#include "game/ui/base/Sink.h"

namespace hospital::ui::canting {

class ShuiCao : public base::Sink {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.ShuiCao";

    ShuiCao() : base::Sink({21, 1}, {-4, 6}, getIdx()) {}

    // The next sink's sound key.
    static std::string getIdx() { return "canting_shui_cao_" + std::to_string(count_++); }
    // A dragged coffee cup reports itself here; the sink does nothing with it.
    static void notify(const rt::DisplayObject&) {}

private:
    static inline int count_ = 0;
};

}  // namespace hospital::ui::canting
