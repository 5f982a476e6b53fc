/*
 * Runs the offer of a rewarded video. show() stores the callback and brings the prompt up; a click
 * on it hands over to GDTController, whose answer comes back through onVideo(), and a video
 * watched to its end releases the callback. The close button ends the offer without asking for a
 * video. Both click handlers stop the sound that show() started.
 */
#include "game/ui/WatchVideo.h"

#include "game/controller/GDTController.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/pointer.h"

namespace hospital::ui {

const std::shared_ptr<WatchVideo>& WatchVideo::getInstance() {
    static std::shared_ptr<WatchVideo> instance = [] {
        auto made = rt::nodeAs<WatchVideo>(rt::ClassRegistry::instance().create(CLASS_NAME));
        if (!made) {
            // With no clip from the registry a bare object is used, and its onConstructed() has to
            // be called by hand.
            made = std::make_shared<WatchVideo>();
            made->onConstructed();
        }
        return made;
    }();
    return instance;
}

void WatchVideo::onConstructed() {
    rt::MovieClip::onConstructed();
    stop();
    btnClose = getChildByName("btnClose");
    if (btnClose) btnClose->addEventListener(rt::MouseEvent::CLICK, rt::bind(this, &WatchVideo::onClose));
    addEventListener(rt::MouseEvent::CLICK, rt::bind(this, &WatchVideo::onClick));
    setVisible(false);
}

WatchVideo::~WatchVideo() {
    if (btnClose) btnClose->removeEventListener(rt::MouseEvent::CLICK, rt::bind(this, &WatchVideo::onClose));
}

void WatchVideo::show(std::function<void()> callback) {
    callback_ = std::move(callback);
    controller::sound::SoundCtrller::getInstance().showFx(FX_WATCH_ADS);
    const auto& screen = controller::ScreenSolution::getInstance();
    setScale(screen.scale());
    setPosition(screen.xOffset(), screen.yOffset());
    setVisible(true);
}

void WatchVideo::onClose(rt::Event& event) {
    controller::sound::SoundCtrller::getInstance().stopFx(FX_WATCH_ADS);
    // Without this the click would bubble on to onClick() and start a video.
    event.stopPropagation();
    setVisible(false);
}

void WatchVideo::onClick(rt::Event& /*event*/) {
    controller::sound::SoundCtrller::getInstance().stopFx(FX_WATCH_ADS);
    controller::GDTController::getInstance().showVideo([this](bool complete) { onVideo(complete); });
}

// A video not watched through keeps the callback until the next show replaces it.
void WatchVideo::onVideo(bool complete) {
    setVisible(false);
    if (!complete) return;
    // Moved out and cleared before the call, so a callback that shows the prompt again keeps the
    // new one it stores.
    std::function<void()> callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}

}  // namespace hospital::ui
