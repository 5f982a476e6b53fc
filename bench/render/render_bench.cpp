// render_bench: a busy synthetic 1920 x 1080 scene drawn for 300 frames with
// the camera and the figures moving, against the floor of this design: the
// same cached surfaces composited directly with Cairo in a flat list.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/render/composite.h"
#include "runtime/render/damage_tracker.h"
#include "runtime/render/raster_cache.h"
#include "runtime/render/renderer.h"
#include "../support/flat_floor.h"
#include "scene_art.h"

namespace rt::bench {
namespace {

// Builds one display tree, poses it by frame number and times three jobs on each pose: the full
// renderer, a replay of a flattened copy and the damage walk. Scene owns the tree and keeps
// handles to the nodes that move; its step must run before the three jobs so that they all see the
// same pose. Each job keeps its own cache, target or tracker, so none gains from another's work.
// Samples from the timed frames are reduced to medians and printed at the end.
constexpr int kWidth = 1920, kHeight = 1080, kFloorWidth = 6800, kFrames = 300;

NodePtr drawn(std::shared_ptr<Art> art, double x, double y) {
    auto node = std::make_shared<Sprite>();
    node->setContent(std::move(art));
    node->setPosition(x, y);
    return node;
}

struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(kWidth, kHeight);
    std::shared_ptr<Sprite> floor;
    std::vector<std::shared_ptr<Sprite>> figures;
    std::vector<NodePtr> turningParts;
    std::vector<NodePtr> particles;
    std::shared_ptr<Sprite> night;
    NodePtr nightSheet;

    // The fixed seed makes one build produce the same scene on every run. All sizes, colours and
    // places draw from the one generator in sequence, so an added or removed draw changes
    // everything after it. Order of adding is also stacking order, with later children on top.
    Scene() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> u(0, 1);
        floor = stage->addChild(std::make_shared<Sprite>());
        floor->addChild(drawn(std::make_shared<FloorArt>(kFloorWidth, kHeight), 0, 0));
        for (unsigned i = 0; i < 150; ++i)
            floor->addChild(drawn(std::make_shared<BlobArt>(60 + 140 * u(rng), i), u(rng) * kFloorWidth,
                                  200 + u(rng) * 800));
        for (int f = 0; f < 13; ++f) {
            auto figure = floor->addChild(std::make_shared<Sprite>());
            figure->setPosition(300 + f * 500, 700);
            for (int p = 0; p < 12; ++p) {
                Rgba colour{u(rng), u(rng), u(rng), 1};
                // Twelve parts form a grid of four columns and three rows around the figure's
                // origin: p = 5 lands at x = 40 - 60 = -20 and y = 60 - 120 = -60.
                auto part = figure->addChild(drawn(std::make_shared<EllipseArt>(20 + 30 * u(rng), 15 + 40 * u(rng), colour),
                                                   (p % 4) * 40 - 60, (p / 4) * 60 - 120));
                // Parts 5 and 11 of each figure qualify, so the cap of 20 is reached with the
                // tenth figure and the last three have no turning parts.
                if (turningParts.size() < 20 && p % 6 == 5) turningParts.push_back(part);
            }
            figures.push_back(figure);
        }
        for (int i = 0; i < 200; ++i) {
            // All dots start at the origin; step gives them their real position and alpha before
            // the first draw.
            auto dot = floor->addChild(drawn(std::make_shared<EllipseArt>(6, 6, Rgba{1, 1, 1, 1}, false), 0, 0));
            particles.push_back(dot);
        }
        for (int i = 0; i < 30; ++i) {
            // Labels are children of the stage, not the floor, so they stay put on the screen
            // while the camera moves.
            auto text = stage->addChild(std::make_shared<TextField>());
            TextFormat format;
            format.size = 22;
            format.color = 0x203040;
            text->setFormat(format);
            text->setBoxSize(220, 40);
            text->setText(i % 3 ? "治疗红眼 " + std::to_string(i) : "Ready 😀 " + std::to_string(i));
            text->setPosition((i % 6) * 310 + 20, (i / 6) * 60 + 20);
        }
        // The night overlay moves with the floor; its sheet follows the camera
        // and the light patches stand at their lamps along the floor.
        night = floor->addChild(std::make_shared<Sprite>());
        // An Erase child cuts into the group its Layer parent forms, as in Flash; without Layer
        // here the patches would have no separate group to open holes in. The sheet has to be
        // added before the patches, since they can only erase what is already drawn.
        night->setBlendMode(BlendMode::Layer);
        nightSheet = night->addChild(drawn(std::make_shared<SheetArt>(kWidth, kHeight, Rgba{0, 0, 0, 0.3}), 0, 0));
        for (int i = 0; i < 6; ++i) {
            auto patch = night->addChild(drawn(std::make_shared<EllipseArt>(140, 100, Rgba{1, 1, 1, 1}, false),
                                               500 + i * 1100, 300 + (i % 2) * 200));
            patch->setBlendMode(BlendMode::Erase);
        }
    }

