#include "floor_fixture.h"

#include "game/Classes.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/vo/DayNightListener.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/class_registry.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"

namespace hospital::test {
namespace {

rt::FakeAudioBackend& fakeAudio() {
    static rt::FakeAudioBackend* fake = [] {
        auto owned = std::make_unique<rt::FakeAudioBackend>();
        rt::FakeAudioBackend* raw = owned.get();
        for (const char* name : {"FX_LAMP", "FX_SWITCH_DAY_NIGHT"}) raw->addSound(name, 300);
        rt::setAudio(std::move(owned));
        controller::sound::SoundCtrller::getInstance();
        return raw;
    }();
    return *fake;
}

}  // namespace

FloorTest::FloorTest() {
    fakeAudio().clearEvents();
    hospital::registerClasses();
    rt::assets().useForClasses();
    rt::tweens().reset();
    rt::timers().reset();
    core::Ticker::getInstance().setPaused(false);
    controller::ScreenSolution::getInstance().init(1920, 1080);
    controller::ScreenSolution::getInstance().update(1920, 1080);
    vo::DayNightListener::getInstance().reset();
}

FloorTest::~FloorTest() {
    stage->removeChildren();
    rt::tweens().reset();
    rt::timers().reset();
    vo::DayNightListener::getInstance().reset();
}

rt::NodePtr FloorTest::create(const std::string& className) { return rt::ClassRegistry::instance().create(className); }

void FloorTest::frames(int n) {
    for (int i = 0; i < n; ++i) {
        clock.advance(FRAME_MS);
        rt::timers().advance();
        rt::audio().pump();
        rt::tweens().advance();
        stage->advanceFrame();
    }
}

std::vector<std::string> FloorTest::takeSounds() {
    std::vector<std::string> names;
    for (const auto& e : fakeAudio().events())
        if (e.kind == rt::FakeAudioBackend::Event::Kind::Start) names.push_back(e.name);
    fakeAudio().clearEvents();
    return names;
}

rt::Point FloorTest::onStage(const rt::DisplayObject& node, rt::Point local) { return node.localToGlobal(local); }

}  // namespace hospital::test
