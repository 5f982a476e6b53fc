/*
 * Advances one particle by elapsed time through life, fade-out and end, writing the results
 * straight to its view.
 */
#include "game/vo/Particle.h"

#include <algorithm>

#include "runtime/display/display_object.h"

namespace hospital::vo {

void Particle::step(int dt) {
    if (over) return;
    if (lived < life) {
        lived += dt;
        scale += scaleRate * dt;
        alpha += alphaRate * dt;
        double t = dt / 1000.0;
        // The position uses the speed from before this step's acceleration, so swapping these
        // lines would change the path.
        view->setPosition(view->x() + xSpeed * t, view->y() + ySpeed * t);
        xSpeed += xAcceleration * t;
        ySpeed += yAcceleration * t;
        view->setScale(scale);
        view->setAlpha(alpha);
        over = crossedBound();
    } else if (fadeLeft > 0) {
        // The fade starts from full opacity, whatever the opacity at the end of life.
        fadeLeft -= dt;
        // With fadeOut 200 and fadeLeft 50 the opacity is 0.25; the clamp stops a long step from
        // making it negative.
        alpha = static_cast<double>(std::max(fadeLeft, 0)) / fadeOut;
        view->setAlpha(alpha);
    } else {
        over = true;
    }
}

bool Particle::crossedBound() const {
    double x = view->x(), y = view->y();
    // The speed's sign matters: a particle that starts outside a bound but flies inwards is kept.
    return (bounds.minX && x < *bounds.minX && xSpeed < 0) || (bounds.maxX && x > *bounds.maxX && xSpeed > 0) ||
           (bounds.minY && y < *bounds.minY && ySpeed < 0) || (bounds.maxY && y > *bounds.maxY && ySpeed > 0);
}

}  // namespace hospital::vo
