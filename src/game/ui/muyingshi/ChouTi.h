#pragma once
// The two drawers of the mother-and-baby room: ChouTi11 is empty and settles
// items on 16, ChouTi12 holds a baby food and a toy and settles items on 39.
#include "game/ui/base/Drawer.h"

namespace hospital::ui::muyingshi {

class ChouTi11 : public base::Drawer {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.ChouTi11";
    ChouTi11() : Drawer(16, {}) {}
};

class ChouTi12 : public base::Drawer {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.ChouTi12";
    ChouTi12() : Drawer(39, {"fushi1", "wanju1"}) {}
};

}  // namespace hospital::ui::muyingshi
