/*
 * Turns a record of named settings into a particle configuration and runs one particle's state
 * from it. create() fills the settings, init() draws a fresh random start along with rates of
 * change, and tick() then advances that state until its life runs out. Settings stay unchanged
 * during the run, so init() can be called again for another particle. Life is counted in seconds,
 * while tick() takes milliseconds.
 */
#include "game/vo/ParticleConfig.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "game/Log.h"
#include "game/vo/Variance.h"

namespace hospital::vo {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

struct NumberField {
    std::string_view name;
    double ParticleConfig::*field;
};

// A numeric setting has to be listed here to be accepted by create(); a field missing from the
// table is rejected as unknown.
constexpr NumberField kNumberFields[] = {
    {"speed", &ParticleConfig::speed},
    {"speedVars", &ParticleConfig::speedVars},
    {"gspeed", &ParticleConfig::gspeed},
    {"emitX", &ParticleConfig::emitX},
    {"emitY", &ParticleConfig::emitY},
    {"emitXVars", &ParticleConfig::emitXVars},
    {"emitYVars", &ParticleConfig::emitYVars},
    {"startAlpha", &ParticleConfig::startAlpha},
    {"startAlphaVars", &ParticleConfig::startAlphaVars},
    {"endAlpha", &ParticleConfig::endAlpha},
    {"endAlphaVars", &ParticleConfig::endAlphaVars},
    {"startRotation", &ParticleConfig::startRotation},
    {"startRotationVars", &ParticleConfig::startRotationVars},
    {"endRotation", &ParticleConfig::endRotation},
    {"endRotationVars", &ParticleConfig::endRotationVars},
    {"startScale", &ParticleConfig::startScale},
    {"startScaleVars", &ParticleConfig::startScaleVars},
    {"endScale", &ParticleConfig::endScale},
    {"endScaleVars", &ParticleConfig::endScaleVars},
    {"angle", &ParticleConfig::angle},
    {"angleVars", &ParticleConfig::angleVars},
    {"life", &ParticleConfig::life},
    {"lifeVars", &ParticleConfig::lifeVars},
};

void setField(ParticleConfig& config, const std::string& key, const rt::Value& value) {
    if (key == "maxParticles") {
        config.maxParticles = static_cast<int>(value.asInt());
        return;
    }
    if (key == "isDebug") {
        config.isDebug = value.asBool();
        return;
    }
    for (const auto& f : kNumberFields) {
        if (f.name == key) {
            config.*f.field = value.asNumber();
            return;
        }
    }
    // An unknown key stops the whole creation, so a misspelt setting cannot pass silently as a
    // default.
    throw std::invalid_argument("ParticleConfig has no setting " + key);
}

}  // namespace

ParticleConfig ParticleConfig::create(const rt::Record& settings) {
    ParticleConfig config;
    // Settings absent from the record keep the defaults of a newly made configuration.
    for (const auto& [key, value] : settings.fields()) setField(config, key, value);
    return config;
}

ParticleConfig ParticleConfig::clone() const {
    ParticleConfig copy = *this;
    // The copy takes the settings but not the running particle, so it needs its own init() before
    // it is ticked.
    copy.state = {};
    return copy;
}

void ParticleConfig::init() {
    State& s = state;
    s.x = Variance::draw(emitX, emitXVars);
    s.y = Variance::draw(emitY, emitYVars);
    if (isDebug) log(this, "emitY", s.y);
    // Drawn ahead of the alpha, rotation and scale rates, because perSecond divides by it.
    s.realLife = Variance::draw(life, lifeVars);
    // A particle born without life is dead at once and changes nothing.
    auto perSecond = [&](double change) { return s.realLife > 0 ? change / s.realLife : 0.0; };
    s.alpha = Variance::draw(startAlpha, startAlphaVars);
    // The end value is drawn and turned into a rate: from alpha 1 to 0 over a life of 2 seconds
    // gives -0.5 per second.
    s.alphaSpeed = perSecond(Variance::draw(endAlpha, endAlphaVars) - s.alpha);
    s.rotation = Variance::draw(startRotation, startRotationVars);
    s.rotationSpeed = perSecond(Variance::draw(endRotation, endRotationVars) - s.rotation);
    s.scale = Variance::draw(startScale, startScaleVars);
    s.scaleSpeed = perSecond(Variance::draw(endScale, endScaleVars) - s.scale);

    double a = Variance::draw(angle, angleVars);
    if (isDebug) log(this, "angle", a);
    double v = Variance::draw(speed, speedVars);
    // The angle is in radians here, whereas the rotation is kept in degrees.
    s.xSpeed = v * std::cos(a);
    s.ySpeed = v * std::sin(a);
    // A spread of angles replaces the start point drawn above; with no spread that point stands.
    if (angleVars != 0) {
        // Start on the particle's own ray, at most half the variance out.
        s.x = emitX + emitXVars * 0.5 * rt::random::next() * std::cos(a);
        s.y = emitY + emitYVars * 0.5 * rt::random::next() * std::sin(a);
    }
    // With neither a rotation nor a spin drawn, the particle faces its launch angle from the first
    // frame, before any tick() has run.
    if (s.rotation == 0 && s.rotationSpeed == 0) s.rotation = a * kDegreesPerRadian;
}

void ParticleConfig::tick(double ms) {
    // A dead particle keeps its last values until init() draws a new one.
    if (isDead()) return;
    State& s = state;
    double t = ms / 1000;
    s.realLife -= t;
    s.x += t * s.xSpeed;
    s.y += t * s.ySpeed;
    // Gravity acts after the move, so it shows one tick later: from rest with gspeed 100, a 500 ms
    // tick leaves y unchanged and sets ySpeed to 50, and the next such tick moves y by 25.
    s.ySpeed += t * gspeed;
    s.alpha += s.alphaSpeed * t;
    // Kept for a spinning particle; otherwise the flight direction replaces it below, 45 degrees
    // for equal positive speeds. When xSpeed is 0, the current rotation stays.
    s.rotation += s.rotationSpeed * t;
    // Without a spin of its own the particle faces its direction of flight.
    if (s.rotationSpeed == 0 && s.xSpeed != 0) s.rotation = std::atan2(s.ySpeed, s.xSpeed) * kDegreesPerRadian;
    s.scale += s.scaleSpeed * t;
}

}  // namespace hospital::vo
