// scene_bench: the busiest frame of the game screen at 1920 x 1080 - floor 1
// at night with every lamp patch lit, the thirteen characters out on the
// floor, two fingers dragging two of them and a third sliding the camera -
// drawn for 300 frames, against the floor of this design: the same visible
// surfaces from cached rasters composited with Cairo in a flat list, measured
// in the same run. Prints the last line
//   scene_bench: frame_ms_median=.. frame_ms_p95=.. floor_ms_median=.. ratio=.. rss_mb=..
// With a file name as its argument it also writes the last frame there (PNG).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "game/Classes.h"
#include "game/GameApp.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/core/Ticker.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/DarkLayer.h"
#include "game/vo/DayNightListener.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/clock.h"
#include "runtime/base/device.h"
#include "runtime/base/trace.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "runtime/render/composite.h"
#include "runtime/render/raster_cache.h"
#include "runtime/render/renderer.h"
#include "runtime/render/png.h"
#include "runtime/render/surface.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kFrames = 300, kWarm = 10, kCharacters = 13;
constexpr std::uint32_t kFrameMs = 1000 / 24;

// Every clip of a character's drawing on the character's frame.
void showCharacter(rt::DisplayObject& node, int n) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(&node); clip && clip->totalFrames() >= n) clip->gotoAndStop(n);
    if (auto* c = node.asContainer())
        for (const rt::NodePtr& child : c->children()) showCharacter(*child, n);
}

// The floor: the visible surfaces as a flat list with the night layer's group.
struct FlatOp {
    enum Kind { Surface, BeginGroup, EndGroup } kind = Surface;
    cairo_surface_t* surface = nullptr;
    rt::Matrix matrix;
    rt::CompositeStyle style;
};

void flatten(const rt::DisplayObject& node, const rt::Matrix& parent, double alpha, rt::RasterCache& cache,
             std::vector<FlatOp>& ops) {
    if (!node.visible()) return;
    const rt::Matrix m = parent * node.matrix();
    alpha *= node.alpha();
    const bool group = node.blendMode() == rt::BlendMode::Layer;
    const cairo_operator_t op = node.blendMode() == rt::BlendMode::Erase ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER;
    if (group) ops.push_back({FlatOp::BeginGroup});
    if (auto* bitmap = dynamic_cast<const rt::Bitmap*>(&node); bitmap && bitmap->bitmapData()) {
        ops.push_back({FlatOp::Surface, bitmap->bitmapData()->surface(), m, {alpha, op, true}});
    } else if (const auto& art = node.content()) {
        const rt::RasterScale scale = rt::RasterScale::of(m);
        if (const rt::Raster* r = cache.get(art, scale))
            ops.push_back({FlatOp::Surface, r->surface.get(), rt::rasterToDevice(m, *r), {alpha, op, true}});
    }
    if (const rt::DisplayObjectContainer* c = node.asContainer())
        for (const rt::NodePtr& child : c->children()) flatten(*child, m, group ? 1 : alpha, cache, ops);
    if (group) ops.push_back({FlatOp::EndGroup, nullptr, {}, {alpha}});
}

void replay(const std::vector<FlatOp>& ops, cairo_surface_t* target) {
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const FlatOp& op : ops) {
        switch (op.kind) {
            case FlatOp::Surface: rt::compositeSurface(cr, op.surface, op.matrix, op.style); break;
            case FlatOp::BeginGroup: cairo_push_group(cr); break;
            case FlatOp::EndGroup:
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, op.style.alpha);
                break;
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

double ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * v.size()))];
}

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

