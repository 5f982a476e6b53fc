#pragma once
// Keeps one element anchored to a screen edge or stretched with the screen,
// laid out again on every "RESIZE" of ScreenSolution. Per axis:
//   TYPE_AUTO      the design position stretches with the screen (× scaleX / scaleY);
//   TYPE_RELATIVE  the anchor line (0, 1920 or 1080 design pixels) stretches with the
//                  screen and the element keeps its design distance from it at `scale`.
// The element's scale is its own scale times `scale`. Layout starts when the
// element is on the stage and ends for good when it leaves the stage. The
// owner keeps the AutoResize; it holds the element weakly.
#include <memory>

#include "game/core/Listener.h"
#include "runtime/display/display_object.h"

namespace hospital::controller {

class AutoResize {
public:
    static constexpr int TYPE_AUTO = 1;
    static constexpr int TYPE_RELATIVE = 2;

    // The element's position and scale now are its design position and base scale.
    explicit AutoResize(const rt::NodePtr& target);
    ~AutoResize();
    AutoResize(const AutoResize&) = delete;
    AutoResize& operator=(const AutoResize&) = delete;

    // Take effect at the next layout.
    void setXPolicy(int policy, double anchor = 0);
    void setYPolicy(int policy, double anchor = 0);
    // A new design position, laid out at once.
    void setSPoint(double x, double y);
    // Stops following the screen and forgets the element.
    void destroy();

private:
    struct Axis {
        int type = TYPE_AUTO;
        double anchor = 0;
        // The screen coordinate of a stage-space design coordinate.
        double place(double global, double stretch, double scale) const;
    };

    void start();
    void onAddedToStage(rt::Event&);
    void onRemovedFromStage(rt::Event&);
    void layout(const rt::RecordPtr& = nullptr);
    rt::EventListener addedListener() { return rt::bind(this, &AutoResize::onAddedToStage); }
    rt::EventListener removedListener() { return rt::bind(this, &AutoResize::onRemovedFromStage); }
    core::Listener::Callback resizeListener() { return rt::bind(this, &AutoResize::layout); }

    std::weak_ptr<rt::DisplayObject> target_;
    double sX_, sY_;
    double baseScaleX_, baseScaleY_;
    Axis x_, y_;
};

}  // namespace hospital::controller
