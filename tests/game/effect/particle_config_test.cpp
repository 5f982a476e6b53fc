// The timed engine's settings record and a particle's start state and step.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "game/vo/ParticleConfig.h"
#include "runtime/base/random.h"
#include "runtime/base/trace.h"

namespace {

using hospital::vo::ParticleConfig;

// The settings of a particle and the state drawn from them are checked without any display.
// create() or plain assignment fills the settings, init() draws a start state within the
// variances, and tick() advances that state by milliseconds until isDead(). Settings and state
// share one object, and clone() carries over only the settings, so a clone needs its own init().
// Most tests set variances to 0 to get exact results; the others fix the random seed or check only
// what holds for any draw.
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

TEST(ParticleConfig, CreateTakesOnlyItsOwnFields) {
    auto config = ParticleConfig::create({{"angle", -std::numbers::pi}, {"gspeed", -2}, {"maxParticles", 7},
                                          {"isDebug", true}, {"life", 3}});
    EXPECT_DOUBLE_EQ(config.angle, -std::numbers::pi);
    EXPECT_DOUBLE_EQ(config.gspeed, -2);
    EXPECT_EQ(config.maxParticles, 7);
    EXPECT_TRUE(config.isDebug);
    EXPECT_DOUBLE_EQ(config.life, 3);
    EXPECT_DOUBLE_EQ(config.lifeVars, 0.3);  // the rest as made
    EXPECT_DOUBLE_EQ(config.emitXVars, 10);

    // speed is a known field, so it is gravity that makes the call throw: an unknown name isn't
    // ignored.
    EXPECT_THROW(ParticleConfig::create({{"speed", 1}, {"gravity", 2}}), std::invalid_argument);
}

TEST(ParticleConfig, CloneCopiesTheSettingsWithAFreshState) {
    ParticleConfig config;
    config.speed = 50;
    config.init();
    auto copy = config.clone();
    EXPECT_DOUBLE_EQ(copy.speed, 50);
    EXPECT_DOUBLE_EQ(copy.state.realLife, 0);
    EXPECT_DOUBLE_EQ(copy.state.xSpeed, 0);
}

// A variance is the full width of the range, half to each side: speed 50 with 10 gives 45 to 55,
// and life 3 with the default 0.3 gives 2.85 to 3.15.
TEST(ParticleConfig, StartStateStaysWithinTheVariances) {
    rt::random::seed(3);
    ParticleConfig config;
    config.speed = 50;
    config.speedVars = 10;
    config.angle = -std::numbers::pi;
    config.angleVars = std::numbers::pi / 2;
    config.emitX = 100;
    config.emitXVars = 40;
    config.emitYVars = 40;
    config.life = 3;
    for (int i = 0; i < 200; ++i) {
        auto p = config.clone();
        p.init();
        const auto& s = p.state;
        double speed = std::hypot(s.xSpeed, s.ySpeed);
        EXPECT_GE(speed, 45 - 1e-9);
        EXPECT_LE(speed, 55 + 1e-9);
        double a = std::atan2(s.ySpeed, s.xSpeed);  // -pi +- pi/4 points left
        // Within pi/4 of straight left the cosine is at most -0.707. Comparing cosines avoids the
        // jump of atan2 from pi to -pi, which lies in the middle of this range.
        EXPECT_LE(std::cos(a), -std::cos(std::numbers::pi / 4) + 1e-9);
        EXPECT_GE(s.realLife, 2.85 - 1e-9);
        EXPECT_LE(s.realLife, 3.15 + 1e-9);
        // On the particle's own ray, at most half the variance out, so left of the emitter here.
        EXPECT_LE(s.x, 100 + 1e-9);
        EXPECT_GE(s.x, 100 - 20 - 1e-9);
        // At most 20 pixels out along a ray up to 45 degrees off the axis, so y stays within about
        // 14.14.
        EXPECT_LE(std::abs(s.y), 20 * std::sin(std::numbers::pi / 4) + 1e-9);
        // Opacity runs from 1 to 0 over the life.
        EXPECT_DOUBLE_EQ(s.alpha, 1);
        // The change over the whole life, 0 - 1, divided by the life drawn for this particle and
        // not by the configured 3.
        EXPECT_NEAR(s.alphaSpeed, -1 / s.realLife, 1e-12);
    }
}

TEST(ParticleConfig, WithoutSpinItFacesItsDirectionOfFlight) {
    ParticleConfig config;
    config.speed = 50;
    config.angle = 0.3;
    config.angleVars = 0;
    config.gspeed = 200;  // a strong fall, so the heading keeps changing
    // Longer than the 2 seconds stepped below, so the particle is alive throughout.
    config.life = 5;
    config.lifeVars = 0;
    config.init();
    EXPECT_NEAR(config.state.rotation, 0.3 * kDegreesPerRadian, 1e-9);  // born facing its launch
    for (int i = 0; i < 20; ++i) {
        config.tick(100);
        const auto& s = config.state;
        EXPECT_NEAR(s.rotation, std::atan2(s.ySpeed, s.xSpeed) * kDegreesPerRadian, 1e-9) << "step " << i;
    }
    // After 2 s the fall adds 400 to a vertical speed of about 15, while the horizontal one stays
    // near 48, so it points about 83 degrees down.
    EXPECT_GT(config.state.rotation, 60);  // turned well down by the fall
}

TEST(ParticleConfig, ASpinOfItsOwnIsKept) {
    ParticleConfig config;
    config.speed = 50;
    config.angleVars = 0;
    // An end rotation gives the particle a spin, 90 degrees over 1 second, and rotation then
    // follows that rate instead of the heading: 45 after half a second.
    config.endRotation = 90;
    config.life = 1;
    config.lifeVars = 0;
    config.init();
    EXPECT_DOUBLE_EQ(config.state.rotationSpeed, 90);
    config.tick(500);
    EXPECT_NEAR(config.state.rotation, 45, 1e-9);
}

TEST(ParticleConfig, StepMovesThenAccelerates) {
    ParticleConfig config;
    config.speed = 0;
    config.angleVars = 0;
    config.emitXVars = 0;
    config.gspeed = 0.98;
    config.life = 10;
    config.lifeVars = 0;
    config.init();
    config.tick(1000);
    EXPECT_DOUBLE_EQ(config.state.y, 0);  // the speed grows after the move
    EXPECT_DOUBLE_EQ(config.state.ySpeed, 0.98);
    config.tick(1000);
    EXPECT_DOUBLE_EQ(config.state.y, 0.98);  // barely visible
    // Life is counted in seconds and tick() takes milliseconds, so two steps of 1000 take 10 down
    // to 8.
    EXPECT_DOUBLE_EQ(config.state.realLife, 8);
}

TEST(ParticleConfig, DiesOnceItsLifeIsSpent) {
    ParticleConfig config;
    config.life = 0.25;
    config.lifeVars = 0;
    config.init();
    config.tick(200);
    EXPECT_FALSE(config.isDead());
    // 0.05 s was left after the first step, so this one takes the life below zero.
    config.tick(100);
    EXPECT_TRUE(config.isDead());
}

TEST(ParticleConfig, ALifeOfZeroIsDeadAtOnceWithoutDividingByZero) {
    ParticleConfig config;
    config.life = 0;
    config.lifeVars = 0;
    // Gives the scale a distance to cover, so its rate would be 2 divided by 0 without a special
    // case for zero life.
    config.endScale = 3;
    config.init();
    EXPECT_TRUE(config.isDead());
    EXPECT_DOUBLE_EQ(config.state.alphaSpeed, 0);
    EXPECT_DOUBLE_EQ(config.state.scaleSpeed, 0);
    EXPECT_DOUBLE_EQ(config.state.rotationSpeed, 0);
    config.tick(40);  // a dead particle stays as it is
    EXPECT_TRUE(std::isfinite(config.state.alpha));
    EXPECT_DOUBLE_EQ(config.state.scale, 1);
}

TEST(ParticleConfig, DebugTracesTheEmitterAndAngleDraws) {
    rt::TraceCapture trace;
    ParticleConfig config;
    config.init();
    EXPECT_TRUE(trace.lines().empty());
    config.isDebug = true;
    config.init();
    ASSERT_EQ(trace.lines().size(), 2u);
    // rfind() from position 0 tests whether the line starts with this text. The number after it is
    // random and left unchecked.
    EXPECT_EQ(trace.lines()[0].rfind("[vo::ParticleConfig] emitY ", 0), 0u) << trace.lines()[0];
    EXPECT_EQ(trace.lines()[1].rfind("[vo::ParticleConfig] angle ", 0), 0u) << trace.lines()[1];
}

}  // namespace
