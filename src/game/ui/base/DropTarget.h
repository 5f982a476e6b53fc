#pragma once
// What the two drop-target bases share (DropContainer, a fixed piece;
// InteractiveContainer, a draggable item that takes drops): the type lists,
// the inner containers and the search. findHandler asks, in this order:
//   1. the dragged thing is the target itself: no (its nested holders are not asked);
//   2. every inner container of childContainers in list order, each one's
//      display children from the bottom-most up, depth-first: the first
//      nested answer wins;
//   3. the target is the last handler: no;
//   4. canAccept(type): the white list (when not empty) or the black list, and isVisible();
//   5. canAcceptItem(item): the target's own geometry test (false here).
// A subclass fills the lists and childContainers in its constructor and
// overrides canAcceptItem and handleDrop.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/base/IDropHandler.h"
#include "runtime/display/container.h"

namespace hospital::ui::base {

class DropTarget : public IDropHandler {
public:
    IDropHandler* findHandler(const vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr) override;
    void handleDrop(const vo::TouchedPointItem& /*item*/) override {}
    void handleEnter(const vo::TouchedPointItem& /*item*/) override {}

    // The kind of a dragged thing: an item's type, else 0.
    static std::int32_t typeOf(const rt::DisplayObject* view);
    // Whether the node and its ancestors below the root are visible (the root itself is not read).
    static bool ancestorsVisible(const rt::DisplayObject& node);
    // Where the view's registration point stands on the stage.
    static rt::Point stagePositionOf(const rt::DisplayObject& view);
    // Re-parents the view on top of `into`, keeping its place on the screen (its scale and turn untouched).
    static void moveInto(rt::DisplayObject& view, rt::DisplayObjectContainer& into);

protected:
    DropTarget();

    virtual bool isVisible() = 0;
    // The type lists and visibility.
    virtual bool canAccept(std::int32_t type);
    // The geometry test.
    virtual bool canAcceptItem(const vo::TouchedPointItem& /*item*/) { return false; }
    // Asks the container's display children, bottom-most first.
    virtual IDropHandler* findInContainer(const rt::DisplayObjectContainer& container, const vo::TouchedPointItem& item,
                                          IDropHandler* lastHandler = nullptr);

    // The node that is this target.
    virtual const rt::DisplayObject& dropNode() const = 0;
    // Run at the start of every search (a fixed target lists itself last, once).
    virtual void beforeSearch() {}

    std::vector<std::int32_t> acceptableList;     // when not empty, only these kinds
    std::vector<std::int32_t> disacceptableList;  // else every kind but these
    // Searched for nested drop targets before the target itself.
    std::vector<std::weak_ptr<rt::DisplayObjectContainer>> childContainers;
};

}  // namespace hospital::ui::base
