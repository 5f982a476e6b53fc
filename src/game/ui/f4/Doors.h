#pragma once
// The doors of floor 4: the ward, and the canteen's swing doors (frame 2 open).
#include "game/ui/base/Door.h"

namespace hospital::ui::f4 {

class BingFangDoor : public base::SlideDoor {
public:
    BingFangDoor() : SlideDoor({"BingFang", -144, 165, 298}, {{"door", 267, 621}}) {}
};

class CanTingDoor : public base::Door {
public:
    CanTingDoor() : Door({"CanTing", -92, 135, 276}) {}
};

}  // namespace hospital::ui::f4
