#pragma once
// The outpatient clinic (its counter seats its staff while the room is built).
#include "game/ui/stores/Store.h"

namespace hospital::ui::menzhen {

using MenZhenStore = stores::PlainStore<3800>;

}  // namespace hospital::ui::menzhen
