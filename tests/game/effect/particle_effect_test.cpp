// The timed engine on the frame clock, and the extinguisher's cloud spray.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "game/effect/MieHuoQiWu.h"
#include "game/effect/ParticleEffect.h"
#include "game/effect/frame_driver.h"
#include "game/ui/particleViews/AirItem.h"
#include "runtime/base/trace.h"
#include "runtime/display/shape.h"

namespace {

using hospital::effect::MieHuoQiWu;
using hospital::effect::ParticleEffect;
using hospital::vo::ParticleConfig;

rt::NodePtr makeShape() { return std::make_shared<rt::Shape>(); }

ParticleConfig lifeOf(double life, double lifeVars = 0) {
    ParticleConfig config;
    config.life = life;
    config.lifeVars = lifeVars;
    return config;
}

// The extinguisher's spray: clouds drifting left and slowly upwards.
ParticleConfig sprayConfig() {
    ParticleConfig config;
    config.angle = -std::numbers::pi;
    config.angleVars = std::numbers::pi / 2;
    config.gspeed = -2;
    config.speed = 50;
    config.life = 3;
    return config;
}

// Each particle of this effect is itself a MieHuoQiWu, an effect with its own puffs, so these
// tests cover one engine nested in another. Ten clouds over a 3 s life give one birth every 300
// ms.
std::shared_ptr<ParticleEffect> makeSpray() {
    return std::make_shared<ParticleEffect>(
        std::vector<ParticleEffect::ViewFactory>{[] { return std::make_shared<MieHuoQiWu>(); }}, sprayConfig(), 10);
}

class ParticleEffectTest : public ::testing::Test, public effect_test::FrameDriver {
protected:
    // Hangs the effect under root before a test starts it, so that parent() can later tell whether
    // the effect has taken itself off.
    std::shared_ptr<ParticleEffect> add(std::shared_ptr<ParticleEffect> effect) {
        root->addChild(effect);
        return effect;
    }
    std::shared_ptr<ParticleEffect> add(ParticleConfig config, int count) {
        return add(std::make_shared<ParticleEffect>(std::vector<ParticleEffect::ViewFactory>{makeShape}, config, count));
    }
};

TEST_F(ParticleEffectTest, BirthIntervalFollowsLifeAndCount) {
    struct Case {
        double life;
        int count;
        int interval;
    };
    // The interval is the life in ms divided by the count, cut to a whole number: 1000 / 3 gives
    // 333. A count of zero or below cannot divide the life and gives 20 ms instead.
    const Case cases[] = {{3, 10, 300}, {1, 10, 100}, {1, 3, 333}, {3, 0, 20}, {3, -1, 20}};
    for (const auto& c : cases) {
        auto effect = std::make_shared<ParticleEffect>(std::vector<ParticleEffect::ViewFactory>{makeShape},
                                                       lifeOf(c.life), c.count);
        EXPECT_EQ(effect->createInterval(), c.interval) << c.life << " s, count " << c.count;
    }
}

TEST_F(ParticleEffectTest, CountTenOverThreeSecondsBearsEveryThreeHundredMs) {
    auto effect = add(lifeOf(3, 0), 10);
    effect->start();
    frame(100);
    EXPECT_EQ(effect->particles().size(), 1u);  // the first birth on the first tick
    // The first birth came one frame before this loop, so alive[i] is the count (i + 1) * 100 ms
    // after that birth.
    std::vector<std::size_t> alive;
    for (int i = 0; i < 35; ++i) {
        frame(100);
        alive.push_back(effect->particles().size());
    }
    // Births at 0, 300, 600 ... ms; a particle lives 3 s, so ten stand at most.
    EXPECT_EQ(alive[1], 1u);  // 300 ms: not yet
    // Index 2 is 300 ms after the first birth, just when the second is due.
    EXPECT_EQ(alive[2], 2u);
    // Index 26 is 2700 ms after the first birth: nine intervals of 300 ms, so ten births and no
    // death yet.
    EXPECT_EQ(alive[26], 10u);
    EXPECT_LE(*std::max_element(alive.begin(), alive.end()), 10u);
    EXPECT_EQ(effect->numChildren(), static_cast<int>(effect->particles().size()));
}

TEST_F(ParticleEffectTest, CountZeroBearsOnEveryTickWithoutLimit) {
    // A life of 100 s outlasts the test's 3.1 s, so nothing dies and the count equals the number
    // of births.
    auto effect = add(lifeOf(100), 0);
    effect->start();
    frames(5, 20);
    EXPECT_EQ(effect->particles().size(), 5u);
    frames(5, 200);  // one birth a tick at most, however long the tick
    EXPECT_EQ(effect->particles().size(), 10u);
    frames(100, 20);
    EXPECT_EQ(effect->particles().size(), 110u);
}

TEST_F(ParticleEffectTest, FirstParticleIsBornOnTheFirstTickAndMovesOnTheNext) {
    auto config = lifeOf(5);
    // With the angle and emitter variances at zero the path is exact: 100 px a second for 40 ms is
    // 4 px.
    config.speed = 100;
    config.angleVars = 0;
    config.emitXVars = 0;
    auto effect = add(config, 10);
    effect->start();
    EXPECT_EQ(effect->numChildren(), 0);
    frame(40);
    ASSERT_EQ(effect->numChildren(), 1);
    auto view = effect->getChildAt(0);
    EXPECT_DOUBLE_EQ(view->x(), 0);  // shows its start state
    EXPECT_TRUE(view->cacheAsBitmap());
    frame(40);
    EXPECT_DOUBLE_EQ(view->x(), 4);
}

TEST_F(ParticleEffectTest, StartIsIgnoredOnceStartedAndTimedEmissionEnds) {
    rt::TraceCapture trace;
    auto effect = add(lifeOf(0.1), 10);  // a birth every 10 ms
    effect->start(100);
    // If this call took effect, births would go on without limit and the effect would never leave
    // its parent below.
    effect->start();  // not without end after all
    frames(5, 20);
    EXPECT_GT(effect->particles().size(), 0u);
    // Emission ends 100 ms after the start and a particle lives 100 ms, so 400 ms more is ample
    // for the last one to die.
    frames(20, 20);
    EXPECT_EQ(effect->parent(), nullptr);  // finished and gone
    EXPECT_FALSE(effect->isTicking());
    EXPECT_TRUE(trace.contains("[effect::ParticleEffect] removed"));
}

TEST_F(ParticleEffectTest, SoftStopLetsTheLiveParticlesFinish) {
    rt::TraceCapture trace;
    auto effect = add(lifeOf(1), 10);
    effect->start();
    frames(5, 100);
    auto alive = effect->particles().size();
    ASSERT_GT(alive, 0u);
    effect->stop();
    frame(100);
    EXPECT_EQ(effect->particles().size(), alive);  // no new births, none dead yet
    EXPECT_EQ(effect->parent(), root.get());
    // With the 600 ms already run, the last particle is well past its 1 s life, and the effect
    // leaves only once none are alive.
    frames(12, 100);
    EXPECT_EQ(effect->parent(), nullptr);
    EXPECT_FALSE(effect->isTicking());
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"[effect::ParticleEffect] removed"});
}

