// The pooled engine on its own per-frame clock, and the smoke views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>

#include "game/effect/ParticleSystem.h"
#include "game/effect/frame_driver.h"
#include "game/ui/particles/SmokeParticle.h"
#include "game/ui/particles/WaterParticle.h"
#include "runtime/base/trace.h"
#include "runtime/display/shape.h"

namespace {

using hospital::effect::ParticleSystem;

rt::NodePtr makeShape() { return std::make_shared<rt::Shape>(); }

class ParticleSystemTest : public ::testing::Test, public effect_test::FrameDriver {
protected:
    // Empty settings leave the defaults in force, which several tests count on: a pool of 50 views
    // and 10 particles at the start.
    std::shared_ptr<ParticleSystem> add(const rt::Record& settings = {}) {
        return root->addChild(std::make_shared<ParticleSystem>(makeShape, settings));
    }
    // Idle views stay children of the system and are only hidden, so numChildren() gives the pool
    // size and visibility gives the number in use.
    static int visibleChildren(const ParticleSystem& system) {
        return static_cast<int>(std::count_if(system.children().begin(), system.children().end(),
                                              [](const rt::NodePtr& c) { return c->visible(); }));
    }
    // A particle flying in a straight line for `life` ms.
    static rt::Record straight(int life, double angle, double speed = 1000) {
        // Zero variances and no gravity make the path exact: 1000 px a second is 100 px in a 100
        // ms frame. The pool holds 2 because a start count that reaches the pool size is cut down,
        // and one of one would leave nothing to watch. The huge interval keeps regular births from
        // following one another within a test.
        return {{"lifespan", life}, {"lifespanVariance", 0}, {"emitterVariance", rt::Point{0, 0}},
                {"emitAngle", angle}, {"emitAngleVariance", 0}, {"speed", speed}, {"gravity", rt::Point{0, 0}},
                {"startParticles", 1}, {"maxParticles", 2}, {"createInterval", 100000}, {"createVars", 0}};
    }
};

TEST_F(ParticleSystemTest, ThePoolIsMadeOnceAndReused) {
    auto system = add();
    ASSERT_EQ(system->numChildren(), 50);
    EXPECT_EQ(visibleChildren(*system), 0);
    // Remembers the views by address, so that the check after the run can tell a reused view from
    // a newly made one.
    std::set<const rt::DisplayObject*> pool;
    for (const auto& view : system->children()) {
        EXPECT_TRUE(view->cacheAsBitmap());
        pool.insert(view.get());
    }
    system->start();
    for (int i = 0; i < 600; ++i) {  // 25 s: lives of about 5 s come and go
        frame(41);
        ASSERT_LE(system->particles().size(), 50u);
    }
    EXPECT_EQ(system->numChildren(), 50);
    for (const auto& p : system->particles()) EXPECT_EQ(pool.count(p.view.get()), 1u);
    EXPECT_EQ(visibleChildren(*system), static_cast<int>(system->particles().size()));
}

TEST_F(ParticleSystemTest, DefaultsStartWithTenThenOneEveryHundredOrSoMs) {
    auto system = add();
    system->start();
    EXPECT_TRUE(system->isStarting());
    EXPECT_EQ(system->particles().size(), 10u);
    int frames = 0;
    // The cap of 1000 frames ends the loop if births stall; 5000 ms then fails the upper limit
    // below.
    while (system->particles().size() < 50u && frames < 1000) {
        frame(5);
        ++frames;
    }
    // 40 more births at 75 to 125 ms apart (the first on the first frame).
    EXPECT_GE(frames * 5, 39 * 75);
    EXPECT_LE(frames * 5, 39 * 125 + 5);
    // Another 500 ms has time for about five births, which a full pool must hold back.
    for (int i = 0; i < 100; ++i) frame(5);
    EXPECT_EQ(system->particles().size(), 50u);
}

TEST_F(ParticleSystemTest, StartParticlesAreHeldBelowThePoolSize) {
    struct Case {
        int start, max, kept;
    };
    // Equal already counts as too many: 50 of 50 is cut to 30, while 49 of 50 passes unchanged. A
    // pool of one keeps none.
    const Case cases[] = {{60, 50, 30}, {50, 50, 30}, {49, 50, 49}, {3, 1, 0}};
    for (const auto& c : cases) {
        ParticleSystem system(makeShape, {{"startParticles", c.start}, {"maxParticles", c.max}});
        EXPECT_EQ(system.startParticles(), c.kept) << c.start << " of " << c.max;
        // This system has no parent and gets no frame, so start() alone has to bring out the start
        // particles.
        system.start();
        EXPECT_EQ(system.particles().size(), static_cast<std::size_t>(c.kept));
    }
}

TEST_F(ParticleSystemTest, SettingsMergeOverTheDefaults) {
    rt::TraceCapture trace;
    // Only x is given, so y must come from the default emitter rather than being lost with the
    // replaced record.
    auto partial = rt::Record::make({{"x", -72}});
    ParticleSystem system(makeShape, {{"emitter", partial}, {"gravity", rt::Point{0, -50}}, {"lifespan", 1000},
                                      {"colour", "grey"}, {"endSize", 3}});
    const auto& s = system.settings();
    EXPECT_EQ(s.get("emitter").asPoint(), (rt::Point{-72, 0}));  // field by field
    EXPECT_EQ(s.get("gravity").asPoint(), (rt::Point{0, -50}));
    EXPECT_EQ(s.get("emitterVariance").asPoint(), (rt::Point{10, 2}));
    EXPECT_EQ(s.number("lifespan"), 1000);
    EXPECT_EQ(s.number("endSize"), 3);  // known though unused: no warning
    EXPECT_EQ(s.string("colour"), "grey");
    // An unknown key is kept in the settings all the same; it just costs one warning.
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(trace.lines()[0], "WARNING:无法识别的参数 [ colour ]");
}

TEST_F(ParticleSystemTest, ParticlesStartWithinTheEmitterVariance) {
    auto system = add({{"emitter", rt::Point{-72, -158}}, {"emitterVariance", rt::Point{100, 10}},
                       {"startParticles", 40}});
    system->start();
    for (const auto& p : system->particles()) {
        // The variance is the full width of the spread, centred on the emitter: -72 with 100 gives
        // -72 ± 50, and -158 with 10 gives -158 ± 5.
        EXPECT_GE(p.view->x(), -122);
        EXPECT_LE(p.view->x(), -22);
        EXPECT_GE(p.view->y(), -163);
        EXPECT_LE(p.view->y(), -153);
        EXPECT_DOUBLE_EQ(p.view->alpha(), 0.8);
        // Up is negative y. At 15 degrees off the vertical, 100 px a second still leaves about
        // 96.6 upwards, so ySpeed is at most -96.6; the 1e-9 allows for rounding.
        EXPECT_LE(p.ySpeed, -100 * std::cos(15 * std::numbers::pi / 180) + 1e-9);  // up, within 15 degrees
    }
}

TEST_F(ParticleSystemTest, FadeOutStartsFromFullOpacity) {
    auto settings = straight(1000, 0, 0);
    settings.set("startAlpha", 1);
    settings.set("endAlpha", 0.2);
    settings.set("fadeOut", 500);
    auto system = add(settings);
    system->start();
    // The test keeps the view itself, because the particle leaves the list once it is over while
    // its view stays in the pool.
    auto view = system->particles()[0].view;
    frames(10, 100);
    EXPECT_NEAR(view->alpha(), 0.2, 1e-9);  // the end of its life
    frame(100);
    // The alpha jumps up from 0.2, since the fade runs from 1 and not from where the life ended:
    // 400 / 500 is 0.8.
    EXPECT_NEAR(view->alpha(), 0.8, 1e-9);  // 400 of 500 ms of fade left
    frames(4, 100);
    EXPECT_NEAR(view->alpha(), 0, 1e-9);
    EXPECT_TRUE(view->visible());
    frame(100);
    EXPECT_FALSE(view->visible());  // over, back in the pool
}

// Being beyond a bound is not enough; the direction decides. With maxX 50, a particle from 0
// flying right ends at 100 and is over, while one from 200 flying left also ends at 100 but is on
// its way in and lives on.
TEST_F(ParticleSystemTest, ABoundEndsAParticleOnlyWhenCrossedOutwards) {
    struct Case {
        const char* bound;
        double value;
        rt::Point from;
        double angle;  // degrees
        bool over;
    };
    // Each particle flies 100 px in the frame and ends beyond its bound.
    const Case cases[] = {
        {"maxX", 50, {0, 0}, 0, true},     {"maxX", 50, {200, 0}, 180, false},
        {"minX", -50, {0, 0}, 180, true},  {"minX", -50, {-200, 0}, 0, false},
        {"minY", -50, {0, 0}, -90, true},  {"minY", -50, {0, -200}, 90, false},
        {"maxY", 50, {0, 0}, 90, true},    {"maxY", 50, {0, 200}, -90, false},
    };
    for (const auto& c : cases) {
        // Angles turn clockwise on the screen because y grows downwards: -90 flies up towards minY
        // and 90 down towards maxY.
        auto settings = straight(1000, c.angle);
        settings.set(c.bound, c.value);
        settings.set("emitter", c.from);
        auto system = add(settings);
        system->start();
        auto view = system->particles()[0].view;
        frame(100);
        // Life is 1000 ms and only 100 have passed, so a hidden view can only mean that the bound
        // ended the particle.
        EXPECT_EQ(!view->visible(), c.over) << c.bound << " " << c.value << " at " << c.angle;
    }
}

TEST_F(ParticleSystemTest, EmptyTextSwitchesABoundOff) {
    auto settings = straight(1000, 0);
    settings.set("maxX", "");
    auto system = add(settings);
    system->start();
    auto view = system->particles()[0].view;
    // Half of the 1000 ms life, so age cannot end the particle in this time.
    frames(5, 100);
    EXPECT_TRUE(view->visible());
    EXPECT_NEAR(view->x(), 500, 1e-9);
}

TEST_F(ParticleSystemTest, PausingStopsBirthsButNotFlight) {
    auto system = add({{"lifespan", 300}, {"lifespanVariance", 0}});
    system->start();
    auto view = system->particles()[0].view;
    system->pause(true);
    double y = view->y();
    frame(100);
    EXPECT_LT(view->y(), y);  // flies on
    EXPECT_EQ(system->particles().size(), 10u);
    // In all 400 ms have passed against a life of 300.
    frames(3, 100);
    EXPECT_TRUE(system->particles().empty());  // all lived out, none born
    // A paused system that runs empty is not finished: it stays on its parent, ready to go on.
    EXPECT_EQ(system->parent(), root.get());
    system->pause(false);
    // A single 10 ms frame brings back the whole start number, not one birth per interval.
    frame(10);
    EXPECT_EQ(system->particles().size(), 10u);  // topped up at once
}

TEST_F(ParticleSystemTest, RunsWhileTheFrameClockIsPaused) {
    auto system = add();
    system->start();
    auto view = system->particles()[0].view;
    double y = view->y();
    // The system does not listen to this ticker, so the pause must not hold it, unlike a
    // ParticleEffect, which stands still.
    hospital::core::Ticker::getInstance().setPaused(true);
    frame(100);
    hospital::core::Ticker::getInstance().setPaused(false);
    EXPECT_LT(view->y(), y);
}

TEST_F(ParticleSystemTest, AZeroLifeParticleIsOverAtOnce) {
    auto settings = straight(0, 0);
    // An end alpha different from the start makes any fading visible, so a rate of zero shows that
    // the division by a zero life was avoided.
    settings.set("endAlpha", 0);
    auto system = add(settings);
    system->start();
    // This refers into the live list, so it is read before the frames below empty that list.
    const auto& p = system->particles()[0];
    EXPECT_DOUBLE_EQ(p.alphaRate, 0);
    EXPECT_DOUBLE_EQ(p.scaleRate, 0);
    frames(3, 10);
    EXPECT_TRUE(system->particles().empty());  // each is over on its first step
    EXPECT_EQ(system->numChildren(), 2);
    for (const auto& view : system->children()) EXPECT_DOUBLE_EQ(view->alpha(), 0.8);  // never faded
}

TEST_F(ParticleSystemTest, ASoftStopFinishesAfterTheLastParticle) {
    auto system = add({{"lifespan", 300}, {"lifespanVariance", 0}});
    system->start();
    system->stop();
    frame(100);
    EXPECT_EQ(system->particles().size(), 10u);
    frames(3, 100);
    EXPECT_TRUE(system->isFinished());
    EXPECT_EQ(system->parent(), nullptr);
    // Finishing also lets go of the pooled views, which is why a later start() has nothing to
    // bring out.
    EXPECT_EQ(system->numChildren(), 0);
    system->start();  // a finished system stays finished
    EXPECT_TRUE(system->particles().empty());
}

TEST_F(ParticleSystemTest, StartLiftsASoftStop) {
    auto system = add({{"lifespan", 300}, {"lifespanVariance", 0}});
    system->start();
    system->stop();
    frame(100);
    system->start();
    // The first ten die after 300 ms; had the stop still held, the system would have finished
    // then, well within this second.
    frames(10, 100);
    EXPECT_FALSE(system->isFinished());  // the first particles lived out long ago
    EXPECT_FALSE(system->particles().empty());
}

TEST_F(ParticleSystemTest, AHardStopFinishesAtOnce) {
    auto system = add();
    system->start();
    system->stop(true);
    EXPECT_TRUE(system->isFinished());
    EXPECT_EQ(system->parent(), nullptr);
    EXPECT_EQ(system->numChildren(), 0);
    // A frame after the end must not bring anything back.
    frame(100);
    EXPECT_TRUE(system->particles().empty());
}

TEST_F(ParticleSystemTest, DurationZeroKeepsOnlyTheStartParticles) {
    auto system = add({{"lifespan", 200}, {"lifespanVariance", 0}});
    // Zero is a real duration and not the endless default: births by interval never come, yet the
    // ten start particles are kept up.
    system->start(0);
    // The upper limit alone would pass on an empty system, so the peak is recorded as well.
    std::size_t most = 0;
    for (int i = 0; i < 50; ++i) {  // lives come and go; the dead are replaced on the next frame
        frame(50);
        ASSERT_LE(system->particles().size(), 10u);
        most = std::max(most, system->particles().size());
    }
    EXPECT_EQ(most, 10u);
}

TEST_F(ParticleSystemTest, ATimedRunStopsAfterItsDuration) {
    auto system = add({{"lifespan", 200}, {"lifespanVariance", 0}});
    system->start(1000);
    frames(20, 50);
    // At 1000 ms births have just ended and the last particles still live; 500 ms more outlasts
    // their 200 ms.
    EXPECT_FALSE(system->isFinished());
    frames(10, 50);
    EXPECT_TRUE(system->isFinished());
}

TEST(ParticleViews, SmokeAndWaterAreWhiteCircles) {
    hospital::ui::particles::SmokeParticle smoke;
    ASSERT_EQ(smoke.numChildren(), 1);
    auto puff = smoke.getChildAt(0);
    EXPECT_GE(puff->scaleX(), 1);
    EXPECT_LT(puff->scaleX(), 2);
    EXPECT_GE(puff->scaleY(), 1);
    EXPECT_LT(puff->scaleY(), 2);
    ASSERT_EQ(puff->filters().size(), 1u);
    EXPECT_EQ(puff->filters()[0], (rt::BlurFilter{8, 8, 3}));
    auto bounds = puff->content()->bounds();
    // The content's bounds are its own, before scale and blur, so the width is exactly 40 although
    // the puff is scaled at random.
    EXPECT_DOUBLE_EQ(bounds.width, 40);

    hospital::ui::particles::WaterParticle drop;
    EXPECT_DOUBLE_EQ(drop.content()->bounds().width, 10);
}

}  // namespace
