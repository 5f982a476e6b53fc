#pragma once
// What the frame loop drives. The display side implements it; the loop knows
// nothing of nodes.
#include <cairo.h>

#include "runtime/base/input.h"
#include "runtime/render/damage.h"

namespace rt {

class FrameHost {
public:
    virtual ~FrameHost() = default;
    // Input of the coming frame, delivered before frame().
    virtual void pointer(const PointerInput& in) = 0;
    virtual void key(KeyInput) {}
    virtual void activation(bool /*active*/) {}
    virtual void resize(int /*width*/, int /*height*/) {}
    // Everything of one displayed frame except drawing: timers, tweens, frame
    // events, timeline advance and frame scripts.
    virtual void frame() = 0;
    // Draw the frame into a stage-sized ARGB32 surface; returns the pixels
    // that changed since the frame drawn before into the same surface.
    virtual Damage render(cairo_surface_t* target) = 0;
    // Set to leave the loop after the current frame.
    virtual bool quitRequested() const { return false; }
};

}  // namespace rt
