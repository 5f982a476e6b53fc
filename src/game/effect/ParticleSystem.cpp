/*
 * Emits particles from a fixed stock of views. The constructor lays the given settings over the
 * defaults, reads them into typed members and makes all views, hidden, in pool_. A birth moves a
 * view from pool_ to particles_ and shows it; a death hides it and hands it back. After start(),
 * each frame event measures its own time with rt::clock, emits, steps the particles and, once
 * stopped and empty, calls finish(), which drops the views and cannot be undone by another
 * start().
 */
#include "game/effect/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "game/vo/Variance.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"
#include "runtime/base/trace.h"
#include "runtime/display/movie_clip.h"

namespace hospital::effect {
namespace {

using vo::Variance;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Every key the engine knows: those it uses, then those it takes and ignores.
rt::Record defaults() {
    return {
        {"emitter", rt::Point{0, 0}},
        {"emitterVariance", rt::Point{10, 2}},
        {"emitAngle", -90},
        {"emitAngleVariance", 30},
        {"speed", 100},
        {"gravity", rt::Point{0, 40}},
        {"lifespan", 5000},
        {"lifespanVariance", 700},
        {"startAlpha", 0.8},
        {"endAlpha", 1},
        {"startScale", 1},
        {"startScaleVars", 0},
        {"endScale", 1},
        {"endScaleVars", 0},
        {"fadeOut", 0},
        {"minX", ""},
        {"minY", ""},
        {"maxX", ""},
        {"maxY", ""},
        {"randomFrame", false},
        {"maxParticles", 50},
        {"startParticles", 10},
        {"createInterval", 100},
        {"createVars", 50},

        {"radialAcceleration", 0},
        {"radialAccelerationVariance", 0},
        {"tangentialAcceleration", 0},
        {"tangentialAccelerationVariance", 0},
        {"emitterType", 0},
        {"duration", -1},
        {"maxRadius", -1},
        {"maxRadiusVariance", 30},
        {"minRadius", 20},
        {"minRadiusVariance", 10},
        {"rotatePerSecond", 30},
        {"rotatePerSecondVariance", 10},
        {"startSize", 20},
        {"startSizeVariance", 0},
        {"endSize", 20},
        {"endSizeVariance", 0},
        {"startRotation", 0},
        {"startRotationVariance", 0},
        {"endRotation", 0},
        {"endRotationVariance", 0},
        {"startAlphaVariance", 0},
        {"endAlphaVariance", 0},
        {"speedVariance", 0},
        {"startRed", 255},
        {"startRedVariance", 0},
        {"startGreen", 255},
        {"startGreenVariance", 0},
        {"startBlue", 255},
        {"startBlueVariance", 0},
        {"endRed", 255},
        {"endRedVariance", 0},
        {"endGreen", 255},
        {"engGreenVariance", 0},
        {"endBlue", 255},
        {"endBlueVariance", 0},
        {"blendFactorSource", "one"},
        {"blendFactorDestination", "oneMinusSourceAlpha"},
    };
}

// Settings under these keys are merged field by field; the others replace the default whole.
bool isPointKey(const std::string& key) { return key == "emitter" || key == "gravity" || key == "emitterVariance"; }

// A point, or a record of which only the fields given replace the base's.
rt::Point mergePoint(rt::Point base, const rt::Value& value) {
    if (value.isPoint()) return value.asPoint();
    // A record {y: 5} over the default emitterVariance (10, 2) gives (10, 5); a value that is
    // neither point nor record leaves the base as it is.
    if (auto record = value.asRecord()) {
        if (record->has("x")) base.x = record->number("x");
        if (record->has("y")) base.y = record->number("y");
    }
    return base;
}

// A number switches the setting on; anything else (the empty text) off.
std::optional<double> optionalNumber(const rt::Value& value) {
    if (!value.isNumber()) return std::nullopt;
    return value.asNumber();
}

}  // namespace

ParticleSystem::ParticleSystem(const ViewFactory& viewClass, const rt::Record& settings) : settings_(defaults()) {
    setMouseEnabled(false);
    setMouseChildren(false);
    for (const auto& [key, value] : settings.fields()) {
        if (isPointKey(key)) {
            settings_.set(key, mergePoint(settings_.get(key).asPoint(), value));
            continue;
        }
        // An unknown key is reported but still stored; readSettings() does not ask for it.
        if (!settings_.has(key)) rt::trace("WARNING:无法识别的参数 [ " + key + " ]");
        settings_.set(key, value);
    }
    readSettings();
    // The starting number must stay below the maximum, or emit() would have no room for its paced
    // births: 50 of 50 becomes 30, while 10 of 50 stays.
    if (startParticles_ >= maxParticles_) startParticles_ = static_cast<int>(maxParticles_ * 0.6);

    // This is the only place where views are made, so the pool and the living particles together
    // come to maxParticles_ until finish().
    for (int i = 0; i < maxParticles_; ++i) {
        auto view = viewClass();
        view->setCacheAsBitmap(true);
        view->setVisible(false);
        addChild(view);
        pool_.push_back(std::move(view));
    }
}

void ParticleSystem::readSettings() {
    const auto& s = settings_;
    emitter_ = s.get("emitter").asPoint();
    emitterVariance_ = s.get("emitterVariance").asPoint();
    gravity_ = s.get("gravity").asPoint();
    emitAngle_ = s.number("emitAngle");
    emitAngleVariance_ = s.number("emitAngleVariance");
    speed_ = s.number("speed");
    lifespan_ = s.number("lifespan");
    lifespanVariance_ = s.number("lifespanVariance");
    startAlpha_ = s.number("startAlpha");
    endAlpha_ = s.number("endAlpha");
    startScale_ = s.number("startScale");
    startScaleVars_ = s.number("startScaleVars");
    endScale_ = optionalNumber(s.get("endScale"));
    // An end scale of 0 counts as not given: the particle then keeps the scale it was born with.
    if (endScale_ == 0.0) endScale_.reset();
    endScaleVars_ = s.number("endScaleVars");
    fadeOut_ = static_cast<int>(s.number("fadeOut"));
    bounds_ = {optionalNumber(s.get("minX")), optionalNumber(s.get("minY")), optionalNumber(s.get("maxX")),
               optionalNumber(s.get("maxY"))};
    randomFrame_ = s.get("randomFrame").asBool();
    // A negative maximum becomes 0, which leaves the pool empty and makes every birth a no-op.
    maxParticles_ = std::max(0, static_cast<int>(s.number("maxParticles")));
    startParticles_ = static_cast<int>(s.number("startParticles"));
    createInterval_ = s.number("createInterval");
    createVars_ = s.number("createVars");
}

void ParticleSystem::start(int duration) {
    if (finished_) return;
    // When already running, a further start() only lifts a soft stop; the new duration is ignored
    // and the frame listener is not added twice.
    if (isStarting_) {
        stopped_ = false;
        return;
    }
    duration_ = duration;
    stopped_ = false;
    countdown_ = 0;
    runTime_ = 0;
    isStarting_ = true;
    for (int i = 0; i < startParticles_; ++i) makeParticle();
    // Stamped after the first births, so the time spent making them does not count in the first
    // frame.
    stamp_ = rt::clock::now();
    addEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &ParticleSystem::onFrame));
}

