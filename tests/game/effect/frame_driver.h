#pragma once
// Drives displayed frames on the virtual clock: the frame clock ticks on its
// root's frame event, the pooled engines on their own.
#include <memory>

#include "game/core/Ticker.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"
#include "runtime/display/container.h"
#include "runtime/display/frame_broadcast.h"

namespace effect_test {

class FrameDriver {
public:
    FrameDriver() : clock(1000) {
        rt::random::seed(7);
        hospital::core::Ticker::getInstance().setPaused(false);
        hospital::core::Ticker::getInstance().init(*root);
    }

    void frame(std::uint32_t ms) {
        clock.advance(ms);
        rt::broadcast::dispatch(rt::Event::ENTER_FRAME);
    }
    void frames(int n, std::uint32_t ms) {
        for (int i = 0; i < n; ++i) frame(ms);
    }

    rt::clock::VirtualClock clock;
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
};

}  // namespace effect_test
