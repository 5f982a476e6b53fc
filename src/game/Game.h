#pragma once
// The game's entry points for the executable.
#include <memory>

#include "runtime/display/stage.h"

namespace hospital {

// Puts the application's root on the stage; start-up runs from there.
void startGame(const std::shared_ptr<rt::Stage>& stage);
// Drops the root before the platform shuts down.
void stopGame();

}  // namespace hospital
