#pragma once
// The two cabinets of the eye and dental clinic: click doors that sound
// ("FX_DOOR") on every tap, items resting on 38 in a layer at the very back.
#include "game/ui/base/DoorHolder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::yake {

// Holds the head-mirror hat `yanjing`.
class ChuGui1 : public base::ClickDoorHolder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.ChuGui1";
    ChuGui1();
};

// Holds the medicine bottles `yp1` and `yp2`; nothing wider than 210.
class ChuGui2 : public base::ClickDoorHolder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.ChuGui2";
    ChuGui2();
};

}  // namespace hospital::ui::yake
