// scene_bench: the busiest frames of the game screen at 1920 x 1080, each
// drawn for 300 frames against the floor of this design (the same visible
// surfaces from cached rasters composited with Cairo in a flat list, measured
// in the same run):
//   - floor 1 at night with every lamp patch lit, the thirteen characters out
//     on the floor, two fingers dragging two of them and a third sliding the
//     camera;
//   - the ward at night with every lamp patch lit, a character in each of its
//     four beds with the bedside machines running, the nine others on its
//     floor, two of them dragged by two fingers and a third sliding the camera.
// Prints a line per place and ends with floor 1's
//   scene_bench: frame_ms_median=.. frame_ms_p95=.. floor_ms_median=.. ratio=.. rss_mb=..
// (the ward's line starts "scene_bench ward:"). With a file name as its
// argument it also writes the last frame of floor 1 there (PNG), and the
// ward's beside it (NAME-ward.png).
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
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
#include "game/ui/base/DropContainer.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/stores/Store.h"
#include "game/ui/stores/StoreSwitch.h"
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

struct Measured {
    double median, p95, floorMedian, withoutNight, withoutPeople, withoutTiles;
    std::size_t surfaces, drags;
    double cameraX;
    unsigned long long rasterisations, redraws;
};

// Fingers 1 and 2 take dragged[0] and dragged[1], finger 3 slides the camera; the place is drawn for kFrames
// frames after kWarm, then again without its night layer, its characters and its background tiles.
Measured measure(rt::Stage& stage, hospital::GameApp& game, rt::clock::VirtualClock& clock,
                 const rt::NodePtr (&dragged)[2], const std::vector<rt::NodePtr>& people, const rt::NodePtr& night,
                 const rt::NodePtr& tiles, const std::string& shot) {
    rt::InputInjector input(stage);
    const rt::Point grip[2] = {{700, 600}, {1300, 560}};
    for (int f = 0; f < 2; ++f) {
        auto record = std::make_shared<hospital::vo::TouchedPointItem>();
        record->view = dragged[f];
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
        stage.advanceFrame();
        auto t0 = steady::now();
        renderer.render(stage, target.get());
        return ms(steady::now() - t0);
    };
    for (int i = -kWarm; i < kFrames; ++i) {
        double drawn = frame();
        ops.clear();
        rt::bench::flatten(stage, {}, 1, floorCache, ops);
        floorCache.endFrame();
        auto t2 = steady::now();
        rt::bench::replay(ops, floorTarget.get());
        auto t3 = steady::now();
        if (i < 0) continue;
        frameMs.push_back(drawn);
        floorMs.push_back(ms(t3 - t2));
    }
    if (!shot.empty()) rt::savePng(target.get(), shot.c_str());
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
    Measured m{};
    m.withoutNight = medianWithout({night});
    m.withoutPeople = medianWithout(people);
    m.withoutTiles = medianWithout({tiles});
    m.median = percentile(frameMs, 0.5);
    m.p95 = percentile(frameMs, 0.95);
    m.floorMedian = percentile(floorMs, 0.5);
    m.surfaces = ops.size();
    m.drags = game.dragedArr().size();
    m.cameraX = game.cameraX();
    m.rasterisations = static_cast<unsigned long long>(renderer.rasters().rasterisations());
    m.redraws = static_cast<unsigned long long>(renderer.groups().redraws());
    input.up(slideX, 60, 3);
    return m;
}

// rss_mb is the peak of the whole run so far.
void print(const char* place, const Measured& m) {
    std::printf("scene_bench%s: without_night_ms=%.3f without_characters_ms=%.3f without_background_ms=%.3f\n", place,
                m.withoutNight, m.withoutPeople, m.withoutTiles);
    std::printf("scene_bench%s: surfaces=%zu camera_x=%.0f drags=%zu rasterisations=%llu subtree_redraws=%llu\n",
                place, m.surfaces, m.cameraX, m.drags, m.rasterisations, m.redraws);
    std::printf("scene_bench%s: frame_ms_median=%.3f frame_ms_p95=%.3f floor_ms_median=%.3f ratio=%.3f rss_mb=%.1f\n",
                place, m.median, m.p95, m.floorMedian, m.median / m.floorMedian, peakRssMb());
}

// Runs the frame clock for `n` frames without drawing.
void play(rt::Stage& stage, rt::clock::VirtualClock& clock, int n) {
    for (int i = 0; i < n; ++i) {
        clock.advance(kFrameMs);
        rt::timers().advance();
        rt::tweens().advance();
        stage.advanceFrame();
    }
}

void lightEveryPatch(hospital::ui::base::DarkLayer& dark) {
    for (const rt::NodePtr& patch : dark.children())
        if (patch != dark.nightShape) dark.showPatch(patch->name(), true);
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

    // Floor 1: the thirteen characters' drawings spread over the screen's width.
    hospital::ui::base::BaseFloor& floor = *game->floorVo(0).view();
    lightEveryPatch(*game->floorVo(0).dark);
    std::vector<rt::NodePtr> people;
    for (int n = 1; n <= kCharacters; ++n) {
        rt::NodePtr person = rt::assets().instantiate("SmallPerson");
        showCharacter(*person, n);
        rt::Point at = floor.container->globalToLocal({80.0 + (n - 1) * 145.0, 900.0 + (n % 3) * 40.0});
        person->setPosition(at.x, at.y);
        floor.container->addChild(person);
        people.push_back(person);
    }
    const std::string shotName = shot ? shot : "";
    const Measured onFloor = measure(*stage, *game, clock, {people[3], people[9]}, people, game->viewDarkLayer,
                                     floor.bgLayer, shotName);

    // The ward: through its door, the game's characters, one in each bed, the others on its floor.
    game->storeSwitch()->enterStore("BingFang");
    play(*stage, clock, 48);
    hospital::ui::base::BaseFloor& ward = *game->storeSwitch()->curStore();
    lightEveryPatch(*game->currentDark());
    std::vector<rt::NodePtr> characters;
    for (int n = 1; n <= kCharacters; ++n) characters.push_back(hospital::ui::PersonPanel::getInstance()->getPerson(n));
    std::vector<rt::NodePtr> standing;
    for (int n = 1; n <= kCharacters; ++n) {
        const rt::NodePtr& who = characters[static_cast<std::size_t>(n - 1)];
        if (n <= 4) {
            auto bed = std::dynamic_pointer_cast<hospital::ui::base::DropContainer>(
                ward.container->getChildByName("bed" + std::to_string(n)));
            if (bed) bed->handleDrop({.view = who});
            continue;
        }
        rt::Point at = ward.container->globalToLocal({150.0 + (n - 5) * 200.0, 960.0 + (n % 3) * 30.0});
        who->setPosition(at.x, at.y);
        ward.container->addChild(who);
        standing.push_back(who);
    }
    play(*stage, clock, 2);
    std::string wardShot = shotName;
    if (!wardShot.empty()) wardShot = wardShot.substr(0, wardShot.rfind(".png")) + "-ward.png";
    const Measured inWard = measure(*stage, *game, clock, {standing[1], standing[6]}, characters,
                                    game->storeDarkLayer, ward.bgLayer, wardShot);
    print(" ward", inWard);
    print("", onFloor);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return run(argc > 1 ? argv[1] : nullptr); }
