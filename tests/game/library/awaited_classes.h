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
        // Shared pieces of the building.
        "ui.Coin", "ui.base.LunYi", "ui.base.TV",
        "ui.bingfang.DiaoShui", "ui.dpstore.Clock",
        // Floor 1.
        "ui.f1.Ambulance", "ui.f1.AmbulanceC1", "ui.f1.AmbulanceC2", "ui.f1.AutoSaleMachine", "ui.f1.CarBack",
        "ui.f1.CarBody", "ui.f1.CarHead", "ui.f1.CarLight", "ui.f1.CarMachine", "ui.f1.CarMedicine",
        "ui.f1.Footer", "ui.f1.LongChair", "ui.f1.MieHuoQi", "ui.f1.Robot",
        "ui.f1.ServiceCenter", "ui.f1.StaticPenZai", "ui.f1.ThreeChairs", "ui.f1.WaterMachine", "ui.f1.Wheel",
        // Floor 2.
        "ui.f2.BathRoom", "ui.f2.Desk", "ui.f2.ReporterC",
        "ui.f2.ServiceCenter", "ui.f2.TanHuangMa", "ui.f2.TwoSofas", "ui.f2.XiaoGui",
        // Floor 3.
        "ui.f3.CoffeeMachine", "ui.f3.Desk", "ui.f3.HengBan", "ui.f3.InfoCardC",
        "ui.f3.Table", "ui.f3.ThreeChairs", "ui.f3.TwoSofas", "ui.f3.WeightScale",
        "ui.f3.XiaoGui",
        // Floor 4.
        "ui.f4.AutoSaleMachine", "ui.f4.Desk",
        "ui.f4.ThreeChairs", "ui.f4.TwoSofas", "ui.f4.WallC", "ui.f4.XiaoGui",
    };
    return classes;
}

}  // namespace testsupport
