/*
 * Fills the class registry in one pass: a few groups are registered through helpers of their own
 * namespaces, and the rest through link calls that pair one class with the name in its CLASS_NAME.
 * artDemand in Game.cpp runs it before reading the registry's names, so a class left out here is
 * also missing from the artwork list built there.
 */
#include "game/Classes.h"

#include "game/Linkage.h"
#include "game/MainApplication.h"
#include "game/ui/Characters.h"
#include "game/clips/ClipScripts.h"
#include "game/ui/ButtonWechat.h"
#include "game/ui/Carriers.h"
#include "game/effect/UnlockEffects.h"
#include "game/ui/Coin.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/DestroyVirus.h"
#include "game/ui/ItemCatalogue.h"
#include "game/ui/LaunchScreen.h"
#include "game/ui/MachineClasses.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/PlayClasses.h"
#include "game/ui/SeatClasses.h"
#include "game/ui/BedClasses.h"
#include "game/ui/Loading.h"
#include "game/ui/StartScene.h"
#include "game/ui/TreatEye.h"
#include "game/ui/WatchVideo.h"
#include "game/ui/WechatInfo.h"
#include "game/ui/base/CabinetClasses.h"
#include "game/ui/Nubiland.h"
#include "game/controller/NetworkMonitor.h"
#include "game/ui/base/FurnitureClasses.h"
#include "game/ui/base/ObjectClasses.h"
#include "game/ui/f1/Ambulance.h"
#include "game/ui/floors/FloorClasses.h"
#include "game/ui/stores/StoreClasses.h"

namespace hospital {

void registerClasses() {
    clips::registerClipScripts();
    ui::registerCharacters();
    ui::PersonPanel::install();
    // The name comes from the class's own constant, so a renamed class needs no change here, but
    // its symbol in the artwork must carry the same name to be matched.
    link<MainApplication>(MainApplication::CLASS_NAME);
    link<ui::LaunchScreen>(ui::LaunchScreen::CLASS_NAME);
    link<ui::Loading>(ui::Loading::CLASS_NAME);
    link<ui::StartScene>(ui::StartScene::CLASS_NAME);
    link<ui::CrossPromo>(ui::CrossPromo::CLASS_NAME);
    link<ui::ButtonWechat>(ui::ButtonWechat::CLASS_NAME);
    link<ui::WechatInfo>(ui::WechatInfo::CLASS_NAME);
    link<ui::Nubiland>(ui::Nubiland::CLASS_NAME);
    link<controller::NetworkMonitor>(controller::NetworkMonitor::CLASS_NAME);
    // GameApp::init asks the registry for the floors by built names such as ui.floors.Floor1 and
    // puts a plain BaseFloor where none comes back. A floor missing from the registry therefore
    // shows as a bare floor, not as an error.
    ui::floors::registerClasses();
    ui::base::registerObjectClasses();
    ui::base::registerFurnitureClasses();
    ui::base::registerCabinetClasses();
    ui::registerItemCatalogue();
    ui::registerCarriers();
    ui::registerMachineClasses();
    ui::stores::registerClasses();
    ui::registerPlayClasses();
    ui::registerSeatClasses();
    ui::registerBedClasses();
    link<ui::Coin>(ui::Coin::CLASS_NAME);
    link<ui::DestroyVirus>(ui::DestroyVirus::CLASS_NAME);
    link<ui::TreatEye>(ui::TreatEye::CLASS_NAME);
    link<ui::WatchVideo>(ui::WatchVideo::CLASS_NAME);
    ui::f1::registerCloseupClasses();
    effect::registerClasses();
}

}  // namespace hospital
