#pragma once
// The stage listeners of a prop that follows one pointer from its press to
// its release (the curtain, the surgical lamps, the robot arms): pointer
// moves and releases heard anywhere on the stage, and a looping sound that
// plays while the finger has moved within the last second.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/base/value.h"
#include "runtime/display/event.h"

namespace rt {
class Stage;
}

namespace hospital::ui::base {

class StageFollow {
public:
    StageFollow() = default;
    ~StageFollow() { stop(); }
    StageFollow(const StageFollow&) = delete;
    StageFollow& operator=(const StageFollow&) = delete;

    // Listens for moves and releases on the stage (listeners of an earlier start are removed).
    void start(rt::Stage* stage, rt::EventListener move, rt::EventListener up);
    void stop();
    bool isFollowing() const { return following_; }

private:
    std::weak_ptr<rt::EventDispatcher> stage_;
    rt::EventListener move_, up_;
    bool following_ = false;
};

// A looping sound under `key` that sounds while the last move is less than
// 1000 ms old on the application's clock, checked on every frame-clock tick
// from begin() to end(): call moved() on every move.
class MoveSound {
public:
    static constexpr std::uint32_t QUIET_MS = 1000;

    MoveSound(std::string key, std::string name) : key_(std::move(key)), name_(std::move(name)) {}
    ~MoveSound() { end(); }
    MoveSound(const MoveSound&) = delete;
    MoveSound& operator=(const MoveSound&) = delete;

    // A new drag: no move yet, the sound off, the check on the frame clock.
    void begin();
    void moved();
    // Silences the sound and leaves the frame clock.
    void end();
    bool isSoundOn() const { return soundOn_; }

private:
    void check(const rt::RecordPtr& tick);
    void silence();

    std::string key_, name_;
    std::uint32_t lastStamp_ = 0;
    bool hasMoved_ = false;
    bool soundOn_ = false;
    bool ticking_ = false;
};

}  // namespace hospital::ui::base
