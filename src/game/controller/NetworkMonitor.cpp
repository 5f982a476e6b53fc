/*
 * Shows whether the site can be reached and how far loading has come. Being added to the stage
 * starts the watch, once; its reports pass through onReport(), which switches the named parts of
 * the artwork by showPart(). Failures show the hint and the watch goes on, while the first success
 * ends it, brings up the progress view and dispatches NETWORK_OK. Parts and text fields are looked
 * up by name at each use, and missing ones are skipped.
 */
#include "game/controller/NetworkMonitor.h"

#include <algorithm>
#include <cmath>

#include "game/Classes.h"
#include "game/Linkage.h"
#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "runtime/display/pointer.h"
#include "runtime/display/text_field.h"
#include "runtime/net/http.h"

namespace hospital::controller {

// Returns a reference so that getInstance() can fill the one shared pointer and resetInstance()
// can empty it.
std::shared_ptr<NetworkMonitor>& NetworkMonitor::slot() {
    static std::shared_ptr<NetworkMonitor> instance;
    return instance;
}

const std::shared_ptr<NetworkMonitor>& NetworkMonitor::getInstance() {
    std::shared_ptr<NetworkMonitor>& instance = slot();
    if (!instance) {
        registerClasses();
        instance = makeLinked<NetworkMonitor>(CLASS_NAME);
    }
    return instance;
}

void NetworkMonitor::resetInstance() {
    std::shared_ptr<NetworkMonitor>& instance = slot();
    if (!instance) return;
    // Others may still hold the monitor after the reset, so its watch and timer are stopped here
    // instead of being left to the destructor.
    instance->watch_.stop();
    instance->wait_.cancel();
    instance->removeFromParent();
    instance.reset();
}

NetworkMonitor::~NetworkMonitor() {
    // ScreenSolution would otherwise keep a listener bound to a destroyed object.
    ScreenSolution::getInstance().removeListener(rt::bind(this, &NetworkMonitor::layout));
}

void NetworkMonitor::onConstructed() {
    stop();
    setVisible(false);
    // No part shows until a report or a retry calls for it.
    for (const char* part : {"hintView", "waitView", "loadingProgressView"}) showPart(part, false);
    auto* progress = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName("loadingProgressView").get());
    setText(progress, "loadedTxt", "");
    setText(progress, "totalTxt", "");
    setText(progress, "progressTxt", "0%");
    if (rt::NodePtr close = getChildByName("btnClose"))
        MouseTouch::addEventListener(*close, rt::MouseEvent::CLICK, rt::bind(this, &NetworkMonitor::onClose));
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &NetworkMonitor::onAddedToStage));
}

void NetworkMonitor::onAddedToStage(rt::Event&) {
    // The monitor can be taken off the stage and added again; the flag keeps the listeners and the
    // watch from being set up twice.
    if (started_) return;
    started_ = true;
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &NetworkMonitor::onAddedToStage));
    ScreenSolution::getInstance().addListener(rt::bind(this, &NetworkMonitor::layout));
    auto* hint = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName("hintView").get());
    if (rt::NodePtr retry = hint ? hint->getChildByName("retryBtn") : nullptr)
        MouseTouch::addEventListener(*retry, rt::MouseEvent::CLICK, rt::bind(this, &NetworkMonitor::onRetry));
    // Called directly because the listener only hears later changes of the screen.
    layout();
    // Without a site no watch starts, so no report comes and NETWORK_OK is not sent.
    if (rt::siteRoot().empty()) {
        log(this, "no site: nothing to watch");
        return;
    }
    watch_.start(rt::siteRoot() + "/", [this](bool available) { onReport(available); });
}

