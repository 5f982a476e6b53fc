#include "runtime/app/stage_host.h"

#include "runtime/audio/audio_backend.h"
#include "runtime/display/event.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"

namespace rt {

StageHost::StageHost(std::shared_ptr<Stage> stage, std::unique_ptr<Renderer> renderer)
    : stage_(std::move(stage)), renderer_(std::move(renderer)) {}

void StageHost::key(KeyInput k) {
    DataEvent ev(KEY_DOWN, k == KeyInput::Back ? "back" : "home");
    stage_->dispatchEvent(ev);
}

void StageHost::frame() {
    stage_->flushInput();
    timers().advance();
    audio().pump();
    tweens().advance();
    stage_->advanceFrame();
}

}  // namespace rt
