#pragma once
// The timed particle engine's settings (base values with variances; seconds,
// px/s and radians) and, on a particle's own copy, that particle's state.
#include <numbers>

#include "runtime/base/value.h"

namespace hospital::vo {

class ParticleConfig {
public:
    // A particle's state, drawn by init() and advanced by tick().
    struct State {
        double x = 0, y = 0;
        double xSpeed = 0, ySpeed = 0;              // px/s
        double alpha = 0, alphaSpeed = 0;           // per second
        double rotation = 0, rotationSpeed = 0;     // degrees, degrees/s
        double scale = 0, scaleSpeed = 0;           // per second
        double realLife = 0;                        // seconds left
    };

    double speed = 0, speedVars = 0;
    double gspeed = 0.98;  // added to ySpeed per second (y points down)
    double emitX = 0, emitY = 0;
    double emitXVars = 10, emitYVars = 0;
    double startAlpha = 1, startAlphaVars = 0;
    double endAlpha = 0, endAlphaVars = 0;
    double startRotation = 0, startRotationVars = 0;
    double endRotation = 0, endRotationVars = 0;
    double startScale = 1, startScaleVars = 0;
    double endScale = 1, endScaleVars = 0;
    double angle = 0, angleVars = std::numbers::pi;
    double life = 1, lifeVars = 0.3;
    int maxParticles = 20;
    bool isDebug = false;

    State state;

    // Settings from a record of field names; throws std::invalid_argument on
    // a key that is not one of the settings above.
    static ParticleConfig create(const rt::Record& settings);

    // A copy of the settings alone, with a fresh state.
    ParticleConfig clone() const;
    // Draws the start state from the settings.
    void init();
    // Advances the state by ms milliseconds.
    void tick(double ms);
    // A particle with no life left (or born without any) is dead.
    bool isDead() const { return state.realLife <= 0; }
};

}  // namespace hospital::vo
