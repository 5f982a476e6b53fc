#pragma once
// The extinguisher's cloud: a puff of AirItem circles every 100 ms in any
// direction, each growing from about half size and fading out in about 1 s.
// It starts itself when made.
#include "game/effect/ParticleEffect.h"

namespace hospital::effect {

class MieHuoQiWu : public ParticleEffect {
public:
    MieHuoQiWu();
};

}  // namespace hospital::effect
