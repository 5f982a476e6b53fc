/*
 * Configures a ParticleEffect with one view factory and starts it at once, without end; a life of
 * 1 shared among 10 particles gives the birth interval, 1 × 1000 / 10 = 100 ms.
 */
#include "game/effect/MieHuoQiWu.h"

#include <memory>
#include <numbers>

#include "game/ui/particleViews/AirItem.h"

namespace hospital::effect {
namespace {

vo::ParticleConfig cloudConfig() {
    vo::ParticleConfig config;
    config.gspeed = 0;
    config.speed = 20;
    config.angle = 0;
    config.angleVars = 2 * std::numbers::pi;
    config.startScale = 0.5;
    config.startScaleVars = 0.3;
    config.life = 1;
    return config;
}

}  // namespace

MieHuoQiWu::MieHuoQiWu()
    : ParticleEffect({[] { return std::make_shared<ui::particleViews::AirItem>(); }}, cloudConfig(), 10) {
    start();
}

}  // namespace hospital::effect
