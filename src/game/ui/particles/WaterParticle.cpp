/*
 * Draws the drop once, around its origin; nothing here moves it.
 */
#include "game/ui/particles/WaterParticle.h"

namespace hospital::ui::particles {

WaterParticle::WaterParticle() {
    graphics().beginFill(0xFFFFFF, 0.8);
    graphics().drawCircle(0, 0, 5);
    graphics().endFill();
}

}  // namespace hospital::ui::particles
