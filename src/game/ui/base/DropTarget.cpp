/*
 * Decides which object on the display tree receives a dragged thing. findHandler recurses through
 * the listed inner containers by way of findInContainer, and a target offers itself only after the
 * nested handlers have declined. The static helpers convert positions through the stage, so that a
 * view can change parent without jumping on the screen.
 */
#include "game/ui/base/DropTarget.h"

#include <algorithm>

#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::base {

DropTarget::DropTarget() : disacceptableList{vo::Constant::TYPE_CART} {}

std::int32_t DropTarget::typeOf(const rt::DisplayObject* view) {
    auto* item = dynamic_cast<const InteractiveObj*>(view);
    return item ? item->type : 0;
}

bool DropTarget::ancestorsVisible(const rt::DisplayObject& node) {
    // The loop ends at the node without a parent, so a detached node counts as visible whatever
    // its own flag says.
    for (const rt::DisplayObject* n = &node; n->parent(); n = n->parent())
        if (!n->visible()) return false;
    return true;
}

rt::Point DropTarget::stagePositionOf(const rt::DisplayObject& view) {
    rt::Point at{view.x(), view.y()};
    return view.parent() ? view.parent()->localToGlobal(at) : at;
}

void DropTarget::moveInto(rt::DisplayObject& view, rt::DisplayObjectContainer& into) {
    rt::NodePtr keep = view.self();
    if (!keep) return;
    // Both conversions must come before addChild, which changes the parent that the old position
    // is measured in.
    rt::Point local = into.globalToLocal(stagePositionOf(view));
    view.setPosition(local.x, local.y);
    into.addChild(keep);
}

IDropHandler* DropTarget::findHandler(const vo::TouchedPointItem& item, IDropHandler* lastHandler) {
    if (item.view.get() == &dropNode()) return nullptr;
    beforeSearch();
    // A copy: a nested target's answer may change the list.
    std::vector<std::weak_ptr<rt::DisplayObjectContainer>> inner = childContainers;
    for (const auto& weak : inner)
        if (auto container = weak.lock())
            if (IDropHandler* found = findInContainer(*container, item, lastHandler)) return found;
    // Tested after the nested search, so the last handler can still pass the item on to something
    // inside it.
    if (lastHandler == this) return nullptr;
    if (!canAccept(typeOf(item.view.get()))) return nullptr;
    return canAcceptItem(item) ? this : nullptr;
}

bool DropTarget::canAccept(std::int32_t type) {
    // A filled white list wins outright: a kind that stands on both lists is accepted.
    if (!acceptableList.empty())
        return std::find(acceptableList.begin(), acceptableList.end(), type) != acceptableList.end() && isVisible();
    return std::find(disacceptableList.begin(), disacceptableList.end(), type) == disacceptableList.end() &&
           isVisible();
}

IDropHandler* DropTarget::findInContainer(const rt::DisplayObjectContainer& container, const vo::TouchedPointItem& item,
                                          IDropHandler* lastHandler) {
    // A copy: the search must not trip over a child list that changes under it.
    std::vector<rt::NodePtr> children = container.children();
    for (const rt::NodePtr& child : children)
        if (auto* handler = dynamic_cast<IDropHandler*>(child.get()))
            if (IDropHandler* found = handler->findHandler(item, lastHandler)) return found;
    return nullptr;
}

}  // namespace hospital::ui::base
