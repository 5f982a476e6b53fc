#pragma once
// A fixture base: a 1920 x 1080 stage on the virtual clock, driven frame by
// frame in the frame loop's order, tweens and timers emptied before and after
// each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/Classes.h"
#include "game/controller/ScreenSolution.h"
#include "game/core/Ticker.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/audio_backend.h"
#include "runtime/base/clock.h"
#include "runtime/display/stage.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"

namespace testsupport {

inline constexpr std::uint32_t FRAME_MS = 1000 / 24;

// One displayed frame `ms` after the previous one: timers, sound, tweens, then
// the stage's frame ("enterFrame" and the timelines).
inline void playFrame(rt::clock::VirtualClock& clock, rt::Stage& stage, std::uint32_t ms = FRAME_MS) {
    clock.advance(ms);
    rt::timers().advance();
    rt::audio().pump();
    rt::tweens().advance();
    stage.advanceFrame();
}

// The game's classes made from the shared library's artwork.
inline void useGameClasses() {
    hospital::registerClasses();
    rt::assets().useForClasses();
}

// The game's classes made from its artwork, loaded into a library of the test's own.
inline void useGameClasses(rt::AssetLibrary& library) {
    hospital::registerClasses();
    library.load(HOSPITAL_ASSETS_DIR);
    library.useForClasses();
}

// The screen the game lays itself out for: 1920 x 1080.
inline void useFullScreen() {
    hospital::controller::ScreenSolution::getInstance().init(1920, 1080);
    hospital::controller::ScreenSolution::getInstance().update(1920, 1080);
}

// The frame clock unpaused, ticking with the frames of `stage`.
inline void startTicker(rt::Stage& stage) {
    hospital::core::Ticker::getInstance().setPaused(false);
    hospital::core::Ticker::getInstance().init(stage);
}

class StageTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t FRAME_MS = testsupport::FRAME_MS;

    StageTest() {
        rt::tweens().reset();
        rt::timers().reset();
    }
    ~StageTest() override {
        stage->removeChildren();
        rt::tweens().reset();
        rt::timers().reset();
    }

    void frame(std::uint32_t ms = FRAME_MS) { playFrame(clock, *stage, ms); }
    void frames(int n, std::uint32_t ms = FRAME_MS) {
        for (int i = 0; i < n; ++i) frame(ms);
    }

    rt::clock::VirtualClock clock{1000};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1920, 1080);
    rt::InputInjector input{*stage};
};

}  // namespace testsupport
