#include "game/controller/ExternalResManager.h"

namespace hospital::controller {

ExternalResManager& ExternalResManager::getInstance() {
    static ExternalResManager instance;
    return instance;
}

void ExternalResManager::init(rt::DisplayObjectContainer& container) { container.addChild(content_); }

}  // namespace hospital::controller
