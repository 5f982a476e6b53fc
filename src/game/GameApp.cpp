#include "game/GameApp.h"

namespace hospital {

const std::shared_ptr<GameApp>& GameApp::getInstance() {
    static const std::shared_ptr<GameApp> instance = std::make_shared<GameApp>();
    return instance;
}

}  // namespace hospital
