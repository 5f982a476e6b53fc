#pragma once
// The house adverts: the maker's other apps, each with its App Store page,
// and the adverts shown in turn. An advert's picture name holds "#LANG#",
// replaced by "EN" or "ZH".
#include <map>
#include <string>
#include <vector>

namespace hospital::vo {

struct NubiAd {
    std::string id;   // the app's package identifier, a key of IDS()
    std::string def;  // the picture's name, with the language placeholder
};

struct NubiAdsConfig {
    static constexpr const char* LANG = "#LANG#";

    static const std::map<std::string, std::string>& IDS() {
        static const std::map<std::string, std::string> ids = {
            {"org.hospitalgame.farm", "https://apps.apple.com/app/id1000000001"},
            {"org.hospitalgame.zoo", "https://apps.apple.com/app/id1000000002"},
            {"org.hospitalgame.bakery", "https://apps.apple.com/app/id1000000003"},
            {"org.hospitalgame.school", "https://apps.apple.com/app/id1000000004"},
            {"org.hospitalgame.airport", "https://apps.apple.com/app/id1000000005"},
            {"org.hospitalgame.supermarket", "https://apps.apple.com/app/id1000000006"},
        };
        return ids;
    }
    static const std::vector<NubiAd>& config() {
        static const std::vector<NubiAd> adverts = {
            {"org.hospitalgame.farm", "NUBI_AD_FARM_#LANG#"},
            {"org.hospitalgame.zoo", "NUBI_AD_ZOO_#LANG#"},
        };
        return adverts;
    }
};

}  // namespace hospital::vo
