#include "game/core/Ticker.h"

#include "runtime/base/clock.h"

namespace hospital::core {

Ticker& Ticker::getInstance() {
    static Ticker instance;
    return instance;
}

void Ticker::init(rt::EventDispatcher& root, unsigned fps) {
    lastStamp_ = rt::clock::now();
    fps_ = fps;
    root.addEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &Ticker::onEnterFrame));
}

void Ticker::onEnterFrame(rt::Event&) {
    std::uint32_t now = rt::clock::now();
    std::uint32_t dt = now - lastStamp_;
    lastStamp_ = now;
    if (isPaused_) return;
    listener_.broadcast(TICKER, rt::Record::make({{"dt", dt}, {"factor", dt / 1000.0 * fps_}}));
}

}  // namespace hospital::core
