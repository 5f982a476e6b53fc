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
        "ui.f2.BathRoom",
        // Floor 3.
        "ui.f3.CoffeeMachine",
        // Floor 4.
        "ui.f4.AutoSaleMachine",
        // Outpatient clinic.
        "ui.menzhen.DaYinJi",
        "ui.menzhen.ShuiCao",
        "ui.menzhen.XiaoGuiZi", "ui.menzhen.YaoGui", "ui.menzhen.YiGui1", "ui.menzhen.YiGui2",
        // Eye and dental clinic.
        "ui.yake.ChuGui1", "ui.yake.ChuGui2", "ui.yake.JiXieBi1",
        "ui.yake.JiXieBi2", "ui.yake.ShuiCao",
        // Operating room.
        "ui.shoushushi.HeCiGongZhenMachine", "ui.shoushushi.OLamp1", "ui.shoushushi.OLamp2",
        "ui.shoushushi.PillMaker", "ui.shoushushi.ShaoPingJia",
        "ui.shoushushi.ShouShuTai", "ui.shoushushi.XRayMachine",
        "ui.shoushushi.YiChu1", "ui.shoushushi.YiChu2",
        // Ward.
        "ui.bingfang.Bed1", "ui.bingfang.Bed2", "ui.bingfang.Bed3", "ui.bingfang.Bed4", "ui.bingfang.ChouTi11",
        "ui.bingfang.ChouTi12", "ui.bingfang.ChouTi21", "ui.bingfang.ChouTi22", "ui.bingfang.ChouTi31",
        "ui.bingfang.ChouTi32", "ui.bingfang.ChouTi41", "ui.bingfang.ChouTi42",
        "ui.bingfang.Machine1", "ui.bingfang.Machine2",
        // Canteen.
        "ui.canting.ChuanSongDai", "ui.canting.DrinkMachine", "ui.canting.FridgeBottom",
        "ui.canting.FridgeTopper", "ui.canting.PaperBox", "ui.canting.ShuiCao",
        "ui.canting.WeiBoLu",
        // Mother-and-baby room.
        "ui.muyingshi.Bed", "ui.muyingshi.ChouTi11", "ui.muyingshi.ChouTi12",
        "ui.muyingshi.ChuangLian",
        "ui.muyingshi.Machine1", "ui.muyingshi.WaterMachine",
    };
    return classes;
}

}  // namespace testsupport
