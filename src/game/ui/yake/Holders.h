#pragma once
// The open holders and decor pieces of the eye and dental clinic: each a thin class carrying
// its row of numbers for the holder idiom (ui/base/Holder.h).
#include "game/ui/base/Holder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::yake {

// The dental tool tray: items go into its drawn `container` and stand on 75.
class YaKeTools : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.YaKeTools";
    YaKeTools();
};

// The decor robot; it takes nothing.
class Robot : public base::DecorHolder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.Robot";
    Robot();
};

}  // namespace hospital::ui::yake
