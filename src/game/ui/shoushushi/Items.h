#pragma once
// The catalogue items of the operating room.
#include "game/ui/base/CatalogueItems.h"
#include "game/ui/base/DisposableItem.h"
#include "game/vo/Constant.h"

namespace hospital::ui::shoushushi {

class ShaoBei1 : public base::TypedItem<vo::Constant::TYPE_SHAO_BEI> {};

class ShaoPing : public base::TypedItem<vo::Constant::TYPE_SHAO_PING> {};

class ShiGuan1 : public base::TypedItem<vo::Constant::TYPE_SHI_GUAN> {};

class ShiGuan2 : public base::TypedItem<vo::Constant::TYPE_SHI_GUAN> {};

class Book1 : public base::BookItem<8> {};

class Book2 : public base::BookItem<7> {};

class Book3 : public base::BookItem<4> {};

class Book4 : public base::BookItem<1> {};

// A pill of the pill machine, one kind a frame (1 to 7); used or thrown away, it is gone.
class Pill : public base::DisposableItem {
public:
    Pill() { isMedicine = true; }
    void onConstructed() override;
};

}  // namespace hospital::ui::shoushushi
