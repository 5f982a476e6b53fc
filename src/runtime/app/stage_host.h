#pragma once
// Drives a stage from the frame loop: input, timers, sound notices, network
// replies, extension statuses, tweens, the stage's own frame (frame events,
// timelines), then drawing, with the native overlays (dialog, toast) above.
#include <memory>
#include <set>

#include "runtime/app/host.h"
#include "runtime/display/stage.h"
#include "runtime/native/overlay_ui.h"
#include "runtime/render/renderer.h"

namespace rt {

class StageHost final : public FrameHost {
public:
    // The back and home keys reach the stage as a DataEvent of this type
    // whose data is "back" or "home".
    static constexpr const char* KEY_DOWN = "keyDown";

    // Installs its overlays as the native dialog and toast while it lives,
    // unless another NativeUi is in place.
    StageHost(std::shared_ptr<Stage> stage, std::unique_ptr<Renderer> renderer);
    ~StageHost() override;

    void pointer(const PointerInput& in) override;
    void key(KeyInput k) override;
    void activation(bool active) override { stage_->activation(active); }
    void resize(int width, int height) override;
    void frame() override;
    Damage render(cairo_surface_t* target) override;
    bool quitRequested() const override { return leaveRequested(); }

    Stage& stage() { return *stage_; }
    OverlayUi& overlays() { return *overlays_; }

private:
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<OverlayUi> overlays_;
    std::set<int> downOnStage_, downOnOverlay_;  // pointers by where they were pressed
};

}  // namespace rt
