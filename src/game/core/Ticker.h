#pragma once
// The frame clock: once per displayed frame of the root it measures the
// milliseconds since the previous frame (rt::clock) and broadcasts "Ticker"
// with the tick record {dt, factor = dt / 1000 × fps}, one record shared by
// all subscribers of the frame. A paused clock drops its frames: the first
// tick after a pause carries only the time since the previous displayed frame.
#include <cstdint>
#include <memory>

#include "game/core/Listener.h"
#include "runtime/display/event.h"

namespace hospital::core {

class Ticker {
public:
    static constexpr const char* TICKER = "Ticker";

    // The application's clock.
    static Ticker& getInstance();

    Ticker() = default;
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    // Starts counting from now and ticks on every frame event of the root
    // (of this root alone: a root given before is left).
    void init(rt::EventDispatcher& root, unsigned fps = 24);
    void setPaused(bool paused) { isPaused_ = paused; }
    bool isPaused() const { return isPaused_; }

    void addListener(Listener::Callback callback) { listener_.addListener(TICKER, std::move(callback)); }
    void removeListener(const Listener::Callback& callback) { listener_.removeListener(TICKER, callback); }

private:
    void onEnterFrame(rt::Event&);
    void leaveRoot();

    std::weak_ptr<rt::EventDispatcher> root_;
    std::uint32_t lastStamp_ = 0;
    unsigned fps_ = 24;
    bool isPaused_ = false;
    Listener listener_;
};

}  // namespace hospital::core
