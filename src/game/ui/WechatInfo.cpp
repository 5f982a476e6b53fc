/*
 * Shows the follow-us panel and times a press held on its code. A press on the code starts a frame
 * listener and a stage listener; the frame listener saves the picture once the hold is long
 * enough, and a release before that cancels it. stopHolding() is the common way out for release,
 * completion, closing and destruction, and may be called when nothing is held.
 */
#include "game/ui/WechatInfo.h"

#include "game/Linkage.h"
#include "game/Log.h"
#include "game/adbridge/AirGDT.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "runtime/assets/asset_library.h"
#include "runtime/base/clock.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"
#include "runtime/native/photo_album.h"

namespace hospital::ui {

using controller::ScreenSolution;
using controller::sound::SoundCtrller;

const std::shared_ptr<WechatInfo>& WechatInfo::getInstance() {
    static const std::shared_ptr<WechatInfo> instance = makeLinked<WechatInfo>(CLASS_NAME);
    return instance;
}

WechatInfo::~WechatInfo() {
    stopHolding();
}

void WechatInfo::onConstructed() {
    setVisible(false);
    addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &WechatInfo::onPress));
    rt::NodePtr code = getChildByName("wechat");
    if (code) code->addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &WechatInfo::onCodePress));
    // Without the picture the panel still opens and closes, but a completed hold saves nothing.
    if (!rt::assets().hasPicture(PICTURE)) {
        log(this, "error", "no picture", PICTURE);
        return;
    }
    picture_ = rt::assets().picture(PICTURE);
    // The picture stands centred in the code's frame.
    if (auto* frame = code ? code->asContainer() : nullptr) {
        auto shown = std::make_shared<rt::Bitmap>(picture_, true);
        // The frame's origin is its centre: a picture 400 wide is placed at x -200.
        shown->setPosition(-picture_->width() / 2.0, -picture_->height() / 2.0);
        frame->addChild(shown);
    }
}

void WechatInfo::show() {
    SoundCtrller::getInstance().showFx(SOUND);
    const ScreenSolution& screen = ScreenSolution::getInstance();
    setScale(screen.scale());
    setPosition(screen.xOffset(), screen.yOffset());
    setVisible(true);
    if (adbridge::AirGDT::isSupported()) adbridge::AirGDT::getInstance()->makeToast(OPEN_TOAST);
}

void WechatInfo::onPress(rt::Event&) {
    setVisible(false);
    stopHolding();
    SoundCtrller::getInstance().stopFx(SOUND);
}

void WechatInfo::onCodePress(rt::Event& event) {
    event.stopPropagation();  // the panel's own press handler does not see it
    // A new press restarts the timing, while holding_ keeps the frame listener from being added
    // twice.
    pressedAt_ = rt::clock::now();
    if (!holding_) addEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &WechatInfo::onFrame));
    holding_ = true;
    // Release is heard on the stage because the pointer may have left the code by then. The weak
    // pointer tells both whether the listener is on and where to remove it.
    if (rt::Stage* root = stage(); root && !stageListened_.lock()) {
        root->addEventListener(rt::MouseEvent::MOUSE_UP, rt::bind(this, &WechatInfo::onRelease));
        stageListened_ = root->self();
    }
}

void WechatInfo::onRelease(rt::Event&) {
    stopHolding();
}

void WechatInfo::onFrame(rt::Event&) {
    if (rt::clock::now() - pressedAt_ <= HOLD_MS) return;
    // Stopped before saving, so one press saves at most once, and a failed save is not tried again
    // on the next frame.
    stopHolding();
    rt::PhotoAlbum& album = rt::photoAlbum();
    if (!album.acceptsPictures() || !picture_) return;
    if (!album.add(picture_->surface(), PICTURE)) return;
    log(this, "saved");
    if (adbridge::AirGDT::isSupported()) adbridge::AirGDT::getInstance()->makeToast(SAVED_TOAST);
}

void WechatInfo::stopHolding() {
    if (holding_) removeEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &WechatInfo::onFrame));
    holding_ = false;
    // A stage that is already gone needs no removal.
    if (rt::NodePtr root = stageListened_.lock())
        root->removeEventListener(rt::MouseEvent::MOUSE_UP, rt::bind(this, &WechatInfo::onRelease));
    stageListened_.reset();
}

}  // namespace hospital::ui
