/*
 * Puts adverts between the game and its continuations: a request stores a callback and asks the
 * bridge for an advert, and the bridge's completion event, or an immediate refusal, runs the
 * callback once. init() decides through can_ whether interstitials are allowed for the launch and
 * holds the game until the splash ends or times out. Besides requests from the game, onFrame()
 * shows an interstitial after idle time and onActivation() after a long absence. isAdShowed_ keeps
 * these two from starting over an interstitial or native advert, and isVideo_ routes an
 * interstitial's completion.
 */
#include "game/controller/GDTController.h"

#include "game/GDTConfig.h"
#include "game/Log.h"
#include "game/adbridge/AdEvents.h"
#include "game/adbridge/AirGDT.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/vo/GameData.h"
#include "runtime/base/clock.h"
#include "runtime/display/pointer.h"
#include "runtime/native/native_ui.h"
#include "runtime/storage/records.h"

namespace hospital::controller {

using adbridge::AirGDT;

namespace {

constexpr const char* KEY_DOWN = "keyDown";  // the back and home keys, "back" or "home"

// What the idle watch hears as input, in the capture phase and on the stage itself.
constexpr const char* INPUT_EVENTS[] = {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_MOVE,
                                        rt::MouseEvent::MOUSE_UP,   rt::TouchEvent::TOUCH_BEGIN,
                                        rt::TouchEvent::TOUCH_MOVE, rt::TouchEvent::TOUCH_END};

// Function-local, so the holder is built on first use; a unique_ptr lets resetInstance() destroy
// the controller, which a plain static object would not allow.
std::unique_ptr<GDTController>& kept() {
    static std::unique_ptr<GDTController> instance;
    return instance;
}

}  // namespace

GDTController& GDTController::getInstance() {
    if (!kept()) kept() = std::make_unique<GDTController>();
    return *kept();
}

// References from an earlier getInstance() dangle after this; the next call builds a new
// controller.
void GDTController::resetInstance() {
    kept().reset();
}

GDTController::GDTController() {
    // Without support neither bridge nor stage listeners are attached, so bridge_ stays null and
    // key events go unheard.
    if (!AirGDT::isSupported()) return;
    bridge_ = AirGDT::getInstance();
    bridge_->addEventListener(adbridge::SplashAdEvent::AD_COMPLETE, rt::bind(this, &GDTController::onSplashComplete));
    bridge_->addEventListener(adbridge::InterstitialAdEvent::AD_COMPLETE,
                              rt::bind(this, &GDTController::onInterstitialComplete));
    bridge_->addEventListener(adbridge::NativeAdEvent::AD_COMPLETE, rt::bind(this, &GDTController::onNativeComplete));
    bridge_->addEventListener(adbridge::BannerAdEvent::BANNER_RECEIVED, rt::bind(this, &GDTController::onBanner));
    bridge_->addEventListener(adbridge::VideoAdEvent::VIDEO_COMPLETE, rt::bind(this, &GDTController::onVideoComplete));
    // The stage has to be set before the first getInstance(); otherwise activation and key events
    // go unheard for this controller's life.
    if (rt::NodePtr stage = vo::GameData::stage) {
        stage_ = stage;
        stage->addEventListener(rt::Event::ACTIVATE, rt::bind(this, &GDTController::onActivation));
        stage->addEventListener(rt::Event::DEACTIVATE, rt::bind(this, &GDTController::onActivation));
        stage->addEventListener(KEY_DOWN, rt::bind(this, &GDTController::onKeyDown));
        listening_ = true;
    }
}

GDTController::~GDTController() {
    if (bridge_) {
        bridge_->removeEventListener(adbridge::SplashAdEvent::AD_COMPLETE,
                                     rt::bind(this, &GDTController::onSplashComplete));
        bridge_->removeEventListener(adbridge::InterstitialAdEvent::AD_COMPLETE,
                                     rt::bind(this, &GDTController::onInterstitialComplete));
        bridge_->removeEventListener(adbridge::NativeAdEvent::AD_COMPLETE,
                                     rt::bind(this, &GDTController::onNativeComplete));
        bridge_->removeEventListener(adbridge::BannerAdEvent::BANNER_RECEIVED,
                                     rt::bind(this, &GDTController::onBanner));
        bridge_->removeEventListener(adbridge::VideoAdEvent::VIDEO_COMPLETE,
                                     rt::bind(this, &GDTController::onVideoComplete));
    }
    auto stage = stage_.lock();
    if (!stage) return;
    // listening_ and isTickStarted_ are tested separately because startTick() can set stage_ when
    // the constructor found none.
    if (listening_) {
        stage->removeEventListener(rt::Event::ACTIVATE, rt::bind(this, &GDTController::onActivation));
        stage->removeEventListener(rt::Event::DEACTIVATE, rt::bind(this, &GDTController::onActivation));
        stage->removeEventListener(KEY_DOWN, rt::bind(this, &GDTController::onKeyDown));
    }
    if (isTickStarted_) {
        for (const char* type : INPUT_EVENTS) {
            stage->removeEventListener(type, rt::bind(this, &GDTController::onInput), true);
            stage->removeEventListener(type, rt::bind(this, &GDTController::onInput));
        }
        stage->removeEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &GDTController::onFrame));
    }
}

