/*
 * Carries commands to the ad network's extension and turns its JSON statuses into typed events
 * dispatched on the bridge itself. getInstance creates the bridge, and keeps it and subscribes it
 * to statuses only if a context was found. Each command then goes through call, which drops it off
 * Android or without a context. Statuses come back through onStatus, which picks the event class
 * from the type and action fields.
 */
#include "game/adbridge/AirGDT.h"

#include <optional>
#include <stdexcept>

#include "game/adbridge/AdEvents.h"
#include "game/vo/GameData.h"
#include "runtime/base/trace.h"

namespace hospital::adbridge {
namespace {

// A function-local static is built on first use, so a caller that runs during static
// initialisation still finds it ready.
std::shared_ptr<AirGDT>& kept() {
    static std::shared_ptr<AirGDT> instance;
    return instance;
}

// A status field as text; a missing field or one of another kind matches nothing.
std::optional<std::string> text(const rt::Json& status, const char* key) {
    auto it = status.find(key);
    if (it == status.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Integers are tested before numbers in general because is_number accepts them too and would turn
// 5 into 5.0. A missing field and a null both give an empty value; an object or array is passed on
// as its JSON text.
rt::Value valueOf(const rt::Json& status, const char* key) {
    auto it = status.find(key);
    if (it == status.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_number()) return it->get<double>();
    return it->dump();
}

// Fractions are cut towards zero, so 50.7 gives 50. A missing field, or a number sent as text,
// gives 0.
int intOf(const rt::Json& status, const char* key) {
    auto it = status.find(key);
    return it != status.end() && it->is_number() ? static_cast<int>(it->get<double>()) : 0;
}

}  // namespace

std::shared_ptr<AirGDT> AirGDT::getInstance() {
    if (kept()) return kept();
    // Built before it is kept, since the constructor throws once kept() is set.
    auto bridge = std::make_shared<AirGDT>();
    if (bridge->connected()) {
        kept() = bridge;
        // Held weakly: the bridge lives as long as it is kept.
        bridge->context_->onStatus([weak = std::weak_ptr<AirGDT>(bridge)](const rt::ExtensionStatus& status) {
            if (auto b = weak.lock()) b->onStatus(status);
        });
    }
    return bridge;
}

void AirGDT::resetInstance() {
    kept().reset();
}

// Only the context is opened here. The status callback is attached in getInstance, so a bridge
// constructed directly is not subscribed to the extension's statuses.
AirGDT::AirGDT() {
    if (kept()) throw std::logic_error("This is a singleton, use getInstance() instead.");
    context_ = rt::createExtensionContext(EXTENSION_ID);
    if (!context_)
        rt::trace("[AirGDT] the ad network's native side is missing: check the set-up of the extension " +
                  std::string(EXTENSION_ID));
}

bool AirGDT::isSupported() {
    return vo::GameData::isAndroid();
}

bool AirGDT::isIOS() {
    return vo::GameData::isIOS();
}

rt::Value AirGDT::call(const std::string& command, const std::vector<rt::Value>& args) {
    if (!isSupported() || !context_) return {};
    return context_->call(command, args);
}

// Keys of config replace the defaults whatever their value, null included, and unknown keys pass
// through. {"bannerId": "b1", "x": 1} yields the seven default keys with bannerId set to "b1",
// plus x.
rt::Json AirGDT::withDefaults(const rt::Json& config) {
    rt::Json out = {{"appId", ""},          {"splashId", ""}, {"bannerId", ""}, {"bannerPosition", 2},
                    {"interstitialId", ""}, {"videoId", ""},  {"nativeId", ""}};
    if (config.is_object())
        for (auto it = config.begin(); it != config.end(); ++it) out[it.key()] = it.value();
    return out;
}

// The whole configuration travels as one string argument holding JSON text.
void AirGDT::init(const rt::Json& config) {
    call("init", {withDefaults(config).dump()});
}

void AirGDT::showInterstitial(bool asPopup) {
    call("showInterstitial", {asPopup});
}

void AirGDT::showVideo() {
    call("showVideo");
}

bool AirGDT::isInterstitialReady() {
    return call("isInterstitialReady").asBool();
}

bool AirGDT::isVideoReady() {
    return call("isVideoReady").asBool();
}

void AirGDT::showNative() {
    call("showNative");
}

void AirGDT::hideBanner(bool b) {
    call("hideBanner", {b});
}

void AirGDT::setBannerPosition(int position) {
    call("setBannerPosition", {position});
}

void AirGDT::makeToast(const std::string& message, int longer) {
    call("makeToast", {message, longer});
}

void AirGDT::share2Wechat() {
    call("share2Wechat");
}

void AirGDT::initAds() {
    call("initAds");
}

void AirGDT::onStatus(const rt::ExtensionStatus& status) {
    // Tracing comes before the filters, so statuses with another code or unreadable JSON still
    // show up in the log.
    if (logEnabled) rt::trace("[AirGDT] " + status.level);
    if (status.code != "ads") return;
    std::optional<rt::Json> parsed = rt::parseJsonObject(status.level);
    if (!parsed) return;
    const rt::Json& s = *parsed;
    // An absent field equals no string: {"type":"interstitial"} without an action raises nothing,
    // while {"type":"splash"} raises its event whatever the action.
    const std::optional<std::string> type = text(s, "type"), action = text(s, "action");
    // The flag counts only as the string "true", the form DemoGdtExtension sends.
    const bool complete = text(s, "complete") == "true";
    if (type == "splash") {
        SplashAdEvent e(SplashAdEvent::AD_COMPLETE);
        dispatchEvent(e);
    } else if (type == "interstitial" && action == "closed") {
        InterstitialAdEvent e(InterstitialAdEvent::AD_COMPLETE, complete);
        dispatchEvent(e);
    } else if (type == "video") {
        // Only "complete" ends a video; another action, or none, is passed on as a progress
        // notice.
        if (action == "complete") {
            VideoAdEvent e(VideoAdEvent::VIDEO_COMPLETE, rt::Record::make({{"complete", complete}}));
            dispatchEvent(e);
        } else {
            VideoAdEvent e(VideoAdEvent::VIDEO_Event,
                           rt::Record::make({{"message", valueOf(s, "event")}, {"extra", valueOf(s, "extra")}}));
            dispatchEvent(e);
        }
    } else if (type == "native" && action == "complete") {
        NativeAdEvent e(NativeAdEvent::AD_COMPLETE);
        dispatchEvent(e);
    } else if (type == "banner" && action == "show") {
        BannerAdEvent e(BannerAdEvent::BANNER_RECEIVED, intOf(s, "width"), intOf(s, "height"));
        dispatchEvent(e);
    }
}

}  // namespace hospital::adbridge
