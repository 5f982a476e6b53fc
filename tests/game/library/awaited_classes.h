#pragma once
// Classes the artwork links that are not built yet. The library makes each of
// them as a plain clip meanwhile; a class name not on this list must be
// registered, so a misspelt name still fails. Take a class off the list in
// the change that registers it.
#include <set>
#include <string>

namespace testsupport {

inline const std::set<std::string>& awaitedClasses() {
    static const std::set<std::string> classes = {
        // Floor 1.
        "ui.f1.AutoSaleMachine", "ui.f1.StaticPenZai",
        "ui.f1.WaterMachine",
        // Floor 2.
        // Floor 3.
        "ui.f3.CoffeeMachine",
        // Floor 4.
        "ui.f4.AutoSaleMachine",
        // Outpatient clinic.
        "ui.menzhen.DaYinJi",
        "ui.menzhen.ShuiCao",
        // Eye and dental clinic.
        "ui.yake.JiXieBi1",
        "ui.yake.JiXieBi2", "ui.yake.ShuiCao",
        // Operating room.
        "ui.shoushushi.HeCiGongZhenMachine", "ui.shoushushi.OLamp1", "ui.shoushushi.OLamp2",
        "ui.shoushushi.PillMaker", "ui.shoushushi.ShaoPingJia",
        "ui.shoushushi.ShouShuTai", "ui.shoushushi.XRayMachine",
        // Ward.
        "ui.bingfang.Bed1", "ui.bingfang.Bed2", "ui.bingfang.Bed3", "ui.bingfang.Bed4",
        "ui.bingfang.Machine1", "ui.bingfang.Machine2",
        // Canteen.
        "ui.canting.ChuanSongDai", "ui.canting.DrinkMachine",
        "ui.canting.PaperBox", "ui.canting.ShuiCao",
        "ui.canting.WeiBoLu",
        // Mother-and-baby room.
        "ui.muyingshi.Bed",
        "ui.muyingshi.ChuangLian",
        "ui.muyingshi.Machine1", "ui.muyingshi.WaterMachine",
    };
    return classes;
}

}  // namespace testsupport
