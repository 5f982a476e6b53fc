#pragma once
// The game's entry points for the executable.
#include <memory>

#include "runtime/app/art_check.h"
#include "runtime/display/stage.h"

namespace hospital {

// Puts the application's root on the stage; start-up runs from there.
void startGame(const std::shared_ptr<rt::Stage>& stage);
// What the game asks of its artwork (registers its classes first): every
// linked class and every symbol it makes by name, and the screens it cannot
// start without.
rt::ArtDemand artDemand();
// Drops the root before the platform shuts down.
void stopGame();

}  // namespace hospital
