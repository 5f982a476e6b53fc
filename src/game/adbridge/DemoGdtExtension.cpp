/*
 * Plays the ad network's extension by drawing placeholder adverts on an overlay and answering with
 * JSON statuses that AirGDT understands. call receives the commands and either shows an advert or
 * answers at once. show creates the screen, layout draws it, and close, reached by a tap, the
 * splash timer or the next show, removes it and reports the end. These steps share showing_, the
 * kind of the current advert, which is empty when there is none.
 */
#include "game/adbridge/DemoGdtExtension.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "game/Log.h"
#include "game/adbridge/AirGDT.h"
#include "runtime/display/container.h"
#include "runtime/display/pointer.h"
#include "runtime/display/text_field.h"
#include "runtime/native/native_ui.h"
#include "runtime/native/overlay_ui.h"

namespace hospital::adbridge {
// Words must match exactly: "nofill,silent" sets both flags, while "nofill, silent" sets only the
// first because the space stays in the second word. Unknown words are ignored.
DemoGdtExtension::Settings DemoGdtExtension::settingsFrom(const std::string& text) {
    Settings s;
    std::stringstream words(text);
    for (std::string word; std::getline(words, word, ',');) {
        if (word == "nofill") s.noFill = true;
        if (word == "silent") s.silent = true;
    }
    return s;
}

void DemoGdtExtension::install() {
    // Read once, so the contexts made by this registration share the same settings and later
    // changes to the variable do not reach them. An unset variable gives a null pointer, from
    // which no std::string may be built.
    const char* env = std::getenv("HOSPITAL_DEMO_ADS");
    const Settings settings = settingsFrom(env ? env : "");
    // The cast gives null when the current native UI is not an OverlayUi. The context then works
    // without a picture, as each use of overlays_ checks the lock first.
    rt::registerExtension(AirGDT::EXTENSION_ID, [settings] {
        return std::make_shared<DemoGdtExtension>(settings,
                                                  std::dynamic_pointer_cast<rt::OverlayUi>(rt::currentNativeUi()));
    });
}

DemoGdtExtension::DemoGdtExtension(Settings settings, std::weak_ptr<rt::OverlayUi> overlays)
    : rt::ExtensionContext(AirGDT::EXTENSION_ID), settings_(settings), overlays_(std::move(overlays)) {}

// An advert still up would otherwise stay on the overlay after its owner has gone.
DemoGdtExtension::~DemoGdtExtension() {
    if (auto overlays = overlays_.lock(); overlays && screen_) overlays->removeScreen(screen_);
}

void DemoGdtExtension::sendAds(const std::string& json) {
    sendStatus("ads", json);
}

rt::Value DemoGdtExtension::call(const std::string& command, const std::vector<rt::Value>& args) {
    if (command == "init") {
        show("splash");
    } else if (command == "showInterstitial") {
        // noFill concerns interstitials alone; init still shows the splash.
        if (settings_.noFill)
            sendAds(R"({"type":"interstitial","action":"closed","complete":"false"})");
        else
            show("interstitial");
    } else if (command == "isInterstitialReady") {
        return !settings_.noFill;
    } else if (command == "isVideoReady") {
        return false;  // the demo has no videos
    } else if (command == "showVideo") {
        sendAds(R"({"type":"video","action":"complete","complete":"false"})");
    } else if (command == "showNative") {
        sendAds(R"({"type":"native","action":"complete"})");
    } else if (command == "makeToast") {
        rt::nativeUi().toast(args.empty() ? std::string() : args[0].asString());
    }
    // Commands without a branch above, such as hideBanner or initAds, are accepted and answered
    // with an empty value.
    return {};
}

// An advert already up is ended through close, so its own end status goes out before the new one
// appears. showing_ must be set before layout runs, because it selects the drawing.
void DemoGdtExtension::show(const std::string& kind) {
    if (!showing_.empty()) close();  // one advert at a time, as on a phone
    showing_ = kind;
    log(this, "show", kind);
    screen_ = std::make_shared<rt::Sprite>();
    screen_->setName(kind);
    if (auto overlays = overlays_.lock()) {
        overlays->addScreen(screen_);
        overlays->layer().addEventListener(rt::Event::RESIZE, rt::bind(this, &DemoGdtExtension::onResize));
    }
    layout();
    if (kind == "splash") {
        // The tap and the timer both lead to close. Whichever comes first wins, since close
        // cancels the timer and returns at once when nothing is showing.
        screen_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
        splashTimer_.once(SPLASH_MS, [this] { close(); });
    }
}

// A splash fills the window; an interstitial is a card over a dimmed window
// with a round close control at its top right.
void DemoGdtExtension::layout() {
    auto overlays = overlays_.lock();
    if (!screen_ || !overlays) return;
    const double w = overlays->layer().stageWidth(), h = overlays->layer().stageHeight();
    // Sizes are given for a 1280 by 720 window and scaled by the tighter side: 1920 by 1080 gives
    // 1.5, and 720 by 1280 gives 0.5625. The floor of 0.25 keeps text from vanishing in tiny
    // windows.
    const double u = std::max(0.25, std::min(w / 1280.0, h / 720.0));
    // Old children and drawing go first so that the same screen can be laid out again. The
    // splash's tap listener sits on the screen itself and is not affected.
    screen_->removeChildren();
    rt::Graphics& g = screen_->graphics();
    g.clear();
    if (showing_ == "splash") {
        g.beginFill(0xFFD45C);
        g.drawRect(0, 0, w, h);
        g.endFill();
        g.beginFill(0xFFFFFF, 0.6);
        g.drawCircle(w / 2, h / 2 - 30 * u, 140 * u);
        g.endFill();
        auto title = screen_->addChild(rt::OverlayUi::label("AD", 120 * u, 0xE0603A, true, w));
        title->setY(h / 2 - 130 * u);
        auto hint = screen_->addChild(rt::OverlayUi::label("Splash advert: tap to skip", 30 * u, 0x6B4B1F, true, w));
        hint->setY(h - 90 * u);
        return;
    }
    g.beginFill(0x000000, 0.6);
    g.drawRect(0, 0, w, h);
    g.endFill();
    // The window limits matter only once u is held at its floor. At 200 by 100, u is 0.25, so the
    // card would be 190 by 120 and is cut to 180 by 80.
    const double cardW = std::min(760 * u, w * 0.9), cardH = std::min(480 * u, h * 0.8);
    const double x = (w - cardW) / 2, y = (h - cardH) / 2;
    g.beginFill(0x7EC8E3);
    g.drawRoundRect(x, y, cardW, cardH, 40 * u);
    g.endFill();
    auto title = screen_->addChild(rt::OverlayUi::label("AD", 110 * u, 0xFFFFFF, true, cardW));
    title->setPosition(x, y + cardH / 2 - 110 * u);
    auto hint = screen_->addChild(rt::OverlayUi::label("Interstitial advert", 30 * u, 0x1F4E63, true, cardW));
    hint->setPosition(x, y + cardH - 80 * u);

    const double r = 36 * u;
    auto closer = screen_->addChild(std::make_shared<rt::Sprite>());
    closer->setName("btnClose");
    // With u at 1, r is 36: the centre lies 21.6 inside the card's top and right edges, and the
    // circle sticks out by 14.4.
    closer->setPosition(x + cardW - r * 0.6, y + r * 0.6);
    rt::Graphics& c = closer->graphics();
    c.beginFill(0xFFFFFF);
    c.drawCircle(0, 0, r);
    c.endFill();
    c.lineStyle(7 * u, 0x444444);
    c.moveTo(-r * 0.4, -r * 0.4);
    c.lineTo(r * 0.4, r * 0.4);
    c.moveTo(r * 0.4, -r * 0.4);
    c.lineTo(-r * 0.4, r * 0.4);
    closer->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
}

void DemoGdtExtension::close() {
    if (showing_.empty()) return;
    // A moved-from string has an unspecified value, hence the explicit clear. The state is emptied
    // before the status is sent, so a listener that asks for the next advert finds none showing.
    const std::string kind = std::move(showing_);
    showing_.clear();
    splashTimer_.cancel();
    if (auto overlays = overlays_.lock()) {
        overlays->layer().removeEventListener(rt::Event::RESIZE, rt::bind(this, &DemoGdtExtension::onResize));
        if (screen_) overlays->removeScreen(screen_);
    }
    screen_.reset();
    log(this, "closed", kind);
    if (kind == "splash") {
        // With silent set, the splash disappears without a status, so the game must go on without
        // its SplashAdEvent. Interstitials report their end regardless.
        if (!settings_.silent) sendAds(R"({"type":"splash","action":"closed"})");
    } else {
        sendAds(R"({"type":"interstitial","action":"closed","complete":"true"})");
    }
}

}  // namespace hospital::adbridge
