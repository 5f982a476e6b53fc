/*
 * Drives an animation's clock and states: seek() and finishAt() set the time, step() starts it
 * once the delay is over, then render() draws and end() runs once on completion.
 */
#include "runtime/tween/animation.h"

#include <algorithm>

namespace rt {
namespace {
std::uint64_t nextSequence = 1;
}

// With a delay of 100, advancing by 150 puts the clock at 50, which is the first time rendered.
Animation::Animation(double delayMs) : delayMs_(delayMs), time_(-delayMs), sequence_(nextSequence++) {}

void Animation::advance(double dtMs) {
    if (!paused_) seek(time_ + dtMs);
}

void Animation::seek(double timeMs) {
    if (!active()) return;
    time_ = timeMs;
    if (time_ < 0) return;
    if (!step()) return;
    render(std::min(time_, totalMs()));
    // render() may have killed the animation, so active() is asked again; an endless one never
    // reaches its infinite total.
    if (active() && time_ >= totalMs()) {
        state_ = State::Done;
        end();
    }
}

void Animation::complete() {
    if (active()) finishAt(endMs());
}

void Animation::finishAt(double t) {
    time_ = t;
    if (!step()) return;
    render(t);
    if (!active()) return;
    // Set before end(), which therefore already sees the animation as inactive.
    state_ = State::Done;
    end();
}

// Starts the animation if due; false when it is (or just became) inactive.
bool Animation::step() {
    if (!targetAlive()) kill();
    if (state_ == State::Waiting) {
        state_ = State::Running;
        begin();
    }
    return active();
}

}  // namespace rt
