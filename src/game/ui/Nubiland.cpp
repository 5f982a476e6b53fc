#include "game/ui/Nubiland.h"

namespace hospital::ui {

const std::shared_ptr<Nubiland>& Nubiland::getInstance() {
    static const std::shared_ptr<Nubiland> instance = [] {
        auto map = std::make_shared<Nubiland>();
        map->setVisible(false);
        return map;
    }();
    return instance;
}

}  // namespace hospital::ui