void ParticleSystem::pause(bool paused) { paused_ = paused; }

// A soft stop only sets the flag; onFrame() goes on stepping and finishes after the last particle
// dies.
void ParticleSystem::stop(bool immediate) {
    if (immediate)
        finish();
    else
        stopped_ = true;
}

void ParticleSystem::onFrame(rt::Event&) {
    std::uint32_t now = rt::clock::now();
    int dt = static_cast<int>(now - stamp_);
    stamp_ = now;
    runTime_ += dt;
    countdown_ -= dt;
    if (duration_ > 0 && runTime_ > duration_) stopped_ = true;

    // A pause holds back births and the final finish(), but living particles still move and
    // runTime_ still grows.
    if (!stopped_ && !paused_) emit();
    stepParticles(dt);
    if (!paused_ && stopped_ && particles_.empty()) finish();
}

void ParticleSystem::emit() {
    int alive = static_cast<int>(particles_.size());
    // Below the starting number the gap is filled in one frame, whatever the countdown says: with
    // 10 wanted and 7 alive, 3 are born. The paced births below then wait for a later frame.
    if (alive < startParticles_) {
        for (; alive < startParticles_; ++alive) makeParticle();
        return;
    }
    bool timeLeft = duration_ < 0 || runTime_ < duration_;
    // From the starting number up to the maximum, at most one particle is born per frame, and the
    // next wait is drawn from createInterval_ and createVars_ (100 and 50 by default). A negative
    // duration sets no time limit.
    if (countdown_ <= 0 && timeLeft && alive < maxParticles_) {
        makeParticle();
        countdown_ = Variance::draw(createInterval_, createVars_);
    }
}