// --- the launch ---

void GDTController::init(const rt::Value& configuration, const Callback& callback) {
    splashCallback_ = callback;
    can_ = false;
    if (!AirGDT::isSupported()) {
        log(this, "adverts off: not supported here");
        endSplash();
        return;
    }
    const rt::Json* config = GDTConfig::configuration(configuration);
    if (!config) {
        log(this, "adverts off: no configuration");
        endSplash();
        return;
    }
    can_ = true;
    // A limit that is missing, not a number or not above 0 means no grace launches, and the record
    // isn't touched.
    auto limits = config->find("limits");
    if (limits != config->end() && limits->is_number() && limits->get<double>() > 0 &&
        !countGraceLaunch(limits->get<double>()))
        can_ = false;
    if (can_ && (!bridge_ || !bridge_->connected())) {
        log(this, "adverts off: no connection to the ad network");
        can_ = false;
    }
    if (!can_) {
        endSplash();
        return;
    }
    log(this, "adverts on: waiting for the splash");
    // Armed before the bridge starts, so a status arriving during its init cancels a running
    // timer.
    splashLimit_.once(SPLASH_LIMIT_MS, [this] {
        if (!splashCallback_) return;
        log(this, "no splash status within", SPLASH_LIMIT_MS, "ms: going on");
        endSplash();
    });
    bridge_->init(*config);
}

// Counts this launch in the record; false while it is one of the grace launches.
bool GDTController::countGraceLaunch(double limits) {
    rt::Json record = rt::records().load(LIMITS_RECORD).value_or(rt::Json::object());
    auto count = record.find("count");
    // A first launch, or a count that is not a number, starts at 1.
    const std::int64_t n = count != record.end() && count->is_number() ? count->get<std::int64_t>() + 1 : 1;
    record["count"] = n;
    // A failed write is just logged: this launch keeps its number and the next one gets it again.
    if (!rt::records().save(LIMITS_RECORD, record)) log(this, "cannot write the record", LIMITS_RECORD);
    // With a limit of 3, launches 1 to 3 return false and launch 4 is the first to return true.
    if (n > limits) return true;
    log(this, "adverts off: grace launch", n, "of", limits);
    return false;
}

void GDTController::endSplash() {
    splashLimit_.cancel();
    // Both the status and the timeout end up here; whichever comes second finds no callback and
    // does nothing more.
    if (!splashCallback_) return;
    // Moved out and cleared before the call, so the callback can't be run twice even if it leads
    // back here.
    Callback callback = std::move(splashCallback_);
    splashCallback_ = {};
    isSplashComplete_ = true;
    callback();
}

void GDTController::onSplashComplete(rt::Event&) {
    if (splashCallback_) log(this, "splash over");
    endSplash();
}

// --- interstitials ---

void GDTController::showInterstitial(const Callback& callback) {
    log(this, "这里出插屏广告");
    // Clears a mode left by an earlier video request, so completion reaches this callback and not
    // the video's.
    isVideo_ = false;
    interstitialCallback_ = callback;
    if (!can_ || !bridge_ || !AirGDT::isSupported()) {
        completeInterstitial(false);
        return;
    }
    // Raised before the bridge call, so a completion during it can lower the flag again.
    isAdShowed_ = true;
    bridge_->showInterstitial(true);
}

void GDTController::onInterstitialComplete(rt::Event& event) {
    auto* e = dynamic_cast<adbridge::InterstitialAdEvent*>(&event);
    completeInterstitial(e && e->adShowed);
}

