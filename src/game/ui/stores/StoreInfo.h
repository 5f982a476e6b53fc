#pragma once
// The room table: each room behind a door by its key ("MenZhen", "YaKe",
// "ShouShuShi", "BingFang", "CanTing", "MuYingShi"), with the classes of its
// view and night layer, the point of the view that stands at the middle of
// the screen on every entry, its width, its analytics name, where characters
// that came through the door are set down (in containerView) and the staff
// its counter seats. The built view and night layer are kept for the
// application's life once made.
#include <map>
#include <memory>
#include <string>

#include "runtime/base/geom.h"

namespace hospital::ui::base {
class DarkLayer;
}

namespace hospital::ui::stores {

class Store;

struct StoreInfo {
    std::string def, darkDef;  // class names of the view and the night layer
    double x = 0;              // the centre x, then (complete()) the view's x on entry
    double width = 0;
    std::string name;  // analytics name
    rt::Point entry;
    int staff = 0;  // character number, 0 for none
    std::shared_ptr<Store> view;
    std::shared_ptr<base::DarkLayer> dark;
    double minX = 0, maxX = 0;

    // Fills minX, maxX and x for a screen `screenWidth` design pixels wide.
    void complete(double screenWidth) {
        minX = screenWidth - width;
        maxX = 0;
        x = screenWidth / 2 - x;
    }
};

// A fresh table (the game screen keeps one).
std::map<std::string, StoreInfo> makeStoreInfos();

}  // namespace hospital::ui::stores
