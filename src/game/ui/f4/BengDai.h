#pragma once
// The head bandage, worn as hat 24.
#include "game/ui/hats/Hats.h"

namespace hospital::ui::f4 {

class BengDai : public hats::NumberedHat<24> {};

}  // namespace hospital::ui::f4
