#pragma once
// The lift housing of a floor (EV on floor 1, EV2..EV4 above): a fixed piece
// that takes nothing itself and stands behind movable things. Its children
// are the car `zhiTi` (searched for drops) and the button panel `indicator`.
// The last character of its instance name (`ev1`..`ev4`) is its floor, which
// it tells its car when it is put into its floor.
#include "game/ui/base/DropContainer.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::base {

class BaseEV : public DropContainer, public vo::StaticObj {
public:
    BaseEV();
    ~BaseEV() override;

private:
    void onAdded(rt::Event& event);

    rt::EventListener added_;
};

}  // namespace hospital::ui::base
