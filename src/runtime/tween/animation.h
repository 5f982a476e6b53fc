#pragma once
// The common part of tweens, delayed calls and timelines: a local clock in
// milliseconds (negative while delayed), pause, kill and complete-now.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// Which animations a kill or a take-over reaches.
struct TweenSelection {
    const void* key = nullptr;       // the target
    std::vector<std::string> names;  // only these properties; empty: all of them
    bool tweens = true;              // property tweens
    bool calls = true;               // delayed calls
    std::uint64_t olderThan = UINT64_MAX;  // only animations made before this one
};

class Animation {
public:
    virtual ~Animation() = default;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }
    // Stops at once, leaving everything where it is; no completion.
    void kill() { state_ = State::Killed; }
    // Jumps to the end and completes now.
    virtual void complete();
    // Neither completed nor killed.
    bool active() const { return state_ == State::Waiting || state_ == State::Running; }
    // The whole length with every repeat, in ms (infinite when endless).
    virtual double totalMs() const = 0;
    double delayMs() const { return delayMs_; }

    // Moves the local clock by dt ms (nothing while paused) and renders.
    void advance(double dtMs);
    // Puts the local clock at timeMs and renders (timelines drive their children so).
    void seek(double timeMs);
    // Kills the selected parts (a tween drops selected properties).
    virtual void release(const TweenSelection& selection) = 0;
    // Order of making, for "newer takes over".
    std::uint64_t sequence() const { return sequence_; }

protected:
    explicit Animation(double delayMs);

    // Whether the target still exists; a dead one kills the animation silently.
    virtual bool targetAlive() const { return true; }
    // First render after the delay.
    virtual void begin() {}
    // Renders local time t, 0 <= t <= totalMs().
    virtual void render(double t) = 0;
    virtual void end() {}
    // The time complete() renders.
    virtual double endMs() const { return totalMs(); }
    void finishAt(double t);

private:
    friend class TweenEngine;
    enum class State { Waiting, Running, Done, Killed };
    bool step();

    double delayMs_;
    double time_;
    State state_ = State::Waiting;
    bool paused_ = false;
    std::uint64_t sequence_;
};

using AnimationPtr = std::shared_ptr<Animation>;

}  // namespace rt
