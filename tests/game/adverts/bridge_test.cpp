// The ad network's bridge: the commands it sends and the events its statuses raise.
#include <stdexcept>
#include <vector>

#include "adverts_fixture.h"
#include "game/adbridge/AdEvents.h"

namespace hospital::test {
namespace {

using adbridge::AirGDT;

// Drives the ad bridge from both ends over the recording extension. Outgoing commands are read
// back from the extension's list of calls; incoming statuses are queued on the extension,
// delivered by a pump, and the events they raise are collected as text in `heard`. The device has
// to be Android and the extension registered before the bridge is fetched, because a bridge made
// without a connection is not kept. The listeners cover the six event types named in the
// constructor, so an event of another type would go unnoticed.
class Bridge : public AdvertsTest {
protected:
    Bridge() {
        android(true);
        connect();
        bridge = AirGDT::getInstance();
        for (const char* type : {adbridge::SplashAdEvent::AD_COMPLETE, adbridge::InterstitialAdEvent::AD_COMPLETE,
                                 adbridge::VideoAdEvent::VIDEO_COMPLETE, adbridge::VideoAdEvent::VIDEO_Event,
                                 adbridge::NativeAdEvent::AD_COMPLETE, adbridge::BannerAdEvent::BANNER_RECEIVED})
            bridge->addEventListener(type, [this](rt::Event& e) { heard.push_back(describe(e)); });
    }

    // The event's type and payload, in one text.
    static std::string describe(rt::Event& e) {
        // Starts from the type and adds what the subclass carries: a closed interstitial with
        // complete "true" reads "interstitial_complete shown", and a 720 by 100 banner reads
        // "banner received 720x100". Splash and native events stay as the bare type.
        std::string out = e.type();
        if (auto* i = dynamic_cast<adbridge::InterstitialAdEvent*>(&e)) out += i->adShowed ? " shown" : " not shown";
        // Booleans are spelled out as true or false; other values go through asString.
        if (auto* v = dynamic_cast<adbridge::VideoAdEvent*>(&e))
            for (const auto& [key, value] : v->extraData->fields())
                out += " " + key + "=" + (value.isBool() ? (value.asBool() ? "true" : "false") : value.asString());
        if (auto* b = dynamic_cast<adbridge::BannerAdEvent*>(&e))
            out += " " + std::to_string(b->screenWidth) + "x" + std::to_string(b->adHeight);
        return out;
    }

