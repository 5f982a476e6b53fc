#include "game/Game.h"

#include "game/MainApplication.h"
#include "game/adbridge/AirGDT.h"
#include "game/adbridge/DemoGdtExtension.h"
#include "game/controller/sound/SoundCtrller.h"

namespace hospital {
namespace {
std::weak_ptr<rt::Stage> gameStage;
}

void startGame(const std::shared_ptr<rt::Stage>& stage) {
    gameStage = stage;
    // An Android build carries the ad network's native side; here its demo stands in.
    if (adbridge::AirGDT::isSupported()) adbridge::DemoGdtExtension::install();
    stage->addChild(MainApplication::create());
}

void stopGame() {
    if (auto stage = gameStage.lock()) stage->removeChildren();
    // The effects let go of their playings while the audio backend still stands.
    controller::sound::SoundCtrller::getInstance().stopAllFxs();
}

}  // namespace hospital
