#include "game/ui/base/Wardrobe.h"

#include "game/Linkage.h"
#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/events/DragEvent.h"
#include "game/ui/clothesstore/Cloth.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::base {

namespace {

std::shared_ptr<clothesstore::Cloth> newCloth(int garment) {
    auto cloth = makeLinked<clothesstore::Cloth>(clothesstore::Cloth::CLASS_NAME);
    if (cloth) cloth->gotoAndStop(garment);
    return cloth;
}

}  // namespace

Wardrobe::Wardrobe(Row row, std::vector<Hanger> hangers, bool inside)
    : ClickDoorHolder(std::move(row), {}), start_(std::move(hangers)), inside_(inside) {}

Wardrobe::~Wardrobe() {
    for (const auto& hanger : hangers_)
        MouseTouch::removeEventListener(*hanger, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Wardrobe::onClothDown));
}

void Wardrobe::onConstructed() {
    ClickDoorHolder::onConstructed();
    rt::DisplayObjectContainer* space = this;
    if (inside_) {
        auto container = getChildByNameAs<rt::DisplayObjectContainer>("container");
        if (!container) {
            log(this, "no container");
            return;
        }
        container->setVisible(false);
        space = container.get();
    }
    for (const Hanger& h : start_) {
        auto hanger = space->getChildByNameAs<rt::MovieClip>(h.name);
        if (!hanger) {
            log(this, "no hanger", h.name);
            continue;
        }
        hanger->gotoAndStop(h.garment);
        MouseTouch::addEventListener(*hanger, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Wardrobe::onClothDown));
        hangers_.push_back(hanger);
    }
}

int Wardrobe::garmentOn(const rt::MovieClip& hanger) {
    return hanger.currentFrame() < hanger.totalFrames() ? hanger.currentFrame() : 0;
}

void Wardrobe::doorMoved() {
    if (!inside_) return;
    if (rt::NodePtr container = getChildByName("container")) container->setVisible(isOpen());
}

void Wardrobe::onClothDown(rt::Event& event) {
    auto* hanger = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    if (!hanger || garmentOn(*hanger) == 0) return;
    event.stopImmediatePropagation();
    auto cloth = newCloth(hanger->currentFrame());
    if (!cloth) return;
    hanger->gotoAndStop(hanger->totalFrames());
    rt::Point stagePoint = MouseTouch::stagePoint(event);
    rt::Point local = globalToLocal(stagePoint);
    cloth->setPosition(local.x, local.y);
    addChild(cloth);
    auto record = std::make_shared<vo::TouchedPointItem>();
    record->view = cloth;
    record->touchedId = MouseTouch::pointerId(event);
    record->curPoint = stagePoint;
    events::DragEvent drag(events::DragEvent::DRAG_START, nullptr, record);
    cloth->dispatchEvent(drag);
}

void Wardrobe::hang(clothesstore::Cloth& cloth, rt::MovieClip& hanger) {
    if (int old = garmentOn(hanger)) {
        if (auto fallen = newCloth(old)) {
            fallen->setPosition(hanger.x(), hanger.y());
            if (rt::DisplayObjectContainer* space = hanger.parent()) space->addChild(fallen);
            fallen->moveByAndRelease({0, 0}, this);
        }
    }
    hanger.gotoAndStop(cloth.clothId());
    cloth.destroy();
    cloth.removeFromParent();
}

}  // namespace hospital::ui::base
