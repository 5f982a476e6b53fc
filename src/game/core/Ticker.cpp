/*
 * Turns the root's frame events into ticks: each frame measures the time since lastStamp_ and
 * renews the stamp, then broadcasts the tick unless the clock is paused.
 */
#include "game/core/Ticker.h"

#include "runtime/base/clock.h"

namespace hospital::core {

Ticker& Ticker::getInstance() {
    static Ticker instance;
    return instance;
}

Ticker::~Ticker() { leaveRoot(); }

void Ticker::init(rt::EventDispatcher& root, unsigned fps) {
    leaveRoot();
    lastStamp_ = rt::clock::now();
    fps_ = fps;
    root.addEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &Ticker::onEnterFrame));
    root_ = root.weak_from_this();
}

void Ticker::leaveRoot() {
    if (auto root = root_.lock())
        root->removeEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &Ticker::onEnterFrame));
    root_.reset();
}

void Ticker::onEnterFrame(rt::Event&) {
    std::uint32_t now = rt::clock::now();
    std::uint32_t dt = now - lastStamp_;
    lastStamp_ = now;
    if (isPaused_) return;
    // At 24 fps a frame of 50 ms gives a factor of 50 / 1000.0 × 24 = 1.2.
    listener_.broadcast(TICKER, rt::Record::make({{"dt", dt}, {"factor", dt / 1000.0 * fps_}}));
}

}  // namespace hospital::core
