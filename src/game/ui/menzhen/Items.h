#pragma once
// The catalogue items of the outpatient clinic.
#include "game/ui/base/CatalogueItems.h"
#include "game/ui/base/DisposableItem.h"
#include "game/vo/Constant.h"

namespace hospital::ui::menzhen {

// The folding screen stands on feet that reach below its footprint.
class ZheDieLian : public base::InteractiveObj {
public:
    ZheDieLian() {
        type = vo::Constant::TYPE_PING_FENG;
        bottomOffset = 80;
    }
};

// A report from the printer; thrown away, it is gone.
class ReportPaper : public base::DisposableItem {};

class YaoPing1 : public base::MedicineBottle {};
class YaoPing2 : public base::MedicineBottle {};
class YaoPing3 : public base::MedicineBottle {};
class YaoPing4 : public base::MedicineBottle {};
class YaoPing5 : public base::MedicineBottle {};

}  // namespace hospital::ui::menzhen
