#pragma once
// The catalogue items of floor 2 (the extinguisher is ui/f2/MieHuoQi.h).
#include "game/ui/base/CatalogueItems.h"
#include "game/ui/base/DisposableItem.h"
#include "game/vo/Constant.h"

namespace hospital::ui::f2 {

// A report sheet for the report racks.
class Reporter : public base::TypedItem<vo::Constant::TYPE_BAO_GAO_DAN> {};

// A tissue of the dispenser: thrown away, it goes back into the dispenser's stock.
class WeiShengZhi : public base::DisposableItem {
public:
    void reborn() override;
};

}  // namespace hospital::ui::f2
