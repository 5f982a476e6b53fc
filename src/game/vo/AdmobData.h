#pragma once
// The AdMob identifiers per platform: the application and its four ad units.
// They belong to a store build and are filled in there; this build has none.
#include <string>

namespace hospital::vo {

struct AdmobIds {
    std::string appId, banner, inter, video, native;
};

struct AdmobData {
    static const AdmobIds& ids(bool ios) {
        static const AdmobIds android{}, iosIds{};
        return ios ? iosIds : android;
    }
};

}  // namespace hospital::vo
