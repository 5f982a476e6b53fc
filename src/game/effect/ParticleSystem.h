#pragma once
// The pooled particle engine: a container that runs on its own per-frame
// callback and measures real milliseconds since its own previous frame, so it
// is not paused with the frame clock. All its views are made with it, kept
// hidden in a first-in first-out pool and reused; emission makes no views.
//
// Settings are a record merged over the defaults (milliseconds, degrees,
// px/s): `emitter`, `gravity` and `emitterVariance` field by field (a point,
// or a record with `x` and/or `y`), any other key replacing its default. A key
// without a default is traced as a warning and stored all the same.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "game/vo/Particle.h"
#include "runtime/base/value.h"
#include "runtime/display/container.h"
#include "runtime/display/event.h"

namespace hospital::effect {

class ParticleSystem : public rt::Sprite {
public:
    using ViewFactory = std::function<rt::NodePtr()>;

    ParticleSystem(const ViewFactory& viewClass, const rt::Record& settings);

    // Emits for `duration` ms (-1: without end; 0: only the start particles,
    // kept topped up). On a started system it only lifts a soft stop.
    void start(int duration = -1);
    // While paused nothing is born and the system does not finish; live
    // particles fly on.
    void pause(bool paused);
    // Soft: the system finishes after its last particle. Immediate: it
    // finishes at once. A finished system has left its parent, with its pool.
    void stop(bool immediate = false);
    void setEmitter(rt::Point point) { emitter_ = point; }

    bool isStarting() const { return isStarting_; }
    bool isFinished() const { return finished_; }
    // The merged settings.
    const rt::Record& settings() const { return settings_; }
    int startParticles() const { return startParticles_; }
    // Live particles, oldest first.
    const std::vector<vo::Particle>& particles() const { return particles_; }

private:
    void readSettings();
    void onFrame(rt::Event&);
    void emit();
    void makeParticle();
    void stepParticles(int dt);
    void finish();

    rt::Record settings_;
    // Typed from settings_ once.
    rt::Point emitter_, emitterVariance_, gravity_;
    double emitAngle_ = 0, emitAngleVariance_ = 0, speed_ = 0;
    double lifespan_ = 0, lifespanVariance_ = 0;
    double startAlpha_ = 0, endAlpha_ = 0;
    double startScale_ = 0, startScaleVars_ = 0, endScaleVars_ = 0;
    std::optional<double> endScale_;  // absent: keep the birth scale
    int fadeOut_ = 0;
    vo::Particle::Bounds bounds_;
    bool randomFrame_ = false;
    int maxParticles_ = 0, startParticles_ = 0;
    double createInterval_ = 0, createVars_ = 0;

    std::deque<rt::NodePtr> pool_;
    std::vector<vo::Particle> particles_;
    double countdown_ = 0;
    int duration_ = -1;
    std::int64_t runTime_ = 0;
    bool stopped_ = false;
    bool paused_ = false;
    bool isStarting_ = false;
    bool finished_ = false;
    std::uint32_t stamp_ = 0;
};

}  // namespace hospital::effect
