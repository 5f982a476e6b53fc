#include "objects_fixture.h"

#include "game/Classes.h"
#include "game/Linkage.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "runtime/display/frame_broadcast.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"

namespace objects_test {

rt::FakeAudioBackend& fakeAudio() {
    static rt::FakeAudioBackend* fake = [] {
        auto owned = std::make_unique<rt::FakeAudioBackend>();
        rt::FakeAudioBackend* raw = owned.get();
        for (const char* name : {"FX_CLICK", "FX_IN_RUBBISH_BIN"}) raw->addSound(name);
        rt::setAudio(std::move(owned));
        hospital::controller::sound::SoundCtrller::getInstance();
        return raw;
    }();
    return *fake;
}

ObjectsTest::ObjectsTest() {
    fakeAudio().clearEvents();
    hospital::registerClasses();
    hospital::link<BaseFloor>("fixture.Floor");
    library.load(std::string(OBJECTS_FIXTURE_DIR));
    library.useForClasses();
    rt::tweens().reset();
    rt::timers().reset();
    hospital::controller::ScreenSolution::getInstance().init(1920, 1080);
    hospital::controller::ScreenSolution::getInstance().update(1920, 1080);
    hospital::core::Ticker::getInstance().setPaused(false);
    hospital::core::Ticker::getInstance().init(*stage);
}

ObjectsTest::~ObjectsTest() {
    stage->removeChildren();
    rt::tweens().reset();
    rt::timers().reset();
}

void ObjectsTest::frame(std::uint32_t ms) {
    clock.advance(ms);
    rt::timers().advance();
    rt::tweens().advance();
    rt::broadcast::dispatch(rt::Event::ENTER_FRAME);
}

void ObjectsTest::frames(int n, std::uint32_t ms) {
    for (int i = 0; i < n; ++i) frame(ms);
}

void ObjectsTest::settle(InteractiveObj& item, int limit) {
    for (int i = 0; i < limit && (!item.propsVo.empty() || item.moveCompleteCallback); ++i) frame();
}

std::shared_ptr<BaseFloor> ObjectsTest::makeFloor(bool onStage) {
    auto floor = rt::nodeAs<BaseFloor>(library.instantiate("fixture.Floor"));
    if (floor && onStage) stage->addChild(floor);
    return floor;
}

}  // namespace objects_test
