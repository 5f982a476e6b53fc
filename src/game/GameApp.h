#pragma once
// The game screen, one for the application's life. For now an empty screen
// with the screen life cycle; the building moves in with its own work.
#include <memory>

#include "game/ClipActivity.h"

namespace hospital {

class GameApp : public ClipActivity {
public:
    // The one game screen, made on first use.
    static const std::shared_ptr<GameApp>& getInstance();

    // Leaving the game for a new start screen changes nothing of the game screen.
    void destroy() {}
};

}  // namespace hospital
