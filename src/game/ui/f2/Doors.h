#pragma once
// The doors of floor 2: the outpatient clinic and the eye and dental clinic.
#include "game/ui/base/Door.h"

namespace hospital::ui::f2 {

class MenZhenDoor : public base::SlideDoor {
public:
    MenZhenDoor() : SlideDoor({"MenZhen", -125, 144, 280}, {{"door", 289, 631}}) {}
};

class YaKeDoor : public base::SlideDoor {
public:
    YaKeDoor() : SlideDoor({"YaKe", -144, 167, 296}, {{"door", 289, 577}}) {}
};

}  // namespace hospital::ui::f2