void NetworkMonitor::onReport(bool available) {
    if (!available) {
        showPart("hintView", true);
        showPart("waitView", false);
        return;
    }
    avaliable_ = true;
    // A retry's timer still running would hide the waiting sign and put the hint back over the
    // progress view.
    wait_.cancel();
    watch_.stop();
    showPart("hintView", false);
    showPart("waitView", false);
    showPart("loadingProgressView", true);
    // Sent last, so listeners find the watch stopped and the progress view showing.
    rt::Event ok(NETWORK_OK);
    dispatchEvent(ok);
}

// Sends no request itself: it swaps the hint for the waiting sign, and the running watch brings
// the answer. If WAIT_MS passes without success, the hint returns.
void NetworkMonitor::onRetry(rt::Event&) {
    showPart("hintView", false);
    showPart("waitView", true);
    wait_.once(WAIT_MS, [this] {
        showPart("waitView", false);
        showPart("hintView", true);
    });
}

void NetworkMonitor::onClose(rt::Event&) {
    hide();
}

void NetworkMonitor::setProgress(double loaded, double total) {
    const double ratio = loaded / total;
    // A total of 0 gives infinity or NaN; the view then keeps its last figures.
    if (!std::isfinite(ratio)) return;
    const long percent = std::lround(ratio * 100);
    auto* progress = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName("loadingProgressView").get());
    setText(progress, "loadedTxt", std::to_string(static_cast<long long>(loaded)));
    setText(progress, "totalTxt", "/" + std::to_string(static_cast<long long>(total)));
    setText(progress, "progressTxt", std::to_string(percent) + "%");
    // Frames count from 1, so 0% stands on frame 1. With 100 frames, 512 of 2048 gives 25% and
    // frame 25, and anything over 100% stays on the last frame.
    if (auto* bar = progress ? dynamic_cast<rt::MovieClip*>(progress->getChildByName("progressBar").get()) : nullptr)
        bar->gotoAndStop(static_cast<int>(std::clamp<long>(percent, 1, bar->totalFrames())));
}

void NetworkMonitor::layout(const rt::RecordPtr&) {
    const ScreenSolution& screen = ScreenSolution::getInstance();
    const double s = screen.scale();
    if (rt::NodePtr close = getChildByName("btnClose")) {
        close->setScale(s);
        // With a scale of 0.5 and a yPlaceHolder of 20, the button stands at 45, 63.
        close->setPosition(90 * s, screen.yPlaceHolder() + 86 * s);
    }
    if (rt::NodePtr bg = getChildByName("bg")) {
        // The backdrop is drawn over the design area from its top-left corner.
        bg->setScaleX(screen.scaleX());
        bg->setScaleY(screen.scaleY());
        // Centres the scaled 1920 by 1080 backdrop: at scaleX 1 and a width of 2400 it starts at x
        // = 240. A backdrop wider than the screen gets a negative offset and overhangs both sides
        // equally.
        bg->setPosition((screen.curW() - 1920 * screen.scaleX()) * 0.5, (screen.curH() - 1080 * screen.scaleY()) * 0.5);
    }
    for (const char* part : {"loadingProgressView", "hintView", "waitView"})
        if (rt::NodePtr view = getChildByName(part)) {
            view->setScale(s);
            view->setPosition(screen.curW() * 0.5, screen.curH() * 0.5);
        }
}

void NetworkMonitor::showPart(const char* name, bool visible) {
    rt::NodePtr part = getChildByName(name);
    if (!part) return;
    part->setVisible(visible);
    // The waiting sign turns only while it shows.
    if (auto* clip = dynamic_cast<rt::MovieClip*>(part.get()); clip && std::string(name) == "waitView") {
        if (visible)
            clip->play();
        else
            clip->stop();
    }
}

// Accepts a null view, so callers can pass the result of a failed cast unchecked.
void NetworkMonitor::setText(rt::DisplayObjectContainer* view, const char* name, const std::string& text) {
    if (auto* field = view ? dynamic_cast<rt::TextField*>(view->getChildByName(name).get()) : nullptr)
        field->setText(text);
}

}  // namespace hospital::controller
