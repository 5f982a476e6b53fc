/*
 * Plays a voice hint whenever the stage has been idle long enough. Stage input only renews
 * lastActive_; onTick() compares it with the clock, leaves the ticker and asks for the hint as a
 * queued effect, whose completion calls restart() for the next round. registerHint() leaves the
 * watch stopped, so restart() has to follow it.
 */
#include "game/controller/sound/SoundHintController.h"

#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "runtime/base/clock.h"
#include "runtime/display/pointer.h"

namespace hospital::controller::sound {
namespace {

constexpr const char* inputEvents[] = {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_MOVE};

}  // namespace

SoundHintController& SoundHintController::getInstance() {
    // Both arguments are built before this instance and so destroyed after it, which keeps the
    // ticker there for pause() in the destructor.
    static SoundHintController instance(SoundCtrller::getInstance(), core::Ticker::getInstance());
    return instance;
}

SoundHintController::SoundHintController(SoundCtrller& sound, core::Ticker& ticker)
    : sound_(sound), ticker_(ticker) {}

SoundHintController::~SoundHintController() {
    pause();
    leaveStage();
}

void SoundHintController::init(rt::EventDispatcher& stage) {
    leaveStage();
    for (const char* type : inputEvents)
        MouseTouch::addEventListener(stage, type, rt::bind(this, &SoundHintController::onInput));
    stage_ = stage.weak_from_this();
}

void SoundHintController::leaveStage() {
    if (auto stage = stage_.lock())
        for (const char* type : inputEvents)
            MouseTouch::removeEventListener(*stage, type, rt::bind(this, &SoundHintController::onInput));
    stage_.reset();
}

void SoundHintController::onInput(rt::Event&) { reactive(); }

void SoundHintController::reactive() { lastActive_ = rt::clock::now(); }

void SoundHintController::registerHint(const std::string& name, SoundCallback onStart, SoundCallback onComplete,
                                       std::uint32_t delay) {
    soundId_ = name;
    onStart_ = std::move(onStart);
    onComplete_ = std::move(onComplete);
    times_ = delay;
    reactive();
    pause();
}

void SoundHintController::restart() {
    reactive();
    ticker_.addListener(rt::bind(this, &SoundHintController::onTick));
}

void SoundHintController::pause() { ticker_.removeListener(rt::bind(this, &SoundHintController::onTick)); }

void SoundHintController::clear() {
    sound_.stopFx(soundId_);
    pause();
    onStart_ = nullptr;
    onComplete_ = nullptr;
}

void SoundHintController::onTick(const rt::RecordPtr&) {
    // With a delay of 5000, an idle time of 4999 ms returns here and 5000 ms plays the hint.
    if (rt::clock::now() - lastActive_ < times_) return;
    // Without this, later ticks would ask for the hint again while it sounds or waits in the
    // queue.
    pause();
    // Both callbacks are looked up when they are due, so a clear() in between leaves none to call.
    sound_.showFx(soundId_, 1, [this] { onHintComplete(); }, false, [this] {
        if (onStart_) onStart_();
    });
}

void SoundHintController::onHintComplete() {
    if (onComplete_) onComplete_();
    restart();
}

}  // namespace hospital::controller::sound
