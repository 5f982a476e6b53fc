#pragma once
// The open holders and decor pieces of the operating room: each a thin class carrying
// its row of numbers for the holder idiom (ui/base/Holder.h).
#include "game/ui/base/Holder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::shoushushi {

// The bookshelf: items stand on 24, the latest in front.
class BookStore : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.BookStore";
    BookStore();
};

// The long desk: items go into its drawn `container` and settle into 154..158 there.
class ObjDesk : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.ObjDesk";
    ObjDesk();
};

// The tool box; it takes nothing.
class ToolBox : public base::DecorHolder {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.ToolBox";
    ToolBox();
};

// The test-tube rack: tubes stand on 45 behind its drawn front.
class ShiGuanJia : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.ShiGuanJia";
    ShiGuanJia();
};

}  // namespace hospital::ui::shoushushi
