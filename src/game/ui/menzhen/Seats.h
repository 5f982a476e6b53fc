#pragma once
// The visitor chair and the reception counter of the outpatient clinic.
#include "game/ui/base/ServiceCenter.h"
#include "game/ui/base/SingleSeat.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::menzhen {

// The doctor's visitor chair: characters only, seated at (0, 86); the one
// before moves 100 px aside and is handed back. What sits there takes no drops.
class Chair : public base::SingleSeat {
public:
    static constexpr const char* CLASS_NAME = "ui.menzhen.Chair";
    Chair();
};

// The reception counter: character 9 sits at its desk from when the room is
// built; one character at a time.
class ServiceCenter : public base::ServiceCenter, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.menzhen.ServiceCenter";
    ServiceCenter();
};

}  // namespace hospital::ui::menzhen
