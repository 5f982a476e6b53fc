// Hit testing and event dispatch on a tree of 2000 nodes: 40 rooms of 49
// items (a sprite with a drawn square each), laid out in a grid on the stage.
#include <benchmark/benchmark.h>

#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"

namespace {

constexpr int kRooms = 40;
constexpr int kItemsPerRoom = 49;

struct Scene {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(2000, 1000);
    std::shared_ptr<rt::Sprite> deepest;

    Scene() {
        for (int r = 0; r < kRooms; ++r) {
            auto room = stage->addChild(std::make_shared<rt::Sprite>());
            room->setPosition((r % 8) * 250.0, (r / 8) * 200.0);
            for (int i = 0; i < kItemsPerRoom; ++i) {
                auto item = room->addChild(std::make_shared<rt::Sprite>());
                item->setPosition((i % 7) * 30.0, (i / 7) * 25.0);
                item->setRotation(i * 3.0);
                item->graphics().beginFill(0x808080);
                item->graphics().drawRect(0, 0, 20, 20);
                item->addEventListener("ping", [](rt::Event&) {});
                deepest = item;
            }
            room->addEventListener("ping", [](rt::Event&) {}, true);
        }
        stage->addEventListener("ping", [](rt::Event&) {});
    }
};

// A point near the bottom-left item of the first room: found only after every room above it is tried.
void BM_TargetAtBottomMostItem(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(rt::PointerRouter::targetAt(*scene.stage, {5, 5}));
}
BENCHMARK(BM_TargetAtBottomMostItem);

// A point that misses everything: every node is tried.
void BM_TargetAtEmptyPoint(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(rt::PointerRouter::targetAt(*scene.stage, {1990, 990}));
}
BENCHMARK(BM_TargetAtEmptyPoint);

void BM_DispatchBubblingEvent(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        rt::Event e("ping", true);
        scene.deepest->dispatchEvent(e);
    }
}
BENCHMARK(BM_DispatchBubblingEvent);

// Press and release through the router: hit tests, over/out and click.
void BM_RoutePressAndRelease(benchmark::State& state) {
    Scene scene;
    rt::InputInjector input(*scene.stage);
    for (auto _ : state) input.tap(5, 5);
}
BENCHMARK(BM_RoutePressAndRelease);

void BM_FrameWithEnterFrameListeners(benchmark::State& state) {
    Scene scene;
    for (const auto& room : scene.stage->children())
        for (const auto& item : room->asContainer()->children())
            item->addEventListener(rt::Event::ENTER_FRAME, [](rt::Event&) {});
    for (auto _ : state) scene.stage->advanceFrame();
}
BENCHMARK(BM_FrameWithEnterFrameListeners);

// A place of 400 parts with timelines: 300 two-state parts resting on a frame, every tenth of them switched
// each frame, and 100 looping four-frame animations showing a new drawing on each frame. A frame change
// builds the children of the frame entered.
void BM_TimelineFrameChanges(benchmark::State& state) {
    auto stage = std::make_shared<rt::Stage>(2000, 1000);
    auto place = stage->addChild(std::make_shared<rt::MovieClip>());
    auto drawing = std::make_shared<rt::Graphics>(nullptr);
    drawing->beginFill(0x808080);
    drawing->drawRect(0, 0, 20, 20);
    auto part = [drawing] {
        auto n = std::make_shared<rt::DisplayObject>();
        n->setContent(drawing);
        return n;
    };
    std::vector<std::shared_ptr<rt::MovieClip>> switches;
    for (int i = 0; i < 400; ++i) {
        auto clip = place->addChild(std::make_shared<rt::MovieClip>());
        clip->setPosition((i % 20) * 100.0, (i / 20) * 50.0);
        bool animated = i % 4 == 3;
        int frames = animated ? 4 : 2;
        clip->addTimelineChild(part, 1, frames, 0);  // the frame of the part
        for (int f = 1; f <= frames; ++f) clip->addTimelineChild(part, f, f, 1);
        if (!animated) {
            clip->addFrameScript(1, [c = clip.get()] { c->stop(); });
            clip->addFrameScript(2, [c = clip.get()] { c->stop(); });
            switches.push_back(clip);
        }
    }
    stage->advanceFrame();
    std::size_t next = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < switches.size() / 10; ++k, ++next) {
            auto& s = switches[next % switches.size()];
            s->gotoAndStop(s->currentFrame() == 1 ? 2 : 1);
        }
        stage->advanceFrame();
    }
}
BENCHMARK(BM_TimelineFrameChanges);

// Building a place: one clip whose 300 parts are placed on its timeline in depth order.
void BM_BuildPlaceOf300Parts(benchmark::State& state) {
    auto drawing = std::make_shared<rt::Graphics>(nullptr);
    drawing->drawRect(0, 0, 20, 20);
    auto part = [drawing] {
        auto n = std::make_shared<rt::DisplayObject>();
        n->setContent(drawing);
        return n;
    };
    for (auto _ : state) {
        auto place = std::make_shared<rt::MovieClip>();
        for (int i = 0; i < 300; ++i) place->addTimelineChild(part, 1, 1, i);
        benchmark::DoNotOptimize(place->numChildren());
    }
}
BENCHMARK(BM_BuildPlaceOf300Parts);

}  // namespace

BENCHMARK_MAIN();
