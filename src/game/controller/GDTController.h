#pragma once
// The advert policy. With the launch's advert configuration it decides once
// whether adverts run (not where the ad network is unsupported, i.e. off
// Android; not without a configuration or a connected extension; not during
// the grace launches the configuration's `limits` grants, counted in the
// record "limits"), waits for the splash advert, and shows interstitials when
// the game asks at its natural breaks, after more than 8000 ms without input
// once play has started, and on a return from the background after more than
// 1000 ms away. On Android the back and home keys ask before leaving.
//
// Every callback is made exactly once: when the advert is over, or at once
// when none is shown. The splash wait never hangs the start: a splash that is
// never reported ends after SPLASH_LIMIT_MS on the application clock.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/base/value.h"
#include "runtime/display/event.h"
#include "runtime/tween/timer.h"

namespace hospital::adbridge {
class AirGDT;
}

namespace hospital::controller {

class GDTController {
public:
    using Callback = std::function<void()>;
    using VideoCallback = std::function<void(bool complete)>;

    static constexpr std::uint32_t IDLE_MS = 8000;
    static constexpr std::uint32_t AWAY_MS = 1000;
    static constexpr std::uint32_t SPLASH_LIMIT_MS = 15000;
    static constexpr const char* LIMITS_RECORD = "limits";
    static constexpr const char* EXIT_TITLE = "退出?";
    static constexpr const char* EXIT_MESSAGE = "你确定要退出游戏吗？";
    static constexpr const char* EXIT_YES = "是的";
    static constexpr const char* EXIT_NO = "不";

    // The policy, made on first use; it listens on vo::GameData::stage.
    static GDTController& getInstance();
    // Drops the policy; the next getInstance() makes a new one (tests).
    static void resetInstance();

    GDTController();
    ~GDTController();
    GDTController(const GDTController&) = delete;
    GDTController& operator=(const GDTController&) = delete;

    // Decides whether adverts run and calls back once the splash is over
    // (at once when there is none). `configuration` is GDTConfig's answer.
    void init(const rt::Value& configuration, const Callback& callback);
    // Starts the idle watch (once).
    void startTick();
    // Asks for an interstitial; the callback follows when it is over.
    void showInterstitial(const Callback& callback = {});
    // Asks for a rewarded video, or an interstitial in its place; the callback
    // tells whether it was watched (shown) to the end.
    void showVideo(const VideoCallback& callback = {});
    void showNative(const Callback& callback = {});
    void hideBanner(bool b);
    void changeBannerPosition(int position);

    bool adsOn() const { return can_; }
    bool isSplashComplete() const { return isSplashComplete_; }
    bool isAdShowed() const { return isAdShowed_; }
    bool isActive() const { return isActive_; }
    bool isTickStarted() const { return isTickStarted_; }
    std::uint32_t idleTimes() const { return idleTimes_; }

private:
    void endSplash();
    bool countGraceLaunch(double limits);
    void completeInterstitial(bool adShowed);
    void completeVideo(bool complete);
    void completeNative();

    void onSplashComplete(rt::Event&);
    void onInterstitialComplete(rt::Event& event);
    void onVideoComplete(rt::Event& event);
    void onNativeComplete(rt::Event&);
    void onBanner(rt::Event&) {}
    void onActivation(rt::Event& event);
    void onKeyDown(rt::Event& event);
    void onInput(rt::Event&) { idleTimes_ = 0; }
    void onFrame(rt::Event&);

    std::shared_ptr<adbridge::AirGDT> bridge_;
    std::weak_ptr<rt::EventDispatcher> stage_;
    bool listening_ = false;

    bool can_ = false;
    bool isSplashComplete_ = false;
    bool isAdShowed_ = false;
    bool isActive_ = true;
    bool isTickStarted_ = false;
    bool isVideo_ = false;
    std::uint32_t lastActiveStamp_ = 0;
    std::uint32_t idleTimes_ = 0;
    std::uint32_t lastStamp_ = 0;
    Callback splashCallback_;
    Callback interstitialCallback_;
    VideoCallback videoCallback_;
    Callback nativeCallback_;
    rt::Timer splashLimit_;
};

}  // namespace hospital::controller
