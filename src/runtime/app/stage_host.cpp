#include "runtime/app/stage_host.h"

#include "runtime/audio/audio_backend.h"
#include "runtime/display/event.h"
#include "runtime/native/extension.h"
#include "runtime/native/web_view.h"
#include "runtime/net/http.h"
#include "runtime/net/network_watch.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"
#include "runtime/video/video_stream.h"

namespace rt {

StageHost::StageHost(std::shared_ptr<Stage> stage, std::unique_ptr<Renderer> renderer)
    : stage_(std::move(stage)),
      renderer_(std::move(renderer)),
      overlays_(std::make_shared<OverlayUi>(stage_->stageWidth(), stage_->stageHeight())) {
    if (!currentNativeUi()) setNativeUi(overlays_);
}

StageHost::~StageHost() {
    if (currentNativeUi() == overlays_) setNativeUi(nullptr);
}

void StageHost::pointer(const PointerInput& in) {
    // A press goes to the dialog while one is open; a pointer's moves and
    // release follow its press, wherever that went.
    const int f = in.finger;
    const bool modal = overlays_->modal();
    bool toOverlay = false, toStage = false;
    if (in.phase == PointerInput::Phase::Down) {
        toOverlay = modal;
        toStage = !modal;
        (modal ? downOnOverlay_ : downOnStage_).insert(f);
    } else {
        toOverlay = downOnOverlay_.contains(f);
        toStage = !toOverlay && (!modal || downOnStage_.contains(f));
    }
    if (in.phase == PointerInput::Phase::Up) {
        downOnOverlay_.erase(f);
        downOnStage_.erase(f);
    }
    if (toOverlay) overlays_->layer().pointer(in);
    if (toStage) stage_->pointer(in);
}

void StageHost::key(KeyInput k) {
    if (overlays_->modal()) {
        overlays_->dismiss();  // the back key closes a dialog as its second button
        return;
    }
    DataEvent ev(KEY_DOWN, k == KeyInput::Back ? "back" : "home");
    stage_->dispatchEvent(ev);
}

void StageHost::resize(int width, int height) {
    stage_->resize(width, height);
    overlays_->resize(width, height);
}

void StageHost::frame() {
    stage_->flushInput();
    timers().advance();
    audio().pump();
    pumpHttp();
    pumpNetworkWatches();
    pumpExtensions();
    pumpWebViews();
    pumpVideo();
    tweens().advance();
    stage_->advanceFrame();
    overlays_->advance();
}

Damage StageHost::render(cairo_surface_t* target) {
    auto* cairo = dynamic_cast<CairoRenderer*>(renderer_.get());
    if (cairo) cairo->setUnderlay(video().underlay());  // the video plane, beneath the stage
    Damage changed = renderer_->render(*stage_, target);
    if (!overlays_->showing() || !cairo) return changed;
    // Drawn over the frame by the stage's own renderer, which draws what it
    // covered anew with the next frame, so no overlay is left behind.
    changed.add(cairo->drawOver(overlays_->layer(), target, Matrix{}));
    return changed;
}

}  // namespace rt
