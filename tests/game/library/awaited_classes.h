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
        // Operating room.
        "ui.shoushushi.HeCiGongZhenMachine",
        "ui.shoushushi.ShouShuTai", "ui.shoushushi.XRayMachine",
        // Ward.
        "ui.bingfang.Bed1", "ui.bingfang.Bed2", "ui.bingfang.Bed3", "ui.bingfang.Bed4",
        "ui.bingfang.Machine1", "ui.bingfang.Machine2",
        // Mother-and-baby room.
        "ui.muyingshi.Bed",
        "ui.muyingshi.Machine1",
    };
    return classes;
}

}  // namespace testsupport
