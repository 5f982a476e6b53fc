/*
 * Builds the puff as a child shape with random stretch and turn, leaving the sprite's own scale
 * and rotation free for its user.
 */
#include "game/ui/particles/SmokeParticle.h"

#include <memory>

#include "runtime/base/random.h"

namespace hospital::ui::particles {

SmokeParticle::SmokeParticle() {
    auto puff = std::make_shared<rt::Shape>();
    puff->graphics().beginFill(0xFFFFFF, 0.15);
    puff->graphics().drawCircle(0, 0, 20);
    puff->graphics().endFill();
    // Separate draws make an ellipse: 1.5 and 1.2 give half-axes of 30 and 24.
    puff->setScaleX(1 + rt::random::next());
    puff->setScaleY(1 + rt::random::next());
    puff->setRotation(360 * rt::random::next());
    puff->setFilters({rt::BlurFilter{8, 8, 3}});
    addChild(puff);
}

}  // namespace hospital::ui::particles