TEST_F(ParticleEffectTest, StandsStillWhileTheFrameClockIsPaused) {
    auto effect = add(lifeOf(5), 10);
    effect->start();
    frame(40);
    hospital::core::Ticker::getInstance().setPaused(true);
    // These 2 s would hold about four births at one every 500 ms if the effect still ran.
    frames(50, 40);
    EXPECT_EQ(effect->particles().size(), 1u);
    // The ticker is a shared instance, so a pause left on would reach the tests that follow.
    hospital::core::Ticker::getInstance().setPaused(false);
}

TEST_F(ParticleEffectTest, AZeroLifeParticleDiesAtOnce) {
    auto effect = add(lifeOf(0), 10);
    effect->start();
    frames(10, 40);
    EXPECT_LE(effect->particles().size(), 1u);  // each dies on the tick after its birth
    // An alpha worked out as a share of the life would divide by zero here and come out as NaN or
    // infinite.
    for (const auto& p : effect->particles()) EXPECT_TRUE(std::isfinite(p.view()->alpha()));
}

TEST_F(ParticleEffectTest, CloudStartsItselfAndPuffsAirItems) {
    auto cloud = std::make_shared<MieHuoQiWu>();
    root->addChild(cloud);
    // Nobody called start(): joining the tree is enough to set a cloud going, unlike a plain
    // effect.
    EXPECT_TRUE(cloud->isTicking());
    EXPECT_EQ(cloud->createInterval(), 100);
    frames(10, 100);
    ASSERT_GT(cloud->numChildren(), 5);
    for (const auto& puff : cloud->children())
        EXPECT_NE(rt::nodeAs<hospital::ui::particleViews::AirItem>(puff), nullptr);
}