int run(const char* shot) {
    rt::TraceCapture quiet;  // the library's notes on classes still to come
    rt::clock::VirtualClock clock{1000};
    rt::setAudio(std::make_unique<rt::FakeAudioBackend>());
    rt::device().touchSupported = true;
    rt::device().os = "Android 13";
    rt::device().dpi = 144;
    hospital::registerClasses();
    rt::assets().useForClasses();
    auto stage = std::make_shared<rt::Stage>(kWidth, kHeight);
    hospital::MouseTouch::init(*stage);
    hospital::core::Ticker::getInstance().init(*stage);
    auto& screen = hospital::controller::ScreenSolution::getInstance();
    screen.init(1920, 1080);
    screen.update(kWidth, kHeight);
    auto game = std::make_shared<hospital::GameApp>();
    stage->addChild(game);
    hospital::vo::DayNightListener::getInstance().change();  // night

    hospital::ui::base::BaseFloor& floor = *game->floorVo(0).view();
    hospital::ui::base::DarkLayer& dark = *game->floorVo(0).dark;
    for (const rt::NodePtr& patch : dark.children())
        if (patch != dark.nightShape) dark.showPatch(patch->name(), true);

    // The thirteen characters spread over the screen's width; two of them taken by fingers 1 and 2.
    std::vector<rt::NodePtr> people;
    for (int n = 1; n <= kCharacters; ++n) {
        rt::NodePtr person = rt::assets().instantiate("SmallPerson");
        showCharacter(*person, n);
        rt::Point at = floor.container->globalToLocal({80.0 + (n - 1) * 145.0, 900.0 + (n % 3) * 40.0});
        person->setPosition(at.x, at.y);
        floor.container->addChild(person);
        people.push_back(person);
    }
    rt::InputInjector input(*stage);
    const rt::Point grip[2] = {{700, 600}, {1300, 560}};
    for (int f = 0; f < 2; ++f) {
        auto record = std::make_shared<hospital::vo::TouchedPointItem>();
        record->view = people[static_cast<std::size_t>(3 + f * 6)];
        record->touchedId = f + 1;
        record->curPoint = grip[f];
        hospital::events::DragEvent start(hospital::events::DragEvent::DRAG_START, nullptr, record);
        record->view->dispatchEvent(start);
    }
    input.down(960, 60, 3);  // the camera finger, on the wall

    rt::CairoRenderer renderer;
    rt::RasterCache floorCache;
    rt::SurfacePtr target = rt::makeSurface(kWidth, kHeight), floorTarget = rt::makeSurface(kWidth, kHeight);
    std::vector<double> frameMs, floorMs;
    std::vector<FlatOp> ops;
    double slideX = 960;
    using steady = std::chrono::steady_clock;
    for (int frame = -kWarm; frame < kFrames; ++frame) {
        const double t = (frame + kWarm) / 24.0;
        // Fingers 1 and 2 wander inside the screen (no auto-scroll), finger 3 slides back and forth.
        for (int f = 0; f < 2; ++f)
            input.move(grip[f].x + 220 * std::sin(t * 1.3 + f), grip[f].y + 90 * std::cos(t * 1.7 + f), f + 1);
        slideX += ((frame + kWarm) / 48 % 2 ? 25 : -25);
        input.move(slideX, 60, 3);
        clock.advance(kFrameMs);
        rt::timers().advance();
        rt::tweens().advance();
        stage->advanceFrame();

        auto t0 = steady::now();
        renderer.render(*stage, target.get());
        auto t1 = steady::now();
        ops.clear();
        flatten(*stage, {}, 1, floorCache, ops);
        floorCache.endFrame();
        auto t2 = steady::now();
        replay(ops, floorTarget.get());
        auto t3 = steady::now();
        if (frame < 0) continue;
        frameMs.push_back(ms(t1 - t0));
        floorMs.push_back(ms(t3 - t2));
    }
    if (shot) rt::savePng(target.get(), shot);
    const double median = percentile(frameMs, 0.5), p95 = percentile(frameMs, 0.95);
    const double floorMedian = percentile(floorMs, 0.5);
    std::printf("scene_bench: surfaces=%zu camera_x=%.0f drags=%zu rasterisations=%llu subtree_redraws=%llu\n",
                ops.size(), game->cameraX(), game->dragedArr().size(),
                static_cast<unsigned long long>(renderer.rasters().rasterisations()),
                static_cast<unsigned long long>(renderer.groups().redraws()));
    std::printf("scene_bench: frame_ms_median=%.3f frame_ms_p95=%.3f floor_ms_median=%.3f ratio=%.3f rss_mb=%.1f\n",
                median, p95, floorMedian, median / floorMedian, peakRssMb());
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return run(argc > 1 ? argv[1] : nullptr); }
