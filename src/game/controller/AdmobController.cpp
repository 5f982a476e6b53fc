/*
 * Turns the ad extension's events into single-use continuations for the game. init() creates the
 * extension object and preloads an interstitial; showInter() and showVideo() store a callback,
 * start an advert and return, and the dismiss or close event later runs it. isVideo_ decides
 * whether a dismissed interstitial ends a video request or resumes the interstitial's caller.
 * Sound is muted while an advert plays and restored when it closes.
 */
#include "game/controller/AdmobController.h"

#include "game/Log.h"
#include "game/adbridge/Admob.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/vo/GameData.h"
#include "runtime/native/extension.h"

namespace hospital::controller {
namespace {

void autoMute(bool flag) { sound::SoundCtrller::getInstance().autoMute(flag); }

}  // namespace

AdmobController& AdmobController::getInstance() {
    static AdmobController instance;
    return instance;
}

AdmobController::~AdmobController() { listen(false); }

bool AdmobController::supported() const { return admob_ && admob_->supportDevice(); }

void AdmobController::init() {
    ids = vo::AdmobData::ids(vo::GameData::isIOS());
    // Must run before admob_ is replaced: the handlers come off the old object, and listening_
    // goes back to false so that listen(true) below registers on the new one.
    listen(false);
    admob_ = rt::hasExtensionClass(adbridge::Admob::CLASS_NAME)
                 ? rt::makeExtensionClass<adbridge::Admob>(adbridge::Admob::CLASS_NAME)
                 : nullptr;
    log(this, "init");
    if (!admob_) return;
    if (!admob_->supportDevice()) {
        log(this, "admob not supported");
        return;
    }
    listen(true);
    admob_->initAdmobSDK(ids.appId);
    admob_->cacheInterstitial(ids.inter);
    log(this, "init admob", ids.appId);
}

void AdmobController::listen(bool on) {
    // Returning when the state is unchanged keeps a repeated call from registering each handler
    // twice.
    if (!admob_ || on == listening_) return;
    listening_ = on;
    using adbridge::AdmobEvent;
    const std::pair<const char*, void (AdmobController::*)(rt::Event&)> handlers[] = {
        {AdmobEvent::onInterstitialPresent, &AdmobController::onInterstitialPresent},
        {AdmobEvent::onInterstitialDismiss, &AdmobController::onInterstitialDismiss},
        {AdmobEvent::onBannerReceive, &AdmobController::onBannerReceive},
        {AdmobEvent::onVideoPlaying, &AdmobController::onVideoPlaying},
        {AdmobEvent::onVideoRewarded, &AdmobController::onVideoRewarded},
        {AdmobEvent::onVideoClosed, &AdmobController::onVideoClosed},
    };
    for (const auto& [name, handler] : handlers) {
        if (on) {
            admob_->addEventListener(name, rt::bind(this, handler));
        } else {
            // A fresh binding of the same object and method has to match the one registered
            // earlier.
            admob_->removeEventListener(name, rt::bind(this, handler));
        }
    }
}

void AdmobController::showInter(const Callback& before, const Callback& after) {
    log(this, "显示插屏");
    isVideo_ = false;
    // Drops a continuation still held from an earlier request, so a later dismissal can't run it.
    onResumeFunc_ = nullptr;
    if (before) before();
    if (supported()) {
        if (admob_->isInterstitialReady()) {
            // Stored before the show call, so a dismissal arriving during it still finds the
            // continuation.
            onResumeFunc_ = after;
            admob_->showInterstitial();
            return;
        }
        // Not ready: preload for a later request and let the caller go on now.
        admob_->cacheInterstitial(ids.inter);
    }
    if (after) after();
}

void AdmobController::showVideo(const std::string& requestCode, const VideoCallback& callback) {
    isVideo_ = true;
    isVideoComplete_ = false;
    videoInfo_ = VideoInfo{requestCode, callback};
    if (!admob_) {
        completeVideo();
        return;
    }
    if (admob_->isVideoReady()) {
        admob_->showVideo();
        return;
    }
    admob_->cacheVideo(ids.video);
    if (admob_->isInterstitialReady()) {
        admob_->showInterstitial();  // its dismissal counts as a watched video
        return;
    }
    completeVideo();
    admob_->cacheInterstitial(ids.inter);
}

void AdmobController::completeVideo() {
    if (!videoInfo_) return;
    // Taken out and cleared before the call, so the callback can request another video without its
    // new entry being wiped.
    VideoInfo info = std::move(*videoInfo_);
    videoInfo_.reset();
    if (info.callback) info.callback(info.requestCode, isVideoComplete_);
}

void AdmobController::showBanner() {
    if (!admob_ || !ScreenSolution::getInstance().isPad()) return;
    admob_->showBanner(ids.banner, adbridge::AdmobSize::SMART_BANNER, adbridge::AdmobPosition::TOP_CENTER);
}

void AdmobController::hideBanner() {
    if (admob_) admob_->hideBanner();
}

void AdmobController::onInterstitialPresent(rt::Event&) { autoMute(true); }
void AdmobController::onVideoPlaying(rt::Event&) { autoMute(true); }

void AdmobController::onInterstitialDismiss(rt::Event&) {
    if (admob_) admob_->cacheInterstitial(ids.inter);
    autoMute(false);
    if (isVideo_) {
        isVideoComplete_ = true;
        completeVideo();
        return;
    }
    Callback resume = std::move(onResumeFunc_);
    onResumeFunc_ = nullptr;
    if (resume) resume();
}

// Noted here without answering; the callback waits for the close event, which reports true if the
// reward came first.
void AdmobController::onVideoRewarded(rt::Event&) { isVideoComplete_ = true; }

void AdmobController::onVideoClosed(rt::Event&) {
    autoMute(false);
    completeVideo();
}

void AdmobController::onBannerReceive(rt::Event& event) {
    auto* data = dynamic_cast<rt::DataEvent*>(&event);
    if (!data) return;
    rt::RecordPtr size = data->data().asRecord();
    if (!size) return;
    ScreenSolution::getInstance().onBannerReceived(size->number("width"), size->number("height"));
}

}  // namespace hospital::controller
