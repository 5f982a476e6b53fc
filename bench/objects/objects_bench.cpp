// objects_bench: the drop search and the floor placement on a place of
// realistic size: a 6800 x 1080 floor (7600 wide with its margins) with 12
// blocked areas and a floor line of 9 points, 40 drop targets (10 of them
// cabinets with two nested shelves each) and 100 items standing about.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/controller/ScreenSolution.h"
#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/DropContainer.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/disableShapes/DisableShape.h"
#include "game/vo/SortChildren.h"
#include "runtime/base/clock.h"
#include "runtime/base/trace.h"
#include "runtime/display/frame_broadcast.h"
#include "runtime/display/stage.h"

namespace {

using hospital::ui::base::BaseFloor;
using hospital::ui::base::DropContainer;
using hospital::ui::base::InteractiveObj;
using hospital::vo::TouchedPointItem;

constexpr int kTargets = 40, kCabinets = 10, kItems = 100;

class Item : public InteractiveObj {
public:
    Item() {
        areaRect = rt::Rect{-30, -60, 60, 60};
        graphics().beginFill(0x3366cc);
        graphics().drawRect(-30, -60, 60, 60);
    }
};

// A piece of furniture taking what meets its box, in its own coordinates.
class Piece : public DropContainer, public hospital::vo::StaticObj {
public:
    explicit Piece(rt::Rect box) : box_(box) {
        graphics().beginFill(0x996633);
        graphics().drawRect(box.x, box.y, box.width, box.height);
    }
    bool canAcceptItem(const TouchedPointItem& item) override {
        auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
        return obj && obj->getValidRect(*this).intersects(box_);
    }
    void handleDrop(const TouchedPointItem&) override { ++taken; }
    void addShelves() {
        auto layer = std::make_shared<rt::Sprite>();
        addChild(layer);
        childContainers.push_back(layer);
        for (int i = 0; i < 2; ++i) {
            auto shelf = std::make_shared<Piece>(rt::Rect{-60, -200.0 + 90 * i, 120, 40});
            layer->addChild(shelf);
        }
    }
    int taken = 0;

private:
    rt::Rect box_;
};

template <class Marker>
rt::NodePtr marker(rt::Rect r) {
    auto m = std::make_shared<Marker>();
    m->graphics().beginFill(0xff00ff);
    m->graphics().drawRect(r.x, r.y, r.width, r.height);
    return m;
}

class Place {
public:
    Place() {
        rt::setTraceSink([](std::string_view) {});  // the drop's trace line is not what is timed
        hospital::controller::ScreenSolution::getInstance().init(1920, 1080);
        hospital::controller::ScreenSolution::getInstance().update(1920, 1080);
        auto bg = std::make_shared<rt::Sprite>();
        bg->setName("bg");
        bg->graphics().beginFill(0xcfe8f5);
        bg->graphics().drawRect(0, 0, 6800, 1080);
        floor->addChild(bg);
        auto layer = std::make_shared<rt::Sprite>();
        layer->setName("containerView");
        floor->addChild(layer);
        auto areas = std::make_shared<rt::Sprite>();
        areas->setName("areaViews");
        for (int i = 0; i < 12; ++i) {
            rt::Rect r{200.0 + 540 * i, 420.0 + (i % 3) * 60, 260, 140};
            areas->addChild(i % 2 ? marker<hospital::ui::disableShapes::Disable2Bottom>(r)
                                  : marker<hospital::ui::disableShapes::Disable2Right>(r));
        }
        auto line = std::make_shared<hospital::ui::disableShapes::DisableLine>();
        for (int i = 1; i <= 9; ++i) {
            auto p = std::make_shared<rt::Sprite>();
            p->setName("p" + std::to_string(i));
            p->setPosition(850.0 * (i - 1), 900.0 + (i % 2) * 40);
            line->addChild(p);
        }
        areas->addChild(line);
        floor->addChild(areas);
        floor->onConstructed();
        stage->addChild(floor);

        for (int i = 0; i < kTargets; ++i) {
            auto piece = std::make_shared<Piece>(rt::Rect{-80, -120, 160, 120});
            piece->setPosition(150.0 + 165 * i, 880);
            if (i < kCabinets) piece->addShelves();
            layer->addChild(piece);
            pieces.push_back(piece);
        }
        for (int i = 0; i < kItems; ++i) {
            auto item = std::make_shared<Item>();
            item->setPosition(100.0 + 66 * i, 700.0 + (i % 5) * 40);
            layer->addChild(item);
            items.push_back(item);
        }
    }

    ~Place() { rt::setTraceSink({}); }

    rt::clock::VirtualClock clock{1000};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1920, 1080);
    std::shared_ptr<BaseFloor> floor = std::make_shared<BaseFloor>();
    std::vector<std::shared_ptr<Piece>> pieces;
    std::vector<std::shared_ptr<Item>> items;
};

// Every target is asked and none takes the item: the whole search.
void BM_DropSearchNoTaker(benchmark::State& state) {
    Place place;
    auto item = place.items[50];
    item->setPosition(3000, 200);  // high above the furniture
    TouchedPointItem record;
    record.view = item;
    for (auto _ : state) benchmark::DoNotOptimize(place.floor->canHandleDrop(record));
}
BENCHMARK(BM_DropSearchNoTaker);

// A shelf of the first cabinet (the bottom-most target, asked last) takes it.
void BM_DropSearchDeepestShelf(benchmark::State& state) {
    Place place;
    auto item = place.items[50];
    rt::Point shelf = place.floor->childContainer->globalToLocal(place.pieces[0]->localToGlobal({0, -150}));
    item->setPosition(shelf.x, shelf.y);
    TouchedPointItem record;
    record.view = item;
    for (auto _ : state) benchmark::DoNotOptimize(place.floor->canHandleDrop(record));
    if (place.pieces[0]->taken != 0) state.SetLabel("the cabinet took it, not its shelf");
}
BENCHMARK(BM_DropSearchDeepestShelf);

// A release that no target takes: the search, bounds, areas, line and the depth sort of 140 children.
void BM_DropPlacedOnTheFloor(benchmark::State& state) {
    Place place;
    auto item = place.items[50];
    TouchedPointItem record;
    record.view = item;
    for (auto _ : state) {
        item->setPosition(2900, 100);
        item->propsVo.clear();
        place.floor->handleDrop(record);
    }
}
BENCHMARK(BM_DropPlacedOnTheFloor);

void BM_DepthSort(benchmark::State& state) {
    Place place;
    auto item = place.items[50];
    for (auto _ : state) hospital::vo::SortChildren::sort(*place.floor->childContainer, *item, rt::Point{0, 120});
}
BENCHMARK(BM_DepthSort);

// One displayed frame of the items' own clocks: 100 items at rest on the place and 200 more off the stage.
void BM_MotionClocksAtRest(benchmark::State& state) {
    Place place;
    std::vector<std::shared_ptr<Item>> loose(200);
    for (auto& item : loose) item = std::make_shared<Item>();
    for (auto _ : state) {
        place.clock.advance(41);
        rt::broadcast::dispatch(rt::Event::ENTER_FRAME);
    }
}
BENCHMARK(BM_MotionClocksAtRest);

}  // namespace

BENCHMARK_MAIN();
