#pragma once
// DropContainer: a fixed drop target, a timeline clip that is not dragged
// itself: the base of furniture and machines, room doors, the lift, the coin
// robot and the ambulance. Its own display children are searched for nested
// targets after every inner container it lists (it lists itself last on its
// first search). Visible when it and each ancestor below the root are.
//
// Deriving a piece of furniture: fill acceptableList / disacceptableList and
// childContainers (its inner layers) in the constructor or onConstructed;
// override canAcceptItem (the item's getValidRect in the piece's own
// coordinates against a box) and handleDrop (re-parent the item into an inner
// layer keeping its place on the screen, settle it with moveBy, end with
// vo::SortChildren::sort). A fixed piece also derives from vo::StaticObj.
#include "game/ui/base/DropTarget.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

class DropContainer : public rt::MovieClip, public DropTarget {
public:
    DropContainer() = default;

    // A reference to the target itself.
    DropContainer* handlerContainer = this;

protected:
    bool isVisible() override { return ancestorsVisible(*this); }
    const rt::DisplayObject& dropNode() const override { return *this; }
    void beforeSearch() override;

private:
    bool listedSelf_ = false;
};

}  // namespace hospital::ui::base
