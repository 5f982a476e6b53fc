#pragma once
// The open holders and decor pieces of the outpatient clinic: each a thin class carrying
// its row of numbers for the holder idiom (ui/base/Holder.h).
#include "game/ui/base/CatalogueItems.h"
#include "game/ui/base/Holder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::menzhen {

// The props the holders here are drawn with: plain items (the plant on the cabinet top).
class PenZai4 : public base::TypedItem<0> {};

// A stand: an item slides onto its middle (x -6) and falls onto 67.
class DC1 : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.menzhen.DC1";
    DC1();
};

// The second stand, built as the first.
class DC2 : public DC1 {
public:
    static constexpr const char* CLASS_NAME = "ui.menzhen.DC2";
};

// The cabinet top: items stand on -95, the latest in front.
class MenZhenGui : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.menzhen.MenZhenGui";
    MenZhenGui();
};

// The outpatient cabinet: three open shelves at -134, -13 and 123; a bottom
// between them stays.
class GuiZi : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.menzhen.GuiZi";
    GuiZi();
};

}  // namespace hospital::ui::menzhen
