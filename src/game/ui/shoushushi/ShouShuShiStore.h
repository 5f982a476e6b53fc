#pragma once
// The operating room.
#include "game/ui/stores/Store.h"

namespace hospital::ui::shoushushi {

using ShouShuShiStore = stores::PlainStore<6000>;

}  // namespace hospital::ui::shoushushi
