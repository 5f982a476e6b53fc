// video_bench: what one new video picture costs the frame on a 1920 x 1080
// stage with the player's frame and bar drawn round and over it: on the plane
// beneath the tree, and in a plain video view inside it (a 1280 x 720
// picture shown at 1280 x 720 and stretched to full screen).
#include <benchmark/benchmark.h>

#include "runtime/display/container.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/render/renderer.h"
#include "runtime/render/surface.h"
#include "runtime/video/fake_video.h"
#include "runtime/video/video_plane.h"

namespace rt {
namespace {

std::shared_ptr<Shape> box(std::uint32_t colour, double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

struct Player {
    explicit Player(bool plane) {
        auto system = std::make_unique<FakeVideoSystem>(plane);
        video = system.get();
        setVideo(std::move(system));
        video->connect([this](std::shared_ptr<VideoStream> s) {
            stream = std::static_pointer_cast<ScriptedVideoStream>(s);
        });
        pumpVideo();
        // The frame round the picture and the bar over its lower edge.
        stage->addChild(box(0x2b2640, 0, 0, 1920, 50));
        stage->addChild(box(0x2b2640, 0, 770, 1920, 310));
        if (!plane) {
            view = std::make_shared<VideoView>(1280, 720);
            view->setPosition(44, 50);
            stage->addChild(view);
            view->attachStream(stream);
        } else {
            video->setPlaneViewport({44, 50, 1280, 720});
            video->showOnPlane(stream);
        }
        stage->addChild(box(0x3a3550, 44, 730, 1280, 60));
        renderer.setUnderlay(video->underlay());
    }
    ~Player() { setVideo(nullptr); }

    void fullScreen() {
        if (view) {
            view->setPosition(0, 0);
            view->setScale(1.5);
        } else {
            video->setPlaneViewport({0, 0, 1920, 1080});
        }
    }
    void frame() {
        stream->setPicture(picture);  // a new picture every frame
        pumpVideo();
        renderer.render(*stage, target.get());
    }

    FakeVideoSystem* video = nullptr;
    std::shared_ptr<ScriptedVideoStream> stream;
    std::shared_ptr<VideoView> view;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1920, 1080);
    std::shared_ptr<BitmapData> picture = std::make_shared<BitmapData>(1280, 720, 0xff3080c0);
    SurfacePtr target = makeSurface(1920, 1080);
    CairoRenderer renderer;
};

void BM_PictureOnThePlane(benchmark::State& state) {
    Player player(true);
    if (state.range(0)) player.fullScreen();
    player.frame();
    for (auto _ : state) player.frame();
}
BENCHMARK(BM_PictureOnThePlane)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PictureInThePlainView(benchmark::State& state) {
    Player player(false);
    if (state.range(0)) player.fullScreen();
    player.frame();
    for (auto _ : state) player.frame();
}
BENCHMARK(BM_PictureInThePlainView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rt

BENCHMARK_MAIN();
