#pragma once
// The clown's soap bubbles: they rise, are held by their grip `holder` and go
// back to the stand's slot named by `targetName` ("b0" .. "b8"). The stand
// makes them by class name, "ui.shiwai.Bubble" followed by the slot's number.
#include "game/ui/base/CatalogueItems.h"
#include "game/vo/Constant.h"

namespace hospital::ui::shiwai {

class Bubble : public base::FloatingItem {
public:
    static constexpr const char* CLASS_PREFIX = "ui.shiwai.Bubble";
    Bubble() : FloatingItem(vo::Constant::TYPE_BUBBLE) {}
};

class Bubble0 : public base::FromSlot<Bubble, 'b', 0> {};
class Bubble1 : public base::FromSlot<Bubble, 'b', 1> {};
class Bubble2 : public base::FromSlot<Bubble, 'b', 2> {};
class Bubble3 : public base::FromSlot<Bubble, 'b', 3> {};
class Bubble4 : public base::FromSlot<Bubble, 'b', 4> {};
class Bubble5 : public base::FromSlot<Bubble, 'b', 5> {};
class Bubble6 : public base::FromSlot<Bubble, 'b', 6> {};
class Bubble7 : public base::FromSlot<Bubble, 'b', 7> {};
class Bubble8 : public base::FromSlot<Bubble, 'b', 8> {};

}  // namespace hospital::ui::shiwai
