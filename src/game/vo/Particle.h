#pragma once
// A particle of the pooled engine: a view taken from the pool and what moves
// it. Times are whole milliseconds, speeds px/s, accelerations px/s², rates per ms.
#include <optional>

#include "runtime/base/value.h"

namespace hospital::vo {

class Particle {
public:
    // Bounds in the system's coordinates; an absent one is switched off.
    struct Bounds {
        std::optional<double> minX, minY, maxX, maxY;
    };

    rt::NodePtr view;
    double xSpeed = 0, ySpeed = 0;
    double xAcceleration = 0, yAcceleration = 0;
    int life = 0;
    int lived = 0;
    double scale = 1, scaleRate = 0;
    double alpha = 1, alphaRate = 0;
    int fadeOut = 0;
    int fadeLeft = 0;
    Bounds bounds;
    bool over = false;

    // Moves and fades it through its life, then through its fade-out; it is
    // over after that, or early once it crosses a bound moving outwards.
    void step(int dt);

private:
    bool crossedBound() const;
};

}  // namespace hospital::vo