void ParticleSystem::makeParticle() {
    if (pool_.empty()) return;
    vo::Particle p;
    // Taken from the front and returned to the back, so the view idle longest is used next.
    p.view = pool_.front();
    pool_.pop_front();

    double s0 = Variance::draw(startScale_, startScaleVars_);
    // Without an end scale both ends are the same draw, so the scale rate comes out as 0.
    double s1 = endScale_ ? Variance::draw(*endScale_, endScaleVars_) : s0;
    p.view->setPosition(Variance::draw(emitter_.x, emitterVariance_.x), Variance::draw(emitter_.y, emitterVariance_.y));
    // Angles are given in degrees: without variance, the default -90 at speed 100 gives an xSpeed
    // of about 0 and a ySpeed of -100, against the default gravity of +40.
    double angle = Variance::draw(emitAngle_, emitAngleVariance_) * kRadiansPerDegree;
    // A reused clip may still stand on the frame of its last life, so it is set to frame 1 even
    // when no random frame is wanted.
    if (auto clip = rt::nodeAs<rt::MovieClip>(p.view))
        clip->gotoAndStop(randomFrame_ ? rt::random::between(1, clip->totalFrames()) : 1);

    p.view->setVisible(true);
    // The draw is cut to whole milliseconds and can be 0 or less when the variance reaches the
    // lifespan.
    p.life = static_cast<int>(Variance::draw(lifespan_, lifespanVariance_));
    p.xSpeed = speed_ * std::cos(angle);
    p.ySpeed = speed_ * std::sin(angle);
    p.xAcceleration = gravity_.x;
    p.yAcceleration = gravity_.y;
    p.alpha = startAlpha_;
    p.scale = s0;
    // A particle born without life is over at once and changes nothing.
    p.alphaRate = p.life > 0 ? (endAlpha_ - startAlpha_) / p.life : 0;
    // The rates are per millisecond: growing from 0.5 to 1 over a life of 5000 gives 0.5 / 5000 =
    // 0.0001.
    p.scaleRate = p.life > 0 ? (s1 - s0) / p.life : 0;
    p.fadeOut = fadeOut_;
    p.fadeLeft = fadeOut_;
    p.bounds = bounds_;
    // Set here already, since a reused view otherwise shows the alpha and scale of its last
    // particle until the first step.
    p.view->setAlpha(p.alpha);
    p.view->setScale(p.scale);
    particles_.push_back(std::move(p));
}

void ParticleSystem::stepParticles(int dt) {
    // Walked from the end so that erasing a dead particle does not shift one still to be stepped.
    for (auto i = particles_.size(); i-- > 0;) {
        auto& p = particles_[i];
        p.step(dt);
        if (!p.over) continue;
        // The view stays a child of this container and is only hidden, so reuse needs no new
        // addChild().
        p.view->setVisible(false);
        pool_.push_back(std::move(p.view));
        particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ParticleSystem::finish() {
    if (finished_) return;
    // Leaving the parent may drop the last owner, so this reference keeps the object alive to the
    // end of the method.
    auto keepAlive = self();
    // Set before anything is torn down, so a call to finish() or start() made during the removal
    // returns at once.
    finished_ = true;
    removeEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &ParticleSystem::onFrame));
    particles_.clear();
    pool_.clear();
    removeChildren();
    removeFromParent();
}

}  // namespace hospital::effect
