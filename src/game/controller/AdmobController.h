#pragma once
// The adapter of the AdMob extension: interstitials with a continuation,
// rewarded videos (an interstitial standing in when no video is ready) and a
// banner on pads. Until init() finds the extension, and wherever it is
// missing, interstitial requests go on at once, video requests answer false
// at once and banners do nothing. Nothing in the game calls init().
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/vo/AdmobData.h"
#include "runtime/display/event.h"

namespace hospital::adbridge {
class Admob;
}

namespace hospital::controller {

class AdmobController {
public:
    using Callback = std::function<void()>;
    using VideoCallback = std::function<void(const std::string& requestCode, bool complete)>;

    static AdmobController& getInstance();

    AdmobController() = default;
    ~AdmobController();
    AdmobController(const AdmobController&) = delete;
    AdmobController& operator=(const AdmobController&) = delete;

    void init();
    void showInter(const Callback& before = {}, const Callback& after = {});
    void showVideo(const std::string& requestCode, const VideoCallback& callback);
    void showBanner();
    void hideBanner();

    bool hasExtension() const { return admob_ != nullptr; }
    bool isVideo() const { return isVideo_; }
    bool isVideoComplete() const { return isVideoComplete_; }

    vo::AdmobIds ids;

private:
    struct VideoInfo {
        std::string requestCode;
        VideoCallback callback;
    };
    bool supported() const;
    void completeVideo();
    void listen(bool on);
    void onInterstitialPresent(rt::Event&);
    void onInterstitialDismiss(rt::Event&);
    void onBannerReceive(rt::Event& event);
    void onVideoPlaying(rt::Event&);
    void onVideoRewarded(rt::Event&);
    void onVideoClosed(rt::Event&);

    std::shared_ptr<adbridge::Admob> admob_;
    bool listening_ = false;
    Callback onResumeFunc_;
    std::optional<VideoInfo> videoInfo_;
    bool isVideo_ = false;
    bool isVideoComplete_ = false;
};

}  // namespace hospital::controller
