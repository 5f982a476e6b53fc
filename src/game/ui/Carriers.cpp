/*
 * Links the carrying classes to their names, then fills two static hooks. Through these the
 * canteen store and the fourth floor stock objects they hold only as display nodes, while the
 * casts to concrete classes stay here. It has to run before either place calls its hook.
 */
#include "game/ui/Carriers.h"

#include "game/Linkage.h"
#include "game/ui/base/DanJia.h"
#include "game/ui/base/LunYi.h"
#include "game/ui/base/YiDongLaJiTong.h"
#include "game/ui/canting/CanTingStore.h"
#include "game/ui/canting/CoffeeCup.h"
#include "game/ui/canting/TuoPan.h"
#include "game/ui/f1/Cup.h"
#include "game/ui/f3/TeaCup.h"
#include "game/ui/floors/HallFloor.h"
#include "game/ui/muyingshi/Baby.h"

namespace hospital::ui {

void registerCarriers() {
    link<canting::TuoPan>(canting::TuoPan::CLASS_NAME);
    link<canting::PanZi>(canting::PanZi::CLASS_NAME);
    link<base::LunYi>(base::LunYi::CLASS_NAME);
    link<base::DanJia>(base::DanJia::CLASS_NAME);
    link<base::LockedDanJian>(base::LockedDanJian::CLASS_NAME);
    link<base::YiDongLaJiTong>(base::YiDongLaJiTong::CLASS_NAME);
    link<muyingshi::Baby>(muyingshi::Baby::CLASS_NAME);
    // One class serves all three moods, so the names are listed here instead of coming from a
    // CLASS_NAME.
    for (const char* mood : {"ui.muyingshi.BabyEat", "ui.muyingshi.BabyLaugh", "ui.muyingshi.BabyCry"})
        link<muyingshi::BabyMood>(mood);
    link<f1::Cup>(f1::Cup::CLASS_NAME);
    link<f3::TeaCup>(f3::TeaCup::CLASS_NAME);
    link<f3::TeaPack>(f3::TeaPack::CLASS_NAME);
    link<canting::CoffeeCup>(canting::CoffeeCup::CLASS_NAME);

    // A lower node that is not a tray is left as it is.
    canting::CanTingStore::addTuoPan = [](rt::DisplayObject& lower, const rt::NodePtr& upper) {
        if (auto* tray = dynamic_cast<canting::TuoPan*>(&lower)) tray->addTuoPan(rt::nodeAs<canting::TuoPan>(upper));
    };
    // The item is passed on unchecked by type; only the wheelchair is tested.
    floors::Floor4::seatInWheelchair = [](rt::DisplayObject& wheelchair, const rt::NodePtr& item) {
        if (auto* chair = dynamic_cast<base::LunYi*>(&wheelchair)) chair->addItem(item);
    };
}

}  // namespace hospital::ui
