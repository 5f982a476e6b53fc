#include "game/Game.h"

#include "game/Classes.h"
#include "game/MainApplication.h"
#include "game/adbridge/AirGDT.h"
#include "game/adbridge/DemoGdtExtension.h"
#include "game/clips/LoadingAnimation.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/effect/UnlockEffects.h"
#include "game/ui/LaunchScreen.h"
#include "game/ui/Loading.h"
#include "game/ui/StartScene.h"
#include "game/ui/NubiAds.h"
#include "game/ui/TreatEye.h"
#include "game/vo/NubiAdsConfig.h"
#include "runtime/display/class_registry.h"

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

rt::ArtDemand artDemand() {
    registerClasses();
    rt::ArtDemand demand;
    // Placement markers are the art's to use where it needs them; every other class has artwork of its own.
    for (std::string& name : rt::ClassRegistry::instance().names())
        if (!name.starts_with("ui.disableShapes.")) demand.names.push_back(std::move(name));
    // Symbols made by name rather than through a class.
    for (const char* symbol : {MainApplication::CLICK_EFFECT_CLIP, ui::TreatEye::DROP, effect::UnlockAni::DOT,
                               effect::UnlockStars::STAR, ui::NubiAds::CLOSE, ui::NubiAds::DOWNLOAD, "TPL_CP1", "TPL_CP2"})
        demand.names.emplace_back(symbol);
    for (const auto& advert : vo::NubiAdsConfig::config())
        for (const char* lang : {"EN", "ZH"}) {
            std::string name = advert.def;
            name.replace(name.find(vo::NubiAdsConfig::LANG), std::string(vo::NubiAdsConfig::LANG).size(), lang);
            demand.names.push_back(std::move(name));
        }
    demand.essential = {MainApplication::CLASS_NAME, ui::LaunchScreen::CLASS_NAME, ui::Loading::CLASS_NAME,
                        clips::LoadingAnimation::CLASS_NAME, ui::StartScene::CLASS_NAME};
    return demand;
}

void stopGame() {
    if (auto stage = gameStage.lock()) stage->removeChildren();
    // The effects let go of their playings while the audio backend still stands.
    controller::sound::SoundCtrller::getInstance().stopAllFxs();
}

}  // namespace hospital
