// Type ids, the language table, platform tests and the trace helper.
#include <gtest/gtest.h>

#include <map>

#include "game/Log.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"
#include "game/vo/RewardsCollection.h"
#include "runtime/base/device.h"
#include "runtime/base/trace.h"

namespace hospital {
// These tests pin down values and helpers that the game shares: the type ids in Constant, the
// language and platform checks of GameData, the rewards collection and the log helper. GameData
// answers from the global rt::device() record, so the tests write to that record first and then
// ask. The language is worked out in init() and kept in GameData::lang, while the platform checks
// need no init() after a change. RootThing and Lamp exist for the log test, which prints their
// class names.
struct RootThing {
    // A virtual member makes the type polymorphic, so its real class can be found through a
    // reference to the base.
    virtual ~RootThing() = default;
};
namespace ui::f1 {
struct Lamp : RootThing {};
}  // namespace ui::f1
}  // namespace hospital

namespace {

using hospital::vo::Constant;
using hospital::vo::GameData;

TEST(Constant, EveryTypeIdIsUnique) {
    std::map<std::int32_t, std::string_view> seen;
    for (const auto& [name, value] : Constant::typeIds()) {
        // emplace() keeps the first entry when the value is already there, so on a clash
        // it->second is the name that had it first.
        auto [it, fresh] = seen.emplace(value, name);
        EXPECT_TRUE(fresh) << name << " has the value of " << it->second;
    }
    EXPECT_EQ(seen.size(), Constant::typeIds().size());
}

TEST(Constant, TypeIdsKeepTheirDeclaredValues) {
    EXPECT_EQ(Constant::TYPE_BABY, 1215752192);
    // 100000000000 doesn't fit in 32 bits: taking off 23 times 4294967296 leaves 1215752192, the
    // value declared for the id.
    EXPECT_EQ(static_cast<std::int32_t>(100000000000LL), Constant::TYPE_BABY);
    EXPECT_EQ(Constant::TYPE_ITEM_DIAMOND, 14003);
    EXPECT_EQ(Constant::TYPE_BUBBLE, 140003);
    EXPECT_EQ(Constant::TYPE_PERSON, 1002);
    EXPECT_EQ(Constant::DEFAULT_TOUCHED_ID, -9999);
}

TEST(Constant, IsEatable) {
    const std::pair<std::int32_t, bool> cases[] = {
        {Constant::TYPE_CUP, true},        {Constant::TYPE_APPLE, true},  {Constant::TYPE_CAKE1, true},
        {Constant::TYPE_CAKE4, true},      {Constant::TYPE_APPLE_WITH_CROWN, true},
        {Constant::TYPE_TEA_CUP, false},   {Constant::TYPE_COFFEE_CUP, false},
        {Constant::TYPE_PERSON, false},    {0, false},
    };
    for (auto [type, eatable] : cases) EXPECT_EQ(Constant::isEatable(type), eatable) << type;
}

TEST(GameData, LanguageTable) {
    // Case and the separator don't matter, and an encoding suffix is ignored. Only the mainland
    // and Taiwan tags have numbers of their own; the bare zh, zh-HK and the empty string get 1
    // like English.
    const std::pair<const char*, int> cases[] = {
        {"zh-CN", 2}, {"ZH-cn", 2}, {"zh_CN.UTF-8", 2}, {"zh-TW", 3}, {"zh-tw", 3},
        {"zh-HK", 1}, {"zh", 1},    {"en-US", 1},       {"en", 1},    {"", 1},
    };
    for (auto [language, lang] : cases) {
        rt::device().language = language;
        GameData::init();
        EXPECT_EQ(GameData::lang, lang) << language;
    }
    rt::device().language = "en";
}

TEST(GameData, PlatformTests) {
    struct Case {
        const char* manufacturer;
        const char* os;
        bool ios;
        bool android;
    };
    // An x86_64 or i386 in the system name means a simulator, which doesn't count as iOS. Plain
    // Linux isn't taken for Android either.
    const Case cases[] = {
        {"Apple iOS", "iPhone OS 17", true, false},
        {"Apple iOS", "iPhone OS 17 x86_64", false, false},
        {"Apple iOS", "iPhone OS 9 i386", false, false},
        {"Android Linux", "Android 13", false, true},
        {"Linux", "Linux", false, false},
    };
    rt::DeviceInfo saved = rt::device();
    for (const Case& c : cases) {
        rt::device().manufacturer = c.manufacturer;
        rt::device().os = c.os;
        EXPECT_EQ(GameData::isIOS(), c.ios) << c.manufacturer << " / " << c.os;
        EXPECT_EQ(GameData::isAndroid(), c.android) << c.manufacturer << " / " << c.os;
    }
    rt::device() = saved;
}

TEST(RewardsCollection, EveryCallGivesANewCollectionThatHasEveryMedal) {
    auto a = hospital::vo::RewardsCollection::getInstance();
    auto b = hospital::vo::RewardsCollection::getInstance();
    // Despite its name, getInstance() returns a different object on each call.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->numChildren(), 0);
    for (int id : {0, 2, 12, 20}) EXPECT_TRUE(a->hasGot(id));
    // The counter is static and may already have been raised elsewhere, so only the difference is
    // checked.
    int before = GameData::packCount;
    for (int i = 0; i < 5; ++i) GameData::doPack();
    EXPECT_EQ(GameData::packCount, before + 5);
}

TEST(Log, PrefixesTheQualifiedClassNameAndSpacesTheValues) {
    rt::TraceCapture trace;
    hospital::ui::f1::Lamp lamp;
    const hospital::RootThing& asBase = lamp;
    hospital::RootThing root;
    hospital::log(&lamp, "on", 2, 0.5, true);
    // The static type is RootThing, yet the line names Lamp: the prefix follows the object's real
    // class. It also drops the hospital namespace.
    hospital::log(asBase, std::string("dynamic"), rt::Value(nullptr));
    hospital::log(&root);
    ASSERT_EQ(trace.lines().size(), 3u);
    EXPECT_EQ(trace.lines()[0], "[ui::f1::Lamp] on 2 0.5 true");
    EXPECT_EQ(trace.lines()[1], "[ui::f1::Lamp] dynamic null");
    // With no values the space after the bracket stays.
    EXPECT_EQ(trace.lines()[2], "[RootThing] ");
}

}  // namespace