TEST_F(ParticleEffectTest, ACloudStopsWithTheSprayParticleItIs) {
    auto spray = add(makeSpray());
    spray->start();
    frame(40);
    ASSERT_EQ(spray->particles().size(), 1u);
    // This pointer keeps the cloud alive after the spray drops it, so its state can still be read.
    auto cloud = rt::nodeAs<MieHuoQiWu>(spray->particles()[0].view());
    ASSERT_NE(cloud, nullptr);
    frames(100, 40);  // 4 s: longer than any spray particle lives
    EXPECT_EQ(cloud->parent(), nullptr);
    EXPECT_FALSE(cloud->isTicking());
}

TEST_F(ParticleEffectTest, HardStopFreezesTheNestedCloudsToo) {
    auto spray = add(makeSpray());
    spray->start();
    frames(30, 40);
    ASSERT_GE(spray->particles().size(), 3u);
    // A hard stop has to reach down into the views, since each cloud runs on its own tick and
    // would otherwise go on puffing.
    spray->stop(true);
    EXPECT_FALSE(spray->isTicking());

    std::vector<std::shared_ptr<MieHuoQiWu>> clouds;
    std::vector<int> puffs;
    for (const auto& p : spray->particles()) {
        auto cloud = rt::nodeAs<MieHuoQiWu>(p.view());
        ASSERT_NE(cloud, nullptr);
        EXPECT_FALSE(cloud->isTicking());
        clouds.push_back(cloud);
        puffs.push_back(cloud->numChildren());
    }
    // Counts alone would miss puffs that still move, so one puff's position is compared as well.
    double firstPuffX = clouds[0]->getChildAt(0)->x();
    frames(50, 40);
    for (std::size_t i = 0; i < clouds.size(); ++i) EXPECT_EQ(clouds[i]->numChildren(), puffs[i]);
    EXPECT_DOUBLE_EQ(clouds[0]->getChildAt(0)->x(), firstPuffX);
    EXPECT_EQ(spray->parent(), root.get());  // frozen in place, not removed
}

TEST_F(ParticleEffectTest, SprayDriftsLeft) {
    auto spray = add(makeSpray());
    spray->start();
    // A particle born on the first frame then has 59 frames of flight: 2.36 s at 50 px a second is
    // 118 px of path, so -50 leaves room for a direction off straight left.
    frames(60, 40);
    ASSERT_FALSE(spray->particles().empty());
    EXPECT_LT(spray->particles().front().view()->x(), -50);
}

TEST_F(ParticleEffectTest, TakesNoPointerInput) {
    auto effect = add(lifeOf(1), 10);
    EXPECT_FALSE(effect->mouseEnabled());
    EXPECT_FALSE(effect->mouseChildren());
}

}  // namespace
