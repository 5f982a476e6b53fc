// effect_bench: the frame cost (engine step and drawing) of the busiest
// particle scene the game allows: eight extinguisher sprays in full bloom (ten
// clouds of about ten puffs each) and a flask stand's 50 blurred smoke puffs,
// about 600 live particle views on a 1920 x 1080 stage (a
// spray at 24 fps keeps about 80 views alive).
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <memory>
#include <numbers>
#include <vector>

#include "game/core/Ticker.h"
#include "game/effect/MieHuoQiWu.h"
#include "game/effect/ParticleEffect.h"
#include "game/effect/ParticleSystem.h"
#include "game/ui/particles/SmokeParticle.h"
#include "runtime/base/clock.h"
#include "runtime/display/stage.h"
#include "runtime/render/renderer.h"

namespace {

using hospital::effect::MieHuoQiWu;
using hospital::effect::ParticleEffect;
using hospital::effect::ParticleSystem;

constexpr int kWidth = 1920, kHeight = 1080, kSprays = 8;
constexpr std::uint32_t kFrameMs = 1000 / 24;

std::shared_ptr<ParticleEffect> makeSpray() {
    hospital::vo::ParticleConfig config;
    config.angle = -std::numbers::pi;
    config.angleVars = std::numbers::pi / 2;
    config.gspeed = -2;
    config.speed = 50;
    config.life = 3;
    return std::make_shared<ParticleEffect>(
        std::vector<ParticleEffect::ViewFactory>{[] { return std::make_shared<MieHuoQiWu>(); }}, config, 10);
}

class Scene {
public:
    Scene() {
        hospital::core::Ticker::getInstance().init(*stage_);
        for (int i = 0; i < kSprays; ++i) {
            auto spray = stage_->addChild(makeSpray());
            spray->setPosition(300 + 220 * i, 200 + 100 * i);
            spray->start();
            sprays_.push_back(spray);
        }
        smoke_ = stage_->addChild(std::make_shared<ParticleSystem>(
            [] { return std::make_shared<hospital::ui::particles::SmokeParticle>(); },
            rt::Record{{"gravity", rt::Point{0, -50}}, {"emitter", rt::Point{-72, -158}},
                       {"emitterVariance", rt::Point{100, 10}}, {"lifespan", 1000}}));
        smoke_->setPosition(1500, 900);
        smoke_->start();
        // Until every spray holds its ten clouds and every cloud its puffs.
        for (int i = 0; i < 24 * 5; ++i) step();
    }
    ~Scene() { cairo_surface_destroy(target_); }

    void step() {
        clock_.advance(kFrameMs);
        stage_->advanceFrame();
    }
    void draw() { renderer_.render(*stage_, target_); }
    // Clouds, their puffs and smoke puffs alive.
    std::size_t views() const {
        std::size_t n = smoke_->particles().size();
        for (const auto& spray : sprays_) {
            n += spray->particles().size();
            for (const auto& cloud : spray->particles()) n += rt::nodeAs<MieHuoQiWu>(cloud.view())->particles().size();
        }
        return n;
    }

private:
    rt::clock::VirtualClock clock_{1000};
    std::shared_ptr<rt::Stage> stage_ = std::make_shared<rt::Stage>(kWidth, kHeight);
    std::vector<std::shared_ptr<ParticleEffect>> sprays_;
    std::shared_ptr<ParticleSystem> smoke_;
    rt::CairoRenderer renderer_;
    cairo_surface_t* target_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
};

void BM_ParticleFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.step();
        scene.draw();
    }
    state.counters["live_views"] = static_cast<double>(scene.views());
}
BENCHMARK(BM_ParticleFrame)->Unit(benchmark::kMillisecond);

void BM_ParticleStepOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.step();
    state.counters["live_views"] = static_cast<double>(scene.views());
}
BENCHMARK(BM_ParticleStepOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
