#pragma once
// The operating room's chair: characters only, seated at (-9, 96); the one
// before is handed back by (50, 50). Drops reach what sits on it.
#include "game/ui/base/SingleSeat.h"

namespace hospital::ui::shoushushi {

class Chair : public base::SingleSeat {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.Chair";
    Chair();
};

}  // namespace hospital::ui::shoushushi
