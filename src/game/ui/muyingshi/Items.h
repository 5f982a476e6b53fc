#pragma once
// The catalogue items of the mother-and-baby room, with the drawer's baby food and rattle.
#include "game/ui/base/CatalogueItems.h"
#include "game/vo/Constant.h"

namespace hospital::ui::muyingshi {

class BaoGaoDan : public base::TypedItem<vo::Constant::TYPE_BAO_GAO_DAN> {};

// The baby drinks from it.
class NaiPing : public base::TypedItem<vo::Constant::TYPE_NAI_PING> {};

class FuShi3 : public base::InteractiveObj {};
class WanJu1 : public base::InteractiveObj {};

}  // namespace hospital::ui::muyingshi
