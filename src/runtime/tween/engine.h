#pragma once
// The one tween engine: every scheduled tween, delayed call and timeline,
// advanced once per displayed frame by the platform millisecond clock.
#include <cstdint>
#include <vector>

#include "runtime/tween/animation.h"

namespace rt {

class TweenEngine {
public:
    static TweenEngine& instance();

    // Moves everything by the time since the previous call (once per displayed frame).
    void advance();
    // Schedules an animation from now on.
    void add(AnimationPtr animation);
    void release(const TweenSelection& selection);
    // Kills everything and starts counting from the clock's present time (tests).
    void reset();

private:
    TweenEngine();
    std::vector<AnimationPtr> animations_;
    std::uint32_t last_;
};

inline TweenEngine& tweens() { return TweenEngine::instance(); }

}  // namespace rt
