#pragma once
// A particle of the timed engine: its view and its own settings copy, whose
// state the view shows.
#include "game/vo/ParticleConfig.h"
#include "runtime/base/value.h"

namespace hospital::vo {

class ParticleVo {
public:
    // The config's state must be drawn already (init); the view shows it at once.
    ParticleVo(rt::NodePtr view, ParticleConfig config);

    void tick(double ms);
    bool isDead() const { return config_.isDead(); }
    // Takes the view off its parent.
    void destroy();

    const rt::NodePtr& view() const { return view_; }
    const ParticleConfig& config() const { return config_; }

private:
    void show();

    rt::NodePtr view_;
    ParticleConfig config_;
};

}  // namespace hospital::vo