void GDTController::completeInterstitial(bool adShowed) {
    isAdShowed_ = false;
    // An interstitial standing in for a video answers the video callback, with whether it was
    // shown as the result.
    if (isVideo_) {
        completeVideo(adShowed);
        return;
    }
    Callback callback = std::move(interstitialCallback_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    interstitialCallback_ = {};
    if (callback) callback();
}

// --- rewarded video and native adverts ---

void GDTController::showVideo(const VideoCallback& callback) {
    videoCallback_ = callback;
    isVideo_ = true;
    if (!bridge_ || !AirGDT::isSupported()) {
        completeVideo(false);
    } else if (bridge_->isVideoReady()) {
        sound::SoundCtrller::getInstance().autoMute(true);
        bridge_->showVideo();
    } else if (bridge_->isInterstitialReady()) {
        bridge_->showInterstitial(false);
    } else {
        completeVideo(false);
    }
}

void GDTController::onVideoComplete(rt::Event& event) {
    auto* e = dynamic_cast<adbridge::VideoAdEvent*>(&event);
    completeVideo(e && e->extraData && e->extraData->get("complete").asBool());
}

void GDTController::completeVideo(bool complete) {
    // Runs for every outcome, including those where showVideo() never muted.
    sound::SoundCtrller::getInstance().autoMute(false);
    VideoCallback callback = std::move(videoCallback_);
    videoCallback_ = {};
    if (callback) callback(complete);
}

void GDTController::showNative(const Callback& callback) {
    nativeCallback_ = callback;
    if (!bridge_ || !AirGDT::isSupported()) {
        completeNative();
        return;
    }
    isAdShowed_ = true;
    bridge_->showNative();
}

void GDTController::onNativeComplete(rt::Event&) {
    completeNative();
}

void GDTController::completeNative() {
    isAdShowed_ = false;
    Callback callback = std::move(nativeCallback_);
    nativeCallback_ = {};
    if (callback) callback();
}

void GDTController::hideBanner(bool b) {
    if (bridge_) bridge_->hideBanner(b);
}

void GDTController::changeBannerPosition(int position) {
    if (bridge_) bridge_->setBannerPosition(position);
}

// --- the idle watch, the background and the keys ---

void GDTController::startTick() {
    // A second call would register the listeners twice. Without a stage the flag stays false, so a
    // later call can still start the watch.
    if (isTickStarted_) return;
    rt::NodePtr stage = vo::GameData::stage;
    if (!stage) return;
    isTickStarted_ = true;
    stage_ = stage;
    // The capture phase hears presses that the game stops; the stage's own
    // listeners hear those that reach nothing else.
    for (const char* type : INPUT_EVENTS) {
        stage->addEventListener(type, rt::bind(this, &GDTController::onInput), true);
        stage->addEventListener(type, rt::bind(this, &GDTController::onInput));
    }
    // Stamped now so the first frame doesn't count the time before the watch began.
    lastActiveStamp_ = rt::clock::now();
    idleTimes_ = 0;
    stage->addEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &GDTController::onFrame));
}

void GDTController::onFrame(rt::Event&) {
    const std::uint32_t now = rt::clock::now();
    // Unsigned subtraction stays right when the clock wraps: from 4294967290 to 10 it gives 16.
    const std::uint32_t elapsed = now - lastActiveStamp_;
    // Updated before the early return, so time under an advert or in the background is not added
    // in one lump later.
    lastActiveStamp_ = now;
    if (isAdShowed_ || !isActive_) return;
    idleTimes_ += elapsed;
    if (idleTimes_ > IDLE_MS) {
        // Cleared first, so the next idle advert needs more than a full IDLE_MS again.
        idleTimes_ = 0;
        showInterstitial();
    }
}

void GDTController::onActivation(rt::Event& event) {
    const std::uint32_t now = rt::clock::now();
    if (event.type() == rt::Event::DEACTIVATE) {
        isActive_ = false;
        lastStamp_ = now;
        return;
    }
    isActive_ = true;
    // The absence is measured from the deactivation stamp and must exceed AWAY_MS. isAdShowed_
    // covers an advert that itself sent the game to the background.
    if (can_ && isSplashComplete_ && now - lastStamp_ > AWAY_MS && !isAdShowed_) showInterstitial();
}

void GDTController::onKeyDown(rt::Event& event) {
    auto* key = dynamic_cast<rt::DataEvent*>(&event);
    const std::string which = key ? key->data().asString() : "";
    if (which != "back" && which != "home") return;
    rt::nativeUi().alert(
        {.title = EXIT_TITLE, .message = EXIT_MESSAGE, .firstButton = EXIT_YES, .secondButton = EXIT_NO, .onFirst = [] {
             rt::leaveApplication();
         }});
}

}  // namespace hospital::controller
