#pragma once
// The catalogue items of floor 3.
#include "game/ui/base/CatalogueItems.h"

namespace hospital::ui::f3 {

class Book : public base::BookItem<5> {};

}  // namespace hospital::ui::f3
