/*
 * Supports a drag in two independent parts, one holding the stage listeners and one the sound.
 * Both can be started again without stopping first and stopped twice without harm, because a flag
 * records whether they are registered. Their destructors stop them too.
 */
#include "game/ui/base/StageFollow.h"

#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "runtime/base/clock.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"

namespace hospital::ui::base {

void StageFollow::start(rt::Stage* stage, rt::EventListener move, rt::EventListener up) {
    // An earlier follow ends even when the new stage is null.
    stop();
    if (!stage) return;
    stage_ = stage->self();
    move_ = std::move(move);
    up_ = std::move(up);
    MouseTouch::addEventListener(*stage, rt::MouseEvent::MOUSE_MOVE, move_);
    MouseTouch::addEventListener(*stage, rt::MouseEvent::MOUSE_UP, up_);
    following_ = true;
}

void StageFollow::stop() {
    if (!following_) return;
    following_ = false;
    // The stage is held weakly; if it is gone, there is nothing to remove the listeners from.
    if (auto stage = stage_.lock()) {
        MouseTouch::removeEventListener(*stage, rt::MouseEvent::MOUSE_MOVE, move_);
        MouseTouch::removeEventListener(*stage, rt::MouseEvent::MOUSE_UP, up_);
    }
}

void MoveSound::begin() {
    silence();
    lastStamp_ = 0;
    hasMoved_ = false;
    if (ticking_) return;
    ticking_ = true;
    core::Ticker::getInstance().addListener(rt::bind(this, &MoveSound::check));
}

void MoveSound::moved() {
    lastStamp_ = rt::clock::now();
    hasMoved_ = true;
}

void MoveSound::end() {
    silence();
    if (!ticking_) return;
    ticking_ = false;
    core::Ticker::getInstance().removeListener(rt::bind(this, &MoveSound::check));
}

void MoveSound::check(const rt::RecordPtr&) {
    // After a move at 5000, a tick at 5999 still counts as recent and one at 6000 does not.
    // hasMoved_ is needed because a stamp of 0 would look recent while the clock is below 1000.
    bool recent = hasMoved_ && rt::clock::now() - lastStamp_ < QUIET_MS;
    // The sound is touched on a change of state alone, so steady movement does not restart it
    // every tick.
    if (recent && !soundOn_) {
        soundOn_ = true;
        controller::sound::SoundCtrller::getInstance().showFxWithId(key_, name_, 0);
    } else if (!recent && soundOn_) {
        silence();
    }
}

void MoveSound::silence() {
    if (!soundOn_) return;
    soundOn_ = false;
    controller::sound::SoundCtrller::getInstance().stopFx(key_);
}

}  // namespace hospital::ui::base
