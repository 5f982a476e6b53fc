/*
 * Holds the table of rooms and binds class names to the C++ types that stand for them. The names
 * in the table are the ones StoreSwitch later asks the class registry to create, so the strings in
 * both functions must agree. Registration therefore has to come before the first room is entered.
 */
#include "game/ui/stores/StoreClasses.h"

#include "game/Linkage.h"
#include "game/ui/base/BaseEV.h"
#include "game/ui/base/BaseLamp.h"
#include "game/ui/base/DarkLayer.h"
#include "game/ui/base/EVIndicator.h"
#include "game/ui/base/ZhiTi.h"
#include "game/ui/bingfang/BingFangStore.h"
#include "game/ui/canting/CanTingStore.h"
#include "game/ui/f2/Doors.h"
#include "game/ui/f3/Doors.h"
#include "game/ui/f4/Doors.h"
#include "game/ui/menzhen/MenZhenStore.h"
#include "game/ui/muyingshi/MuYingShi.h"
#include "game/ui/shoushushi/ShouShuShiStore.h"
#include "game/ui/stores/StoreInfo.h"
#include "game/ui/yake/YaKeStore.h"

namespace hospital::ui::stores {

std::map<std::string, StoreInfo> makeStoreInfos() {
    // Joins package and class into full names: "yake" and "YaKeStore" give "ui.yake.YaKeStore".
    auto info = [](const char* pkg, const char* view, const char* dark, double x, double width, const char* name,
                   rt::Point entry, int staff) {
        StoreInfo i;
        i.def = std::string("ui.") + pkg + "." + view;
        i.darkDef = std::string("ui.") + pkg + "." + dark;
        i.x = x;
        i.width = width;
        i.name = name;
        i.entry = entry;
        i.staff = staff;
        return i;
    };
    // The fourth value is a centre x that complete() converts: on a 1000 px wide screen MenZhen
    // gets x 500 - 1400 = -900 and minX 1000 - 3800 = -2800. The width stands apart from the
    // view's own viewWidth, as the 6000 of ShouShuShi does from PlainStore<6000>, so change both
    // together. No key may be "floor", under which StoreSwitch files the hall's record.
    return {
        {"MenZhen", info("menzhen", "MenZhenStore", "MenZhenDark", 1400, 3800, "门诊", {1391, 778}, 9)},
        {"YaKe", info("yake", "YaKeStore", "YaKeDark", 2504, 5300, "眼牙科", {2514, 1011}, 4)},
        {"ShouShuShi", info("shoushushi", "ShouShuShiStore", "ShouShuShiDark", 2752, 6000, "手术室", {3000, 875}, 0)},
        {"BingFang", info("bingfang", "BingFangStore", "BingFangDark", 2830, 5630, "病房", {2830, 970}, 0)},
        {"CanTing", info("canting", "CanTingStore", "CanTingDark", 2825, 5075, "餐厅", {2825, 857}, 0)},
        {"MuYingShi", info("muyingshi", "MuYingShi", "MuYingShiDark", 2964, 6025, "母婴室", {2968, 926}, 0)},
    };
}

void registerClasses() {
    link<base::ZhiTi>(base::ZhiTi::CLASS_NAME);
    link<base::EVIndicator>(base::EVIndicator::CLASS_NAME);
    for (const char* housing : {"ui.f1.EV", "ui.f2.EV2", "ui.f3.EV3", "ui.f4.EV4"}) link<base::BaseEV>(housing);
    link<f2::MenZhenDoor>("ui.f2.MenZhenDoor");
    link<f2::YaKeDoor>("ui.f2.YaKeDoor");
    link<f3::MuYingShiDoor>("ui.f3.MuYingShiDoor");
    link<f3::ShouShuShiDoor>("ui.f3.ShouShuShiDoor");
    link<f4::BingFangDoor>("ui.f4.BingFangDoor");
    link<f4::CanTingDoor>("ui.f4.CanTingDoor");

    link<menzhen::MenZhenStore>("ui.menzhen.MenZhenStore");
    link<yake::YaKeStore>("ui.yake.YaKeStore");
    link<shoushushi::ShouShuShiStore>("ui.shoushushi.ShouShuShiStore");
    link<bingfang::BingFangStore>("ui.bingfang.BingFangStore");
    link<canting::CanTingStore>("ui.canting.CanTingStore");
    link<muyingshi::MuYingShi>("ui.muyingshi.MuYingShi");
    // Night layers are linked from the table, so a new row brings its own; its view class still
    // needs a line above.
    for (const auto& [key, info] : makeStoreInfos()) link<base::DarkLayer>(info.darkDef);
    for (const char* lamp : {"ui.menzhen.Lamp1", "ui.bingfang.Lamp2", "ui.bingfang.Lamp3", "ui.canting.Lamp1",
                             "ui.muyingshi.Lamp2", "ui.muyingshi.Lamp3"})
        link<base::BaseLamp>(lamp);
}

}  // namespace hospital::ui::stores
