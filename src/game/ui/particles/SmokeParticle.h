#pragma once
// A smoke puff: one white circle of radius 20 at 15 % opacity, stretched by a
// random factor from 1 to 2 on each axis, turned at random and blurred.
#include "runtime/display/container.h"

namespace hospital::ui::particles {

class SmokeParticle : public rt::Sprite {
public:
    SmokeParticle();
};

}  // namespace hospital::ui::particles
