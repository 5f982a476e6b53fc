/*
 * Moves garments between hanger clips and loose Cloth objects. A hanger stores its garment purely
 * as its current frame, so taking one off or hanging one up is a frame change paired with making
 * or destroying a Cloth. Frames must therefore be read before they are changed.
 */
#include "game/ui/base/Wardrobe.h"

#include "game/Linkage.h"
#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/ui/base/DragHandOff.h"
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
    // The listeners are bound to this object, so they must go before it does.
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
    // A missing hanger is skipped, so hangers_ can be shorter than start_ and their indexes need
    // not match.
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
    // On a clip of 12 frames, frame 11 is garment 11 and frame 12 is empty, giving 0.
    return hanger.currentFrame() < hanger.totalFrames() ? hanger.currentFrame() : 0;
}

void Wardrobe::doorMoved() {
    if (!inside_) return;
    if (rt::NodePtr container = getChildByName("container")) container->setVisible(isOpen());
}

void Wardrobe::onClothDown(rt::Event& event) {
    auto* hanger = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    if (!hanger || garmentOn(*hanger) == 0) return;
    auto cloth = newCloth(hanger->currentFrame());
    // The hanger is emptied only after the garment exists, so a failure here leaves it full; the
    // press is still used up.
    if (!cloth) {
        event.stopImmediatePropagation();
        return;
    }
    hanger->gotoAndStop(hanger->totalFrames());
    rt::Point local = globalToLocal(MouseTouch::stagePoint(event));
    cloth->setPosition(local.x, local.y);
    addChild(cloth);
    handItemIntoDrag(event, cloth);
}

void Wardrobe::hang(clothesstore::Cloth& cloth, rt::MovieClip& hanger) {
    if (int old = garmentOn(hanger)) {
        if (auto fallen = newCloth(old)) {
            // The hanger's x and y are in its parent's coordinates, so the fallen garment is added
            // to that same parent, be it the wardrobe or its container.
            fallen->setPosition(hanger.x(), hanger.y());
            if (rt::DisplayObjectContainer* space = hanger.parent()) space->addChild(fallen);
            fallen->moveByAndRelease({0, 0}, this);
        }
    }
    // The number is read off the dropped garment before that is destroyed.
    hanger.gotoAndStop(cloth.clothId());
    cloth.destroy();
    cloth.removeFromParent();
}

}  // namespace hospital::ui::base
