#pragma once
// The timed particle engine: a container of particle views that ticks on the
// frame clock (so it stands still while that clock is paused). At most one
// particle is born per tick, every createInterval() ms, up to the particle
// count (no limit for a count of 0). A view that is itself an effect stops
// with the particle it belongs to.
#include <functional>
#include <vector>

#include "game/vo/ParticleConfig.h"
#include "game/vo/ParticleVo.h"
#include "runtime/display/container.h"

namespace hospital::effect {

class ParticleEffect : public rt::Sprite {
public:
    // Makes one particle view; the effect picks among its factories at random.
    using ViewFactory = std::function<rt::NodePtr()>;

    ParticleEffect(std::vector<ViewFactory> viewClasses, vo::ParticleConfig config, int count);
    ~ParticleEffect() override;

    // Emits for `duration` ms, or without end for 0; ignored when already started.
    void start(int duration = 0);
    // Soft: no more births, and the effect removes itself after its last
    // particle dies. Immediate: it and every effect within it leave the frame
    // clock at once, their particles frozen as they are.
    void stop(bool immediate = false);
    // Where later particles are born.
    void setEmitter(rt::Point point);

    bool isStarted() const { return isStarted_; }
    bool isTicking() const { return ticking_; }
    int createInterval() const { return createInterval_; }
    // Live particles, oldest first.
    const std::vector<vo::ParticleVo>& particles() const { return particles_; }

private:
    void onTick(const rt::RecordPtr& tick);
    void giveBirth();
    void leaveClock();
    // Stops a particle's view when it is an effect of its own.
    static void stopNested(const vo::ParticleVo& particle);

    std::vector<ViewFactory> viewClasses_;
    vo::ParticleConfig config_;
    int createInterval_;
    double countdown_ = 0;
    double duration_ = 0;
    bool endless_ = false;
    bool isStarted_ = false;
    bool ticking_ = false;
    std::vector<vo::ParticleVo> particles_;
};

}  // namespace hospital::effect
