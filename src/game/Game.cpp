#include "game/Game.h"

#include "game/MainApplication.h"
#include "game/controller/sound/SoundCtrller.h"

namespace hospital {
namespace {
std::weak_ptr<rt::Stage> gameStage;
}

void startGame(const std::shared_ptr<rt::Stage>& stage) {
    gameStage = stage;
    stage->addChild(MainApplication::create());
}

void stopGame() {
    if (auto stage = gameStage.lock()) stage->removeChildren();
    // The effects let go of their playings while the audio backend still stands.
    controller::sound::SoundCtrller::getInstance().stopAllFxs();
}

}  // namespace hospital
