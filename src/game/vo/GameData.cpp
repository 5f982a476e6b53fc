/*
 * Holds application-wide state: the language, the platform tests, two shared buses and the count
 * of packed gifts. init() has to run before lang is meaningful.
 */
#include "game/vo/GameData.h"

#include <algorithm>
#include <cctype>

#include "game/core/FoodListener.h"
#include "game/core/Listener.h"
#include "game/vo/RewardsCollection.h"
#include "runtime/base/device.h"

namespace hospital::vo {
namespace {

// Takes a copy because it rewrites the text: "zh_CN" becomes "zh-cn" before the search, so one
// spelling covers both separators and any letter case.
int languageOf(std::string language) {
    std::transform(language.begin(), language.end(), language.begin(), [](unsigned char c) {
        return c == '_' ? '-' : static_cast<char>(std::tolower(c));
    });
    if (language.find("zh-cn") != std::string::npos) return GameData::LANG_SIMPLIFIED_CHINESE;
    if (language.find("zh-tw") != std::string::npos) return GameData::LANG_TRADITIONAL_CHINESE;
    return GameData::LANG_ENGLISH;
}

}  // namespace

void GameData::init() { lang = languageOf(rt::device().language); }

core::FoodListener& GameData::foodListener() {
    // Built on the first call and then shared, so subscribers and reporters meet on the same bus.
    static core::FoodListener listener;
    return listener;
}

core::Listener& GameData::escalatorPersonListener() {
    static core::Listener listener;
    return listener;
}

bool GameData::isIOS() {
    const rt::DeviceInfo& d = rt::device();
    // An x86 architecture in the os text marks a simulator, which does not count as an iOS device.
    bool simulator = d.os.find("x86_64") != std::string::npos || d.os.find("i386") != std::string::npos;
    return d.manufacturer.find("iOS") != std::string::npos && !simulator;
}

bool GameData::isAndroid() { return rt::device().manufacturer.find("Android") != std::string::npos; }

void GameData::doPack() {
    ++packCount;
    auto rewards = RewardsCollection::getInstance();
    // Calls one to four stop at the count; from the fifth on, hasGot() keeps an earned medal from
    // being shown again.
    if (!rewards->hasGot(RewardsCollection::MEDAL_FOOD) && packCount >= 5) rewards->show(RewardsCollection::MEDAL_FOOD);
}

}  // namespace hospital::vo
