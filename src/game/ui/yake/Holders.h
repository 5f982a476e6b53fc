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

// The glasses cabinet: only glasses, on shelves at -134, 8 and 168 within its sides.
class GlassGui : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.GlassGui";
    GlassGui();
};

// The dental cabinet: shelves at -129 and 76; nothing 200 px tall.
class YaGui : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.YaGui";
    YaGui();
};

// The cabinet top: the eye-chart pointer and the occluder go into their
// holders behind everything when let go near them; the rest stands on 224.
class XiaoGuiTop : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.XiaoGuiTop";
    struct Tool {
        std::int32_t kind;
        rt::Point at;  // its registration point in the holder
    };
    static const std::vector<Tool>& tools();
    static constexpr double REACH = 30;

    XiaoGuiTop();
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace hospital::ui::yake