    std::shared_ptr<AirGDT> bridge;
    std::vector<std::string> heard;
};

// Pins how strictly a status is read. The flag `complete` counts when it is the text "true": the
// JSON boolean true and the text "TRUE" both give "not shown". A splash status ends the splash
// whatever its action, even with none given, while the other kinds depend on their action. Text
// that is not a JSON object, a missing or numeric type, and a code other than "ads" raise nothing.
TEST_F(Bridge, EachStatusRaisesAtMostOneEventOfItsKind) {
    const struct {
        const char* code;
        const char* level;
        const char* raised;  // "" for none
    } cases[] = {
        {"ads", R"({"type":"splash","action":"closed"})", "splash_complete"},
        {"ads", R"({"type":"splash"})", "splash_complete"},
        {"ads", R"({"type":"splash","action":"failed","complete":"false"})", "splash_complete"},
        {"ads", R"({"type":"interstitial","action":"closed","complete":"true"})", "interstitial_complete shown"},
        {"ads", R"({"type":"interstitial","action":"closed","complete":true})", "interstitial_complete not shown"},
        {"ads", R"({"type":"interstitial","action":"closed"})", "interstitial_complete not shown"},
        {"ads", R"({"type":"interstitial","action":"closed","complete":"TRUE"})", "interstitial_complete not shown"},
        {"ads", R"({"type":"interstitial","action":"show","complete":"true"})", ""},
        {"ads", R"({"type":"video","action":"complete","complete":"true"})", "video_complete complete=true"},
        {"ads", R"({"type":"video","action":"complete","complete":true})", "video_complete complete=false"},
        {"ads", R"({"type":"video","action":"progress","event":"played","extra":"half"})",
         "video_event extra=half message=played"},
        {"ads", R"({"type":"native","action":"complete"})", "ad_complete"},
        {"ads", R"({"type":"native","action":"show"})", ""},
        {"ads", R"({"type":"banner","action":"show","width":720,"height":100})", "banner received 720x100"},
        {"ads", R"({"type":"banner","action":"hide","width":720,"height":100})", ""},
        {"ads", R"({"action":"closed","complete":"true"})", ""},
        {"ads", R"({"type":7,"action":"closed"})", ""},
        {"ads", R"(["splash"])", ""},
        {"ads", "splash closed", ""},
        {"ads", "", ""},
        {"log", R"({"type":"splash"})", ""},
        {"other", R"({"type":"interstitial","action":"closed"})", ""},
    };
    for (const auto& c : cases) {
        heard.clear();
        trace.clear();
        extension->sendStatus(c.code, c.level);
        rt::pumpExtensions();
        // An empty `raised` becomes an empty list, so comparing whole lists catches an unwanted
        // event as well as a second one.
        const std::vector<std::string> expected =
            *c.raised ? std::vector<std::string>{c.raised} : std::vector<std::string>{};
        EXPECT_EQ(heard, expected) << c.code << " " << c.level;
        EXPECT_TRUE(trace.contains(std::string("[AirGDT] ") + c.level)) << "every status is traced: " << c.level;
    }
}

// The first call shows the defaults alone. The second shows the overlay: appId turns from empty
// into "APP", bannerPosition stays 2 because it was not given, and limits and extra, which have no
// default, pass through with their nesting intact.
TEST_F(Bridge, InitSendsTheDefaultsOverlaidWithEveryKeyOfTheConfiguration) {
    bridge->init(rt::Json::object());
    bridge->init(*rt::parseJsonObject(R"({"appId":"APP","limits":3,"extra":{"a":[1]}})"));
    ASSERT_EQ(callsOf("init"), 2);
    const auto& calls = extension->calls();
    ASSERT_EQ(calls[0].args.size(), 1u);
    // The configuration travels as one argument of JSON text, so both sides are parsed before they
    // are compared.
    EXPECT_EQ(*rt::parseJsonObject(calls[0].args[0].asString()),
              *rt::parseJsonObject(R"({"appId":"","splashId":"","bannerId":"","bannerPosition":2,)"
                                   R"("interstitialId":"","videoId":"","nativeId":""})"));
    EXPECT_EQ(*rt::parseJsonObject(calls[1].args[0].asString()),
              *rt::parseJsonObject(R"({"appId":"APP","splashId":"","bannerId":"","bannerPosition":2,)"
                                   R"("interstitialId":"","videoId":"","nativeId":"","limits":3,"extra":{"a":[1]}})"));
    EXPECT_NE(calls[0].args[0].asString().find("\"bannerPosition\":2"), std::string::npos) << "an integer";
}

TEST_F(Bridge, CommandsCarryTheirArgumentsAndQueriesTheNativeAnswer) {
    extension->answer("isVideoReady", true);
    bridge->showInterstitial(true);
    bridge->makeToast("已保存到相册");
    bridge->setBannerPosition(4);
    EXPECT_TRUE(bridge->isVideoReady());
    EXPECT_FALSE(bridge->isInterstitialReady()) << "the native side gave no answer";
    const auto& calls = extension->calls();
    // Three commands and two queries: a query is recorded as a call too, and the commands hold
    // indexes 0 to 2 in the order they were made.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].args, (std::vector<rt::Value>{true}));
    // The bridge adds the second argument, 1, by itself; the caller passes the text alone.
    EXPECT_EQ(calls[1].args, (std::vector<rt::Value>{"已保存到相册", 1}));
    EXPECT_EQ(calls[2].args, (std::vector<rt::Value>{4}));
}

// The extension stays connected and is primed to answer true, so the false comes from the platform
// check. Android is switched off after the bridge was made, which shows that the check happens on
// the call and not at construction.
TEST_F(Bridge, OffAndroidNothingIsSentAndQueriesAnswerFalse) {
    android(false);
    extension->answer("isVideoReady", true);
    bridge->init(rt::Json::object());
    bridge->makeToast("长按二维码保存到手机相册");
    EXPECT_FALSE(bridge->isVideoReady());
    EXPECT_TRUE(extension->calls().empty());
}

TEST_F(Bridge, ASecondBridgeIsRefused) {
    try {
        AirGDT second;
        // FAIL() returns from the test, so the last check below is reached after the constructor
        // has thrown.
        FAIL() << "a second bridge was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "This is a singleton, use getInstance() instead.");
    }
    // The refused attempt must leave the existing instance in place.
    EXPECT_EQ(AirGDT::getInstance(), bridge);
}

TEST_F(Bridge, WithoutTheNativeSideEveryCallTriesAgain) {
    forget();
    rt::resetExtensions();
    trace.clear();
    // Both results are held at once, so the second bridge cannot reuse the first one's address and
    // the comparison is meaningful.
    auto first = AirGDT::getInstance();
    auto second = AirGDT::getInstance();
    EXPECT_NE(first, second) << "a bridge without a connection is not kept";
    EXPECT_FALSE(second->connected());
    EXPECT_FALSE(second->isInterstitialReady());
    int missing = 0;
    for (const auto& line : trace.lines()) missing += line.find("native side is missing") != std::string::npos;
    // One line for each of the two attempts; the trace was cleared after the fixture's own bridge
    // had been made.
    EXPECT_EQ(missing, 2);
    connect();
    EXPECT_TRUE(AirGDT::getInstance()->connected()) << "the extension appeared";
}

}  // namespace
}  // namespace hospital::test
