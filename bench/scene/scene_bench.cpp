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
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "../support/flat_floor.h"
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
#include "runtime/render/renderer.h"
#include "runtime/render/png.h"
#include "runtime/render/surface.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"

namespace {

using rt::bench::FlatOp;
using rt::bench::ms;
using rt::bench::percentile;

constexpr int kWidth = 1920, kHeight = 1080, kFrames = 300, kWarm = 10, kCharacters = 13;
constexpr std::uint32_t kFrameMs = 1000 / 24;

// Every clip of a character's drawing on the character's frame.
void showCharacter(rt::DisplayObject& node, int n) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(&node); clip && clip->totalFrames() >= n) clip->gotoAndStop(n);
    if (auto* c = node.asContainer())
        for (const rt::NodePtr& child : c->children()) showCharacter(*child, n);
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
    int step = 0;
    // One frame of input and play, then its drawing; gives the drawing's ms.
    auto frame = [&] {
        const double t = step / 24.0;
        // Fingers 1 and 2 wander inside the screen (no auto-scroll), finger 3 slides back and forth.
        for (int f = 0; f < 2; ++f)
            input.move(grip[f].x + 220 * std::sin(t * 1.3 + f), grip[f].y + 90 * std::cos(t * 1.7 + f), f + 1);
        slideX += (step / 48 % 2 ? 25 : -25);
        input.move(slideX, 60, 3);
        ++step;
        clock.advance(kFrameMs);
        rt::timers().advance();
        rt::tweens().advance();
        stage->advanceFrame();
        auto t0 = steady::now();
        renderer.render(*stage, target.get());
        return ms(steady::now() - t0);
    };
    for (int i = -kWarm; i < kFrames; ++i) {
        double drawn = frame();
        ops.clear();
        rt::bench::flatten(*stage, {}, 1, floorCache, ops);
        floorCache.endFrame();
        auto t2 = steady::now();
        rt::bench::replay(ops, floorTarget.get());
        auto t3 = steady::now();
        if (i < 0) continue;
        frameMs.push_back(drawn);
        floorMs.push_back(ms(t3 - t2));
    }
    // What the parts cost: the median again without each of them.
    auto medianWithout = [&](const std::vector<rt::NodePtr>& hidden) {
        for (const auto& node : hidden) node->setVisible(false);
        std::vector<double> drawn;
        for (int i = 0; i < 2 * kWarm + 48; ++i) {
            double d = frame();
            if (i >= 2 * kWarm) drawn.push_back(d);
        }
        for (const auto& node : hidden) node->setVisible(true);
        return percentile(drawn, 0.5);
    };
    const double withoutNight = medianWithout({game->viewDarkLayer});
    const double withoutPeople = medianWithout(people);
    const double withoutTiles = medianWithout({floor.bgLayer});
    if (shot) rt::savePng(target.get(), shot);
    const double median = percentile(frameMs, 0.5), p95 = percentile(frameMs, 0.95);
    const double floorMedian = percentile(floorMs, 0.5);
    std::printf("scene_bench: without_night_ms=%.3f without_characters_ms=%.3f without_background_ms=%.3f\n",
                withoutNight, withoutPeople, withoutTiles);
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
