/*
 * Follows the drag messages sent to doAction(): SELECTED turns the hose and starts the cloud with
 * its sound, RELEASED or DragStop turns it back and ends both. spray_ is set from start to stop,
 * and the effect is a child of the extinguisher, so it moves along with it.
 */
#include "game/ui/f2/MieHuoQi.h"

#include <numbers>

#include "game/controller/sound/SoundCtrller.h"
#include "game/effect/MieHuoQiWu.h"
#include "game/vo/Constant.h"
#include "game/vo/RewardsCollection.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::f2 {
namespace {

constexpr int kSprayParticles = 10;

vo::ParticleConfig sprayConfig() {
    vo::ParticleConfig config;
    config.angle = -std::numbers::pi;
    config.angleVars = std::numbers::pi / 2;
    config.gspeed = -2;
    config.speed = 50;
    config.life = 3;
    config.maxParticles = kSprayParticles;
    return config;
}

}  // namespace

MieHuoQi::MieHuoQi() {
    type = vo::Constant::TYPE_MIE_HUO_QI;
    destroyable = false;
    inHandLimit = 150;
    areaRect = rt::Rect{-50, -80, 117, 185};
}

void MieHuoQi::onConstructed() {
    InteractiveObj::onConstructed();
    showHose(1);
}

void MieHuoQi::doAction(const rt::RecordPtr& action) {
    // The base class sees the action first, even a null one.
    InteractiveObj::doAction(action);
    if (!action) return;
    const std::string kind = action->string("type");
    if (kind == "SELECTED") {
        showHose(2);
        // A repeated SELECTED keeps the running spray and adds no second one.
        if (!spray_) startSpray();
    } else if (kind == "RELEASED" || kind == "DragStop") {
        showHose(1);
        auto medals = vo::RewardsCollection::getInstance();
        // Each let-go shows the medal until it has been got.
        if (!medals->hasGot(MEDAL)) medals->show(MEDAL);
        stopSpray();
    }
}

void MieHuoQi::showHose(int frame) {
    if (auto hose = getChildByNameAs<rt::MovieClip>("guanZi")) hose->gotoAndStop(frame);
}

void MieHuoQi::startSpray() {
    effect::ParticleEffect::ViewFactory puff = [] { return std::make_shared<effect::MieHuoQiWu>(); };
    spray_ = std::make_shared<effect::ParticleEffect>(std::vector{puff}, sprayConfig(), kSprayParticles);
    spray_->setPosition(NOZZLE.x, NOZZLE.y);
    addChild(spray_);
    spray_->start();
    controller::sound::SoundCtrller::getInstance().showFx(SPRAY_SOUND, 0);
}

void MieHuoQi::stopSpray() {
    controller::sound::SoundCtrller::getInstance().stopFx(SPRAY_SOUND);
    // spray_ is cleared before stop() runs, and the temporary keeps the effect alive through the
    // call; a second end message then finds no spray to stop.
    if (spray_) std::exchange(spray_, nullptr)->stop();
}

}  // namespace hospital::ui::f2
