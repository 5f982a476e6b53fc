#pragma once
// A drawer: a click door (ClickDoorHolder) whose holder lies one place
// below the drawer's topmost child, taking what fits inside the shut front
// entirely and letting it fall onto its floor line. Its props move into the
// holder when it is made. No sound.
#include <string>
#include <vector>

#include "game/ui/base/DoorHolder.h"

namespace hospital::ui::base {

class Drawer : public ClickDoorHolder {
protected:
    Drawer(double floorLine, std::vector<std::string> props);
};

}  // namespace hospital::ui::base
