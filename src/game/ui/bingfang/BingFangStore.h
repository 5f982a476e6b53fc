#pragma once
// The ward: its eight bedside monitors `m11`..`m42` stand as direct children
// of the view, where each bed finds its two by name.
#include "game/ui/stores/Store.h"

namespace hospital::ui::bingfang {

using BingFangStore = stores::PlainStore<5630>;

}  // namespace hospital::ui::bingfang
