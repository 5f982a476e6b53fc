#pragma once
// The AdMob native extension as the game sees it: a class the native side
// registers by name (rt::registerExtensionClass<Admob>(Admob::CLASS_NAME, ...)),
// with its operations and the events it raises on itself. No AdMob extension
// exists on this platform: nothing registers one.
#include <string>

#include "runtime/display/event.h"

namespace hospital::adbridge {

// The names of the extension's events; a banner's event carries {width, height}.
struct AdmobEvent {
    static constexpr const char* onInterstitialPresent = "onInterstitialPresent";
    static constexpr const char* onInterstitialDismiss = "onInterstitialDismiss";
    static constexpr const char* onBannerReceive = "onBannerReceive";
    static constexpr const char* onVideoPlaying = "onVideoPlaying";
    static constexpr const char* onVideoRewarded = "onVideoRewarded";
    static constexpr const char* onVideoClosed = "onVideoClosed";
};

struct AdmobSize {
    static constexpr const char* SMART_BANNER = "SMART_BANNER";
};

struct AdmobPosition {
    static constexpr const char* TOP_CENTER = "TOP_CENTER";
};

class Admob : public rt::EventDispatcher {
public:
    static constexpr const char* CLASS_NAME = "admob.Admob";

    virtual bool supportDevice() = 0;
    virtual void initAdmobSDK(const std::string& appId) = 0;
    virtual void cacheInterstitial(const std::string& unit) = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void showInterstitial() = 0;
    virtual bool isVideoReady() = 0;
    virtual void showVideo() = 0;
    virtual void cacheVideo(const std::string& unit) = 0;
    virtual void showBanner(const std::string& unit, const std::string& size, const std::string& position) = 0;
    virtual void hideBanner() = 0;
};

}  // namespace hospital::adbridge
