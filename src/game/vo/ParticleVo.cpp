/*
 * Copies the config's state onto the view at construction and again after every tick, so the state
 * leads and the view only shows what it holds.
 */
#include "game/vo/ParticleVo.h"

#include "runtime/display/container.h"

namespace hospital::vo {

ParticleVo::ParticleVo(rt::NodePtr view, ParticleConfig config) : view_(std::move(view)), config_(std::move(config)) {
    show();
}

void ParticleVo::tick(double ms) {
    config_.tick(ms);
    show();
}

void ParticleVo::destroy() {
    view_->removeFromParent();
}

void ParticleVo::show() {
    const auto& s = config_.state;
    view_->setPosition(s.x, s.y);
    view_->setAlpha(s.alpha);
    view_->setRotation(s.rotation);
    view_->setScale(s.scale);
}

}  // namespace hospital::vo
