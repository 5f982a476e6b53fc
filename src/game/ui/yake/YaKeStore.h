#pragma once
// The eye and dental clinic (its counter seats its staff while the room is built).
#include "game/ui/stores/Store.h"

namespace hospital::ui::yake {

using YaKeStore = stores::PlainStore<5300>;

}  // namespace hospital::ui::yake
