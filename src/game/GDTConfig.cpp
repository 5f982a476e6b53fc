#include "game/GDTConfig.h"

namespace hospital {

GDTConfig& GDTConfig::getInstance() {
    static GDTConfig instance;
    return instance;
}

void GDTConfig::init(const ConfigCallback& callback, bool /*test*/) { callback(nullptr); }

}  // namespace hospital
