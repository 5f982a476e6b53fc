/*
 * Keeps a floor's position apart from its view, so the position survives while the view is off the
 * display tree. Setting y decides whether the view is attached, and the night layer then follows
 * the view; setting x only moves them.
 */
#include "game/vo/FloorVo.h"

#include <cmath>

#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/DarkLayer.h"

namespace hospital::vo {

FloorVo::FloorVo() : added_(rt::bind(this, &FloorVo::onViewAdded)) {}

FloorVo::~FloorVo() {
    // The listener is bound to this record, and the shared view may outlive it.
    if (view_) view_->removeEventListener(rt::Event::ADDED, added_);
}

void FloorVo::setView(std::shared_ptr<ui::base::BaseFloor> view) {
    if (view_) view_->removeEventListener(rt::Event::ADDED, added_);
    view_ = std::move(view);
    if (!view_) return;
    x_ = view_->x();
    y_ = view_->y();
    view_->addEventListener(rt::Event::ADDED, added_);
}

void FloorVo::onViewAdded(rt::Event& event) {
    // Only the view's own adding restores the position, not an event whose target is another
    // object.
    if (event.target() != view_.get()) return;
    view_->setX(x_);
    view_->setY(y_);
}

void FloorVo::setX(double x) {
    x_ = x;
    if (view_) view_->setX(x);
    if (dark) dark->setX(x);
    updateAttached();
}

void FloorVo::setY(double y) {
    y_ = y;
    bool inRange = std::abs(y) <= ATTACH_RANGE;
    if (view_) {
        view_->setY(y);
        if (inRange && container && view_->parent() != container.get()) container->addChild(view_);
        else if (!inRange && view_->parent()) view_->removeFromParent();
    }
    if (dark) {
        dark->setY(y);
        // Read after the view was attached or detached above, since the night layer copies that
        // outcome and does not test the range itself.
        bool attach = view_ && view_->parent();
        if (attach && darkContainer && dark->parent() != darkContainer.get()) darkContainer->addChild(dark);
        else if (!attach && dark->parent()) dark->removeFromParent();
    }
    updateAttached();
}

void FloorVo::updateAttached() {
    if (dark && dark->parent()) dark->update();
    if (view_ && view_->parent()) view_->update();
}

}  // namespace hospital::vo
