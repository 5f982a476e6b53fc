/*
 * Gives each ward drawer a class and CLASS_NAME of its own, while the behaviour stays in the
 * shared Drawer base. The constructors hand that base a settling number and the names of the
 * things inside, and add nothing else.
 */
#pragma once
// The eight drawers under the ward's beds: ChouTiN1 holds a medicine bottle
// `yaoping` and settles items on 16, ChouTiN2 holds two treats and settles
// them on 39.
#include "game/ui/base/Drawer.h"

namespace hospital::ui::bingfang {

class ChouTi11 : public base::Drawer {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.ChouTi11";
    // The four bottle drawers each repeat these arguments, so a new settling number has to be
    // entered in all of them.
    ChouTi11() : Drawer(16, {"yaoping"}) {}
};

class ChouTi21 : public base::Drawer {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.ChouTi21";
    ChouTi21() : Drawer(16, {"yaoping"}) {}
};

class ChouTi31 : public base::Drawer {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.ChouTi31";
    ChouTi31() : Drawer(16, {"yaoping"}) {}
};

class ChouTi41 : public base::Drawer {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.ChouTi41";
    ChouTi41() : Drawer(16, {"yaoping"}) {}
};

class ChouTi12 : public base::Drawer {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.ChouTi12";
    // The 39 is likewise written out in ChouTi22, ChouTi32 and ChouTi42.
    ChouTi12() : Drawer(39, {"cake1", "cake2"}) {}
};

class ChouTi22 : public base::Drawer {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.ChouTi22";
    // Differs from the other three treat drawers, which pass cake1 and cake2, so the names can't
    // simply be shared.
    ChouTi22() : Drawer(39, {"strawberry", "grape"}) {}
};

class ChouTi32 : public base::Drawer {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.ChouTi32";
    ChouTi32() : Drawer(39, {"cake1", "cake2"}) {}
};

class ChouTi42 : public base::Drawer {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.ChouTi42";
    ChouTi42() : Drawer(39, {"cake1", "cake2"}) {}
};

}  // namespace hospital::ui::bingfang
