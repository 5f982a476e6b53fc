/*
 * Seats one rider at a time and plays the rocking motion. A drop clears the rider layer, takes the
 * new item into it, places it by kind and starts the timeline. A tap is noted in onDown and judged
 * in onUp, which share touchedId and touchPt. The rider layer is made in onConstructed, so that
 * must run before a drop.
 */
#include "game/ui/f2/TanHuangMa.h"

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::f2 {

using vo::Constant;

namespace {
// In the object's own space, as x, y, width, height: it covers x -4 to 94 and y -85 to 13.
const rt::Rect SADDLE{-4, -85, 98, 98};
constexpr rt::Point PERSON_SEAT{67, 31};
constexpr rt::Point BABY_SEAT{71, -83};
}  // namespace

TanHuangMa::TanHuangMa() {
    acceptableList = {Constant::TYPE_PERSON, Constant::TYPE_BABY};
}

void TanHuangMa::onConstructed() {
    OccupantHolder::onConstructed();
    gotoAndStop(1);
    auto horse = getChildByNameAs<rt::DisplayObjectContainer>("horse");
    riders_ = std::make_shared<rt::Sprite>();
    riders_->setName("riders");
    if (horse)
        horse->addChild(riders_);
    else {
        // Without that part the layer hangs on the object itself, so a drop still has somewhere to
        // put the rider.
        log(this, "no horse");
        addChild(riders_);
    }
    childContainers.push_back(riders_);
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &TanHuangMa::onDown));
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_UP, rt::bind(this, &TanHuangMa::onUp));
}

bool TanHuangMa::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
    return obj && obj->getValidRect(*this).intersects(SADDLE);
}

void TanHuangMa::handleDrop(const vo::TouchedPointItem& item) {
    // Clearing comes before taking, so the newcomer does not share the layer with the former
    // rider.
    evict(*riders_, {0, 0});
    if (!take(item.view, *riders_)) return;
    rt::Point at = isBaby(item.view.get()) ? BABY_SEAT : PERSON_SEAT;
    item.view->setPosition(at.x, at.y);
    rock();
}

void TanHuangMa::onDown(rt::Event& event) { MouseTouch::notePress(event, touchedId, touchPt); }

void TanHuangMa::onUp(rt::Event& event) {
    if (!MouseTouch::endsTap(event, touchedId, touchPt, TAP_DISTANCE)) return;
    controller::sound::SoundCtrller::getInstance().showFx("FX_TAN_MA");
    rock();
}

// Playing from frame 2 means that a call in the middle of a rock starts the motion over.
void TanHuangMa::rock() { gotoAndPlay(2); }

}  // namespace hospital::ui::f2
