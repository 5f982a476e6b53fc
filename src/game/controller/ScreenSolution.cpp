/*
 * Turns a stage size into the scale, offsets and stretch, then tells the subscribers. update() is
 * where all of this is measured: stage resizes and the coming and going of a banner lead to it. It
 * divides by the design size, so init() must not be given zeros. The corner methods hand screen
 * points to the container's globalToLocal().
 */
#include "game/controller/ScreenSolution.h"

#include <algorithm>

#include "game/Log.h"
#include "runtime/base/device.h"
#include "runtime/display/stage.h"

namespace hospital::controller {
namespace {

// A dragged thing is raised by 30 design pixels per 72 DPI beyond the first.
double dragOffsetFor(double dpi) { return -std::max(dpi / 72 - 1, 0.0) * 30; }

}  // namespace

ScreenSolution& ScreenSolution::getInstance() {
    static ScreenSolution instance;
    return instance;
}

// Measures nothing itself: scale and offsets keep their old values until the next update().
void ScreenSolution::init(double designWidth, double designHeight) {
    sw_ = designWidth;
    sh_ = designHeight;
    dragOffsetY_ = 0;
    yPlaceHolder_ = 0;
}

void ScreenSolution::update(double width, double height) {
    // Written as a negated comparison so that NaN is turned away too.
    if (!(width > 0) || !(height > 0)) return;
    curW_ = width;
    curH_ = height;
    // A 2400 × 1080 stage gives min(1.25, 1) = 1 for the default design, and an xOffset_ of (2400
    // - 1920) / 2 = 240.
    scale_ = std::min(width / sw_, height / sh_);
    xOffset_ = (width - sw_ * scale_) / 2;
    yOffset_ = yPlaceHolder_ + (height - yPlaceHolder_ - sh_ * scale_) / 2;
    scaleX_ = width / sw_;
    scaleY_ = height / sh_;
    // A 4:3 screen gives 0.75 and counts as a pad; a 16:9 screen gives about 0.56 and does not.
    isPad_ = height / width > 0.7;
    listener_.broadcast(RESIZE);
    // Subscribers still see the previous value inside their "RESIZE" callback.
    dragOffsetY_ = dragOffsetFor(rt::device().dpi);
}

ScreenSolution::~ScreenSolution() { leaveStage(); }

void ScreenSolution::watchStage(rt::Stage& stage) {
    leaveStage();
    stage.addEventListener(rt::Event::RESIZE, rt::bind(this, &ScreenSolution::onStageResize));
    stage_ = stage.weak_from_this();
    update(stage.stageWidth(), stage.stageHeight());
}

// The stage is held weakly, so it may be gone already; then there is no listener left to remove.
void ScreenSolution::leaveStage() {
    if (auto stage = stage_.lock())
        stage->removeEventListener(rt::Event::RESIZE, rt::bind(this, &ScreenSolution::onStageResize));
    stage_.reset();
}

void ScreenSolution::onStageResize(rt::Event& event) {
    if (auto* stage = event.currentTargetAs<rt::Stage>()) update(stage->stageWidth(), stage->stageHeight());
}

rt::Point ScreenSolution::getTopLeft(const rt::DisplayObject& container) const { return container.globalToLocal({0, 0}); }

rt::Point ScreenSolution::getTopRight(const rt::DisplayObject& container) const {
    return container.globalToLocal({curW_, 0});
}

rt::Point ScreenSolution::getBottomLeft(const rt::DisplayObject& container) const {
    return container.globalToLocal({0, curH_});
}

rt::Point ScreenSolution::getBottomRight(const rt::DisplayObject& container) const {
    return container.globalToLocal({curW_, curH_});
}

rt::Rect ScreenSolution::getViewport(const rt::DisplayObject& container) const {
    rt::Point topLeft = getTopLeft(container), bottomRight = getBottomRight(container);
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void ScreenSolution::onBannerReceived(double bannerWidth, double bannerHeight) {
    traceValues("received banner", bannerWidth, bannerHeight);
    // The banner is taken as stretched to the screen's width: 320 × 50 on a 1920 wide screen takes
    // 1920 / 320 * 50 = 300. A width of zero keeps the earlier space.
    if (bannerWidth > 0) yPlaceHolder_ = curW_ / bannerWidth * bannerHeight;
    update(curW_, curH_);
}

void ScreenSolution::onBannerRemoved() {
    yPlaceHolder_ = 0;
    update(curW_, curH_);
}

}  // namespace hospital::controller
