#pragma once
// Drives a stage from the frame loop: input, timers, sound notices, tweens,
// the stage's own frame (frame events, timelines), then drawing.
#include <memory>

#include "runtime/app/host.h"
#include "runtime/display/stage.h"
#include "runtime/render/renderer.h"

namespace rt {

class StageHost final : public FrameHost {
public:
    // The back and home keys reach the stage as a DataEvent of this type
    // whose data is "back" or "home".
    static constexpr const char* KEY_DOWN = "keyDown";

    StageHost(std::shared_ptr<Stage> stage, std::unique_ptr<Renderer> renderer);

    void pointer(const PointerInput& in) override { stage_->pointer(in); }
    void key(KeyInput k) override;
    void activation(bool active) override { stage_->activation(active); }
    void resize(int width, int height) override { stage_->resize(width, height); }
    void frame() override;
    Damage render(cairo_surface_t* target) override { return renderer_->render(*stage_, target); }

    Stage& stage() { return *stage_; }

private:
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace rt
