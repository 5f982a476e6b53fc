#pragma once
// A one-shot animation inside a two-state part (its owner, the parent clip):
// at its last frame it stops and sends the owner to a resting frame, frame 1
// for one-shot animations and smoke puffs, frame 3 for the infusion of a drip.
// A clip standing on its own just stops.
#include "runtime/display/movie_clip.h"

namespace hospital::clips {

class ReturnClip : public rt::MovieClip {
public:
    explicit ReturnClip(int ownerFrame) : ownerFrame_(ownerFrame) {}
    void onConstructed() override;

private:
    void onLastFrame();

    int ownerFrame_;
};

// Returns its owner to frame 1.
class OneShot : public ReturnClip {
public:
    OneShot() : ReturnClip(1) {}
};

// The drip's infusion: the drip rests on frame 3 afterwards.
class Infusion : public ReturnClip {
public:
    Infusion() : ReturnClip(3) {}
};

}  // namespace hospital::clips
