#pragma once
// A canteen chair: one sitter, a character or an item. A character sits at
// (0, 78); an item stands centred on the seat with its bottom at 65. The
// sitter before is handed back straight down, to y 150 under the seat.
// Drops reach what sits on it.
#include "game/ui/base/SingleSeat.h"

namespace hospital::ui::canting {

class Chair : public base::SingleSeat {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.Chair";
    Chair();
    // Exactly one child in the seat, and it is a character.
    bool hasPerson();
};

}  // namespace hospital::ui::canting
