/*
 * Ages, removes and creates particles on the ticks of the shared Ticker. start() subscribes
 * onTick(), which first steps the living particles, then makes at most one new one, then counts
 * down the duration; once emission is over and the last particle is gone, it leaves the clock and
 * its parent. A soft stop() only ends emission and relies on further ticks to finish.
 */
#include "game/effect/ParticleEffect.h"

#include "game/Log.h"
#include "game/core/Ticker.h"
#include "runtime/base/random.h"

namespace hospital::effect {
namespace {

// Without a count, a birth every 20 ms and no limit on live particles.
constexpr int kUnlimitedInterval = 20;

}  // namespace

// The interval spreads the count over one life, so births roughly keep pace with deaths: a life of
// 2 and a count of 50 give 2 × 1000 / 50 = 40 ms. A count of 0 or less takes the fixed interval.
ParticleEffect::ParticleEffect(std::vector<ViewFactory> viewClasses, vo::ParticleConfig config, int count)
    : viewClasses_(std::move(viewClasses)),
      config_(std::move(config)),
      createInterval_(count > 0 ? static_cast<int>(config_.life * 1000 / count) : kUnlimitedInterval) {
    config_.maxParticles = count;
    setMouseEnabled(false);
    setMouseChildren(false);
}

ParticleEffect::~ParticleEffect() { leaveClock(); }

void ParticleEffect::start(int duration) {
    if (isStarted_) return;
    isStarted_ = true;
    duration_ = duration;
    endless_ = duration == 0;
    ticking_ = true;
    core::Ticker::getInstance().addListener(rt::bind(this, &ParticleEffect::onTick));
}

void ParticleEffect::stop(bool immediate) {
    if (!immediate) {
        duration_ = 0;
        endless_ = false;
        return;
    }
    leaveClock();
    for (const auto& particle : particles_) stopNested(particle);
}

void ParticleEffect::setEmitter(rt::Point point) {
    config_.emitX = point.x;
    config_.emitY = point.y;
}

void ParticleEffect::onTick(const rt::RecordPtr& tick) {
    auto keepAlive = self();  // removing itself from its parent may drop the last owner
    double dt = tick->number("dt");

    // Backwards, so an erase shifts only particles already visited.
    for (auto i = particles_.size(); i-- > 0;) {
        auto& particle = particles_[i];
        particle.tick(dt);
        if (!particle.isDead()) continue;
        stopNested(particle);
        particle.destroy();
        particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    if (endless_ || duration_ > 0) {
        countdown_ -= dt;
        bool room = config_.maxParticles <= 0 || static_cast<int>(particles_.size()) < config_.maxParticles;
        if (countdown_ <= 0 && room) {
            // The countdown is set afresh, not added to, so time lost to long frames or a full
            // effect is not made good by extra births.
            countdown_ = createInterval_;
            giveBirth();
        }
    }
    if (duration_ > 0) duration_ -= dt;

    if (!endless_ && duration_ <= 0 && particles_.empty()) {
        log(this, "removed");
        leaveClock();
        removeFromParent();
    }
}

void ParticleEffect::giveBirth() {
    if (viewClasses_.empty()) return;
    int pick = rt::random::between(0, static_cast<int>(viewClasses_.size()) - 1);
    auto view = viewClasses_[static_cast<std::size_t>(pick)]();
    view->setCacheAsBitmap(true);
    addChild(view);
    // init() runs on a copy, leaving config_ as it was for the next birth.
    auto config = config_.clone();
    config.init();
    particles_.emplace_back(std::move(view), std::move(config));
}

void ParticleEffect::leaveClock() {
    // The flag lets stop(), the last tick and the destructor each come here, with one removal in
    // all.
    if (!ticking_) return;
    ticking_ = false;
    core::Ticker::getInstance().removeListener(rt::bind(this, &ParticleEffect::onTick));
}

void ParticleEffect::stopNested(const vo::ParticleVo& particle) {
    if (auto nested = rt::nodeAs<ParticleEffect>(particle.view())) nested->stop(true);
}

}  // namespace hospital::effect