    // The pose depends on the frame number alone, with nothing carried over from the previous call
    // except the list of nodes.
    void step(int frame) {
        const double t = frame / 24.0;
        // The cosine swings the floor smoothly between x = 0 and x = -(6800 - 1920) = -4880. It
        // starts at 0, reaches the far end near frame 188 and is on its way back when the run
        // ends.
        floor->setX(-(kFloorWidth - kWidth) * (0.5 - 0.5 * std::cos(t * 0.4)));
        for (std::size_t i = 0; i < figures.size(); ++i)
            figures[i]->setPosition(300 + i * 500 + 120 * std::sin(t + i), 700 + 20 * std::cos(2 * t + i));
        for (std::size_t i = 0; i < turningParts.size(); ++i) turningParts[i]->setRotation(30 * std::sin(3 * t + i));
        // Read after the floor has moved: with the floor at -1000 the sheet goes to 1000 in floor
        // coordinates, which is 0 on the screen.
        const double camera = -floor->x();
        nightSheet->setX(camera);
        for (std::size_t i = 0; i < particles.size(); ++i) {
            // From frame 0 on, phase climbs from 0 towards 1 and wraps, while the dot rises 700
            // and fades. For dot 0 at frame 24, t = 1 and phase = 0.7, giving y = 510 and alpha
            // 0.3.
            const double phase = std::fmod(t * 0.7 + i * 0.013, 1.0);
            particles[i]->setPosition(camera + 200 + (i % 20) * 80 + 30 * std::sin(t + i), 1000 - phase * 700);
            particles[i]->setAlpha(1 - phase);
        }
    }
};

int run() {
    Scene scene;
    CairoRenderer renderer;
    RasterCache floorCache;
    SurfacePtr target = makeSurface(kWidth, kHeight), floorTarget = makeSurface(kWidth, kHeight);
    DamageTracker tracker;  // the damage walk alone, as the renderer runs it every frame
    std::vector<double> frameMs, floorMs, damageMs;
    std::vector<FlatOp> ops;
    using clock = std::chrono::steady_clock;
    for (int frame = -10; frame < kFrames; ++frame) {  // ten frames to warm the caches
        scene.step(frame);
        auto t0 = clock::now();
        renderer.render(*scene.stage, target.get());
        auto t1 = clock::now();
        ops.clear();
        // Flattening falls between t1 and t2, which no sample covers, so the floor figure holds
        // only the replay.
        flatten(*scene.stage, {}, 1, floorCache, ops);
        floorCache.endFrame();
        auto t2 = clock::now();
        replay(ops, floorTarget.get());
        auto t3 = clock::now();
        tracker.update(*scene.stage, {}, kWidth, kHeight);
        auto t4 = clock::now();
        // Warm-up frames do all the work and are dropped only here, leaving 300 samples in each
        // list.
        if (frame < 0) continue;
        frameMs.push_back(ms(t1 - t0));
        floorMs.push_back(ms(t3 - t2));
        damageMs.push_back(ms(t4 - t3));
    }
    const double median = percentile(frameMs, 0.5), p95 = percentile(frameMs, 0.95);
    const double floorMedian = percentile(floorMs, 0.5);
    std::printf("render_bench: rasterisations=%llu subtree_redraws=%llu\n",
                static_cast<unsigned long long>(renderer.rasters().rasterisations()),
                static_cast<unsigned long long>(renderer.groups().redraws()));
    std::printf("render_bench: damage_walk_ms_median=%.3f\n", percentile(damageMs, 0.5));
    // The ratio divides the renderer's median by the replay's: 6 ms against 4 ms would print
    // 1.500.
    std::printf("render_bench: frame_ms_median=%.3f frame_ms_p95=%.3f floor_ms_median=%.3f ratio=%.3f\n", median, p95,
                floorMedian, median / floorMedian);
    return 0;
}

}  // namespace
}  // namespace rt::bench

int main() { return rt::bench::run(); }
