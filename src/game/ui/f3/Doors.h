#pragma once
// The doors of floor 3: the mother-and-baby room and the operating room,
// whose two panels part from where the artwork draws them and which stands
// behind every movable thing of its floor.
#include "game/ui/base/Door.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::f3 {

class MuYingShiDoor : public base::SlideDoor {
public:
    MuYingShiDoor() : SlideDoor({"MuYingShi", -135, 134, 347}, {{"door", 289, 661}}) {}
};

class ShouShuShiDoor : public base::SlideDoor, public vo::StaticObj {
public:
    ShouShuShiDoor() : SlideDoor({"ShouShuShi", -228, 235, 296}, {{"door1", 387, 188}, {"door2", 665, 864}}, false) {}
};

}  // namespace hospital::ui::f3
