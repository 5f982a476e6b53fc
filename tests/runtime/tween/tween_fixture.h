#pragma once
// A virtual clock and a fresh tween engine and timer queue, and a plain object to tween.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/base/clock.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"
#include "runtime/tween/tween_target.h"

namespace tweentest {

struct Box {
    double x = 0, y = 0;
};

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        rt::tweens().reset();
        rt::timers().reset();
    }
    ~TweenFixture() override {
        rt::tweens().reset();
        rt::timers().reset();
    }

    // One frame of ms milliseconds: timers, then tweens.
    void frame(std::uint32_t ms) {
        clock.advance(ms);
        rt::timers().advance();
        rt::tweens().advance();
    }
    void frames(int count, std::uint32_t ms) {
        for (int i = 0; i < count; ++i) frame(ms);
    }
    rt::TweenTarget target() const { return rt::TweenTarget::fields(box, {{"x", &Box::x}, {"y", &Box::y}}); }

    rt::clock::VirtualClock clock;
    std::shared_ptr<Box> box = std::make_shared<Box>();
};

}  // namespace tweentest
