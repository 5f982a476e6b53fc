/*
 * Supplies the occupant handling shared by seats, beds and counters. addLayer() makes the layer
 * and answerPresses() turns its children deaf, so that onLayerDown() receives the press and hands
 * the bottom child into a drag. evict() and take() are the two halves of a change of occupant: the
 * old one is sent off first, then the new one is moved in on top.
 */
#include "game/ui/base/OccupantHolder.h"

#include <algorithm>

#include "game/MouseTouch.h"
#include "game/ui/base/DragHandOff.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::base {

using vo::Constant;

rt::Point OccupantHolder::originIn(const rt::DisplayObject& view, const rt::DisplayObject& space) {
    // A view's x and y are in its parent's coordinates, so they go through the parent to the stage
    // and then into `space`; without a parent they count as stage coordinates.
    rt::Point p{view.x(), view.y()};
    if (const rt::DisplayObjectContainer* parent = view.parent()) p = parent->localToGlobal(p);
    return space.globalToLocal(p);
}

bool OccupantHolder::isPerson(const rt::DisplayObject* view) { return typeOf(view) == Constant::TYPE_PERSON; }

bool OccupantHolder::isBaby(const rt::DisplayObject* view) { return typeOf(view) == Constant::TYPE_BABY; }

std::shared_ptr<rt::Sprite> OccupantHolder::addLayer(const std::string& name, double x, double y, bool searched,
                                                     int index) {
    auto layer = std::make_shared<rt::Sprite>();
    layer->setName(name);
    layer->setPosition(x, y);
    if (index >= 0)
        addChildAt(layer, std::min(index, numChildren()));
    else
        addChild(layer);
    if (searched) childContainers.push_back(layer);
    return layer;
}

void OccupantHolder::answerPresses(rt::Sprite& layer) {
    layer.setMouseChildren(false);
    MouseTouch::addEventListener(layer, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &OccupantHolder::onLayerDown));
}

void OccupantHolder::onLayerDown(rt::Event& event) {
    auto* layer = dynamic_cast<rt::DisplayObjectContainer*>(event.currentTarget());
    if (!layer || layer->numChildren() == 0) return;
    rt::NodePtr occupant = layer->getChildAt(0);
    // Runs while the occupant is still in the layer, before the drag takes it away.
    onPressedOut(*occupant);
    handItemIntoDrag(event, occupant, this);
}

void OccupantHolder::evict(rt::DisplayObjectContainer& layer, rt::Point offset) {
    // An occupant already sliding out is on its way: the one to go is the next (two drops in quick succession).
    for (int i = 0; i < layer.numChildren(); ++i) {
        auto* old = dynamic_cast<InteractiveObj*>(layer.getChildAt(i).get());
        // With A sliding out and B above it, a third arrival passes over A and evicts B.
        if (old && old->moveCompleteCallback && old->moveCompleteCallback->handBack) continue;
        if (old) old->moveByAndRelease(offset, this);
        return;
    }
}

InteractiveObj* OccupantHolder::take(const rt::NodePtr& view, rt::DisplayObjectContainer& layer) {
    auto* obj = dynamic_cast<InteractiveObj*>(view.get());
    if (!obj) return nullptr;
    moveInto(*obj, layer);
    return obj;
}

}  // namespace hospital::ui::base
