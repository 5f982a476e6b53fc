/*
 * Hands out tissues one by one from a count shared through a static field. A press passes the
 * waiting tissue to the drag, locks the box and lowers the count; createNew() then brings the next
 * one, and the end of its window animation unlocks the box. recycle() raises the count from
 * outside.
 */
#include "game/ui/f2/WeiShengZhiBox.h"

#include "game/Linkage.h"
#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/DragHandOff.h"
#include "game/ui/base/OutletWindow.h"
#include "game/ui/f2/Items.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::f2 {

WeiShengZhiBox::~WeiShengZhiBox() {
    // onDown is bound to this object, so the listener has to go before the object does, in case
    // the outlet outlives it.
    if (ani_) MouseTouch::removeEventListener(*ani_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &WeiShengZhiBox::onDown));
}

void WeiShengZhiBox::onConstructed() {
    rt::MovieClip::onConstructed();
    ani_ = getChildByName("ani");
    if (!ani_ || !ani_->asContainer()) {
        log(this, "no outlet ani");
        return;
    }
    // With its children closed to the mouse, a press on the tissue counts as one on the outlet, so
    // onDown handles it.
    ani_->asContainer()->setMouseChildren(false);
    window_ = base::OutletWindow::make(ani_, WINDOW_W, WINDOW_H);
    window_->openAll();
    // A dispenser made once the stock has run out shows no tissue.
    if (stock_ <= 0) ani_->asContainer()->removeChildren();
    MouseTouch::addEventListener(*ani_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &WeiShengZhiBox::onDown));
}

void WeiShengZhiBox::recycle() {
    ++stock_;
    // Only the step from 0 to 1 needs a refill; going from 4 to 5, for example, just raises the
    // count.
    if (stock_ == 1 && last()) last()->refill();
}

bool WeiShengZhiBox::take() {
    if (stock_ <= 0) return false;
    --stock_;
    return true;
}

void WeiShengZhiBox::onDown(rt::Event& event) {
    if (!canTouch_) return;
    auto tissue = base::firstItem(*ani_->asContainer());
    if (!tissue) return;
    base::handItemIntoDrag(event, tissue, this);
    // Taking the last tissue starts no animation, so the lock then holds until a refill has
    // finished.
    canTouch_ = false;
    take();
    if (stock_ > 0) createNew();
}

void WeiShengZhiBox::createNew() {
    if (!ani_ || !window_) return;
    rt::DisplayObjectContainer* outlet = ani_->asContainer();
    if (base::firstItem(*outlet)) return;
    controller::sound::SoundCtrller::getInstance().showFx("FX_WEI_SHENG_ZHI");
    if (auto tissue = makeLinked<WeiShengZhi>(ITEM_CLASS)) {
        tissue->setPosition(ITEM_X, ITEM_Y);
        outlet->addChild(tissue);
    }
    window_->open(0.5, nullptr, [this] { onComplete(); });
}

}  // namespace hospital::ui::f2
