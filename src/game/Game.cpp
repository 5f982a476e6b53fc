#include "game/Game.h"

namespace hospital {
namespace {
std::weak_ptr<rt::Stage> gameStage;
}

void startGame(const std::shared_ptr<rt::Stage>& stage) { gameStage = stage; }

void stopGame() {
    if (auto stage = gameStage.lock()) stage->removeChildren();
}

}  // namespace hospital
