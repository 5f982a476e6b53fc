#pragma once
// The operating table's own drip stand; it behaves as the ward's.
#include "game/ui/bingfang/DiaoShui.h"

namespace hospital::ui::shoushushi {

class DiaoShui : public bingfang::DiaoShui {};

}  // namespace hospital::ui::shoushushi
