/*
 * Repositions one element from a stored design point whenever the screen changes. start() runs
 * once the element is on the stage and swaps the added listener for a removed one plus the resize
 * callback; destroy() undoes all three. Each layout computes from the design values, not from the
 * current position, so rounding and scaling don't build up.
 */
#include "game/controller/AutoResize.h"

#include "game/controller/ScreenSolution.h"
#include "runtime/display/container.h"

namespace hospital::controller {

AutoResize::AutoResize(const rt::NodePtr& target)
    : target_(target), sX_(target->x()), sY_(target->y()), baseScaleX_(target->scaleX()),
      baseScaleY_(target->scaleY()) {
    if (target->stage())
        start();
    else
        target->addEventListener(rt::Event::ADDED_TO_STAGE, addedListener());
}

AutoResize::~AutoResize() { destroy(); }

void AutoResize::setXPolicy(int policy, double anchor) { x_ = {policy, anchor}; }

void AutoResize::setYPolicy(int policy, double anchor) { y_ = {policy, anchor}; }

void AutoResize::setSPoint(double x, double y) {
    sX_ = x;
    sY_ = y;
    layout();
}

void AutoResize::destroy() {
    if (auto target = target_.lock()) {
        target->removeEventListener(rt::Event::ADDED_TO_STAGE, addedListener());
        target->removeEventListener(rt::Event::REMOVED_FROM_STAGE, removedListener());
    }
    ScreenSolution::getInstance().removeListener(resizeListener());
    // With the weak pointer empty, later layouts return early, so setSPoint() then just stores the
    // point.
    target_.reset();
}

void AutoResize::start() {
    auto target = target_.lock();
    target->removeEventListener(rt::Event::ADDED_TO_STAGE, addedListener());
    target->addEventListener(rt::Event::REMOVED_FROM_STAGE, removedListener());
    ScreenSolution::getInstance().addListener(resizeListener());
    layout();
}

void AutoResize::onAddedToStage(rt::Event&) { start(); }

void AutoResize::onRemovedFromStage(rt::Event&) { destroy(); }

double AutoResize::Axis::place(double global, double stretch, double scale) const {
    // Design 1800 with anchor 1920, stretch 1.2 and scale 1 gives 2304 - 120 = 2184, still 120
    // from the edge; stretching alone would give 2160.
    if (type == TYPE_RELATIVE) return anchor * stretch - (anchor - global) * scale;
    return global * stretch;
}

void AutoResize::layout(const rt::RecordPtr&) {
    auto target = target_.lock();
    rt::DisplayObjectContainer* parent = target ? target->parent() : nullptr;
    if (!parent) return;
    const ScreenSolution& screen = ScreenSolution::getInstance();
    target->setScaleX(baseScaleX_ * screen.scale());
    target->setScaleY(baseScaleY_ * screen.scale());
    // Anchors are in stage space while the design point is in the parent's, so the point goes out
    // to the stage, is placed there and comes back.
    rt::Point global = parent->localToGlobal({sX_, sY_});
    rt::Point local = parent->globalToLocal({x_.place(global.x, screen.scaleX(), screen.scale()),
                                             y_.place(global.y, screen.scaleY(), screen.scale())});
    // Elements anchored to the bottom edge stay clear of the banner space by themselves.
    bool bottomAnchored = y_.type == TYPE_RELATIVE && y_.anchor == screen.sh();
    target->setPosition(local.x, local.y + (bottomAnchored ? 0 : screen.yPlaceHolder()));
}

}  // namespace hospital::controller
