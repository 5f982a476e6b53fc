// reactions_bench: what the thirteen characters cost an item's drag move and a
// frame: the floor's "MOVE_CHECK" report (every character measures its arm
// reach), a food's "FOOD_MOVE" report (every character measures its mouth,
// one follows the food with its eyes) and one frame-clock tick (the red-eye
// clocks), with all thirteen drawn from the game's artwork on one place.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/Classes.h"
#include "game/controller/ScreenSolution.h"
#include "game/core/FoodListener.h"
#include "game/core/Ticker.h"
#include "game/ui/base/FoodItem.h"
#include "game/ui/base/SmallPerson.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/clock.h"
#include "runtime/base/trace.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/frame_broadcast.h"
#include "runtime/display/stage.h"

namespace {

using hospital::ui::base::Person;

class Snack : public hospital::ui::base::FoodItem {
public:
    Snack() {
        areaRect = rt::Rect{-30, -30, 60, 60};
        graphics().beginFill(0xcc3333);
        graphics().drawRect(-30, -30, 60, 60);
    }
    bool canEat() override { return false; }  // followed, never eaten: every report costs the same
};

class Place {
public:
    Place() {
        rt::setTraceSink([](std::string_view) {});
        rt::setAudio(std::make_unique<rt::FakeAudioBackend>());
        hospital::registerClasses();
        rt::assets().useForClasses();
        hospital::controller::ScreenSolution::getInstance().init(1920, 1080);
        hospital::controller::ScreenSolution::getInstance().update(1920, 1080);
        hospital::core::Ticker::getInstance().init(*stage);
        stage->addChild(scene);
        for (int n = 1; n <= 13; ++n) {
            auto p =
                rt::nodeAs<Person>(rt::ClassRegistry::instance().create(hospital::ui::base::SmallPerson::CLASS_NAME));
            p->setName("person" + std::to_string(n));
            p->setPosition(80.0 + (n - 1) * 145.0, 900);
            scene->addChild(p);
            people.push_back(p);
        }
        scene->addChild(item);
        scene->addChild(food);
        // Beside character 7's left hand, and 150 px above its mouth.
        item->setPosition(people[6]->x() - 80, people[6]->y() - 80);
        food->setPosition(people[6]->x(), people[6]->y() - 98 - 150);
    }

    rt::clock::VirtualClock clock{1000};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1920, 1080);
    std::shared_ptr<rt::Sprite> scene = std::make_shared<rt::Sprite>();
    std::vector<std::shared_ptr<Person>> people;
    std::shared_ptr<Snack> item = std::make_shared<Snack>();
    std::shared_ptr<Snack> food = std::make_shared<Snack>();
};

Place& place() {
    static Place p;
    return p;
}

void BM_ArmReachReport(benchmark::State& state) {
    Place& p = place();
    auto record = rt::Record::make({{"view", p.item}});
    for (auto _ : state) hospital::vo::Constant::moveListener().broadcast("MOVE_CHECK", record);
}
BENCHMARK(BM_ArmReachReport);

void BM_FoodReport(benchmark::State& state) {
    Place& p = place();
    auto record = rt::Record::make({{"obj", p.food}});
    for (auto _ : state) hospital::vo::GameData::foodListener().notify(record);
}
BENCHMARK(BM_FoodReport);

void BM_FrameClockTick(benchmark::State& state) {
    Place& p = place();
    for (auto _ : state) {
        p.clock.advance(1000 / 24);
        rt::broadcast::dispatch(rt::Event::ENTER_FRAME);
    }
}
BENCHMARK(BM_FrameClockTick);

}  // namespace

BENCHMARK_MAIN();
