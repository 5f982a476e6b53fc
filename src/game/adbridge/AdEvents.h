#pragma once
// The typed events the ad-network bridge raises for the native side's
// "ads" statuses. Plain events: they neither bubble nor can be cancelled.
#include <memory>
#include <string>

#include "runtime/base/value.h"
#include "runtime/display/event.h"

namespace hospital::adbridge {

// The splash advert is over (shown and closed, skipped or failed).
class SplashAdEvent : public rt::Event {
public:
    static constexpr const char* AD_COMPLETE = "splash_complete";
    explicit SplashAdEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}
    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<SplashAdEvent>(type()); }
};

// An interstitial is over; adShowed tells whether one was shown.
class InterstitialAdEvent : public rt::Event {
public:
    static constexpr const char* AD_COMPLETE = "interstitial_complete";
    InterstitialAdEvent(std::string type, bool adShowed, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), adShowed(adShowed) {}
    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<InterstitialAdEvent>(type(), adShowed);
    }
    bool adShowed;
};

// A rewarded video's end ({complete}) or one of its progress notices ({message, extra}).
class VideoAdEvent : public rt::Event {
public:
    static constexpr const char* VIDEO_COMPLETE = "video_complete";
    static constexpr const char* VIDEO_Event = "video_event";
    VideoAdEvent(std::string type, rt::RecordPtr extraData, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), extraData(std::move(extraData)) {}
    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<VideoAdEvent>(type(), extraData); }
    rt::RecordPtr extraData;
};

// A native advert is over.
class NativeAdEvent : public rt::Event {
public:
    static constexpr const char* AD_COMPLETE = "ad_complete";
    explicit NativeAdEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}
    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<NativeAdEvent>(type()); }
};

// A banner shows, so many screen pixels wide and high.
class BannerAdEvent : public rt::Event {
public:
    static constexpr const char* BANNER_RECEIVED = "banner received";
    BannerAdEvent(std::string type, int screenWidth, int adHeight, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), screenWidth(screenWidth), adHeight(adHeight) {}
    // A copy always carries the type "banner received".
    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<BannerAdEvent>(BANNER_RECEIVED, screenWidth, adHeight);
    }
    int screenWidth;
    int adHeight;
};

// Names of the network's own notices; nothing raises them.
struct AirGDTEvent {
    static constexpr const char* AD_EVENT = "GDTEvent";
    static constexpr const char* INTERSTITIAL_LOADED = "InterstitialLoaded";
    static constexpr const char* INTERSTITIAL_DISMISSED = "InterstitialDismissed";
    static constexpr const char* INTERSTITIAL_FAILED = "InterstitialFailed";
};

}  // namespace hospital::adbridge
