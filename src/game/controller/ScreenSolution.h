#pragma once
// The screen measured against the 1920 × 1080 design space: the uniform scale
// at which the design fits, the offsets that centre it below the banner space,
// the per-axis stretch, the corners of the screen in any container's space and
// how far a dragged thing is raised above the finger. Subscribers hear
// "RESIZE" after every measurement.
#include <memory>

#include "game/core/Listener.h"
#include "runtime/base/geom.h"
#include "runtime/display/event.h"

namespace rt {
class DisplayObject;
class Stage;
}  // namespace rt

namespace hospital::controller {

class ScreenSolution {
public:
    static constexpr const char* RESIZE = "RESIZE";

    static ScreenSolution& getInstance();

    ScreenSolution() = default;
    ~ScreenSolution();
    ScreenSolution(const ScreenSolution&) = delete;
    ScreenSolution& operator=(const ScreenSolution&) = delete;

    void init(double designWidth, double designHeight);
    // Measures a stage of this size; a stage without area (a minimised window) is ignored.
    void update(double width, double height);

    // Measures the stage now and again after each of its resizes (of this stage
    // alone: a stage watched before is left).
    void watchStage(rt::Stage& stage);

    void addListener(core::Listener::Callback callback) { listener_.addListener(RESIZE, std::move(callback)); }
    void removeListener(const core::Listener::Callback& callback) { listener_.removeListener(RESIZE, callback); }

    // The screen's corners and the part of the container the screen shows, in the container's space.
    rt::Point getTopLeft(const rt::DisplayObject& container) const;
    rt::Point getTopRight(const rt::DisplayObject& container) const;
    rt::Point getBottomLeft(const rt::DisplayObject& container) const;
    rt::Point getBottomRight(const rt::DisplayObject& container) const;
    rt::Rect getViewport(const rt::DisplayObject& container) const;

    // Advert banner space at the top of the screen.
    void onBannerReceived(double bannerWidth, double bannerHeight);
    void onBannerRemoved();

    double sw() const { return sw_; }
    double sh() const { return sh_; }
    double curW() const { return curW_; }
    double curH() const { return curH_; }
    double scale() const { return scale_; }
    double xOffset() const { return xOffset_; }
    double yOffset() const { return yOffset_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    // The smaller stretch, which is the uniform scale.
    double minScale() const { return scale_; }
    bool isPad() const { return isPad_; }
    double yPlaceHolder() const { return yPlaceHolder_; }
    // Design pixels a dragged thing is shown above the touch point (≤ 0).
    double dragOffsetY() const { return dragOffsetY_; }

private:
    void onStageResize(rt::Event& event);
    void leaveStage();

    double sw_ = 1920, sh_ = 1080;
    double curW_ = 0, curH_ = 0;
    double scale_ = 0, xOffset_ = 0, yOffset_ = 0;
    double scaleX_ = 0, scaleY_ = 0;
    bool isPad_ = false;
    double yPlaceHolder_ = 0;
    double dragOffsetY_ = 0;
    core::Listener listener_;
    std::weak_ptr<rt::EventDispatcher> stage_;
};

}  // namespace hospital::controller
