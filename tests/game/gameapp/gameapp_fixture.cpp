#include "gameapp_fixture.h"

#include "game/Classes.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "game/vo/DayNightListener.h"
#include "game/vo/GameData.h"
#include "runtime/assets/asset_library.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"

namespace gameapp_test {

rt::FakeAudioBackend& fakeAudio() {
    static rt::FakeAudioBackend* fake = [] {
        auto owned = std::make_unique<rt::FakeAudioBackend>();
        rt::FakeAudioBackend* raw = owned.get();
        for (const char* name : {"FX_CLICK", "FX_LAMP", "FX_BALLOON_BOMB_1", "FX_BALLOON_BOMB_2", "BG_GAME"})
            raw->addSound(name, 300);
        rt::setAudio(std::move(owned));
        hospital::controller::sound::SoundCtrller::getInstance();
        return raw;
    }();
    return *fake;
}

void Panel::move(int dir) {
    open = dir < 0;
    hospital::events::ExEvent event(PERSON_PANEL_MOVE, rt::Value(dir));
    dispatchEvent(event);
}

GameAppTest::GameAppTest() {
    fakeAudio().clearEvents();
    hospital::registerClasses();
    rt::assets().useForClasses();
    rt::tweens().reset();
    rt::timers().reset();
    rt::device().touchSupported = true;
    rt::device().os = "Android 13";
    rt::device().dpi = 144;
    hospital::MouseTouch::init(*stage);
    hospital::core::Ticker::getInstance().setPaused(false);
    hospital::core::Ticker::getInstance().init(*stage);
    auto& screen = hospital::controller::ScreenSolution::getInstance();
    screen.init(1920, 1080);
    screen.update(1920, 1080);
    hospital::vo::DayNightListener::getInstance().reset();
    hospital::vo::GameData::showTurtorial = true;
    panel = std::make_shared<Panel>();
    GameApp::makePersonPanel = [this] { return panel; };
    game = std::make_shared<GameApp>();
    stage->addChild(game);
}

GameAppTest::~GameAppTest() {
    GameApp::makePersonPanel = nullptr;
    stage->removeChildren();
    game.reset();
    rt::tweens().reset();
    rt::timers().reset();
    hospital::vo::DayNightListener::getInstance().reset();
    rt::device() = savedDevice;
    hospital::MouseTouch::init(*stage);
    hospital::controller::ScreenSolution::getInstance().update(1920, 1080);
}

void GameAppTest::frames(int n, std::uint32_t ms) {
    for (int i = 0; i < n; ++i) {
        clock.advance(ms);
        rt::timers().advance();
        rt::audio().pump();
        rt::tweens().advance();
        stage->advanceFrame();
    }
}

std::shared_ptr<Thing> GameAppTest::thingAt(double sx, double sy, std::int32_t kind) {
    auto thing = std::make_shared<Thing>(80, 80, kind);
    auto& into = *floor1().container;
    rt::Point at = into.globalToLocal({sx, sy});
    thing->setPosition(at.x, at.y);
    into.addChild(thing);
    return thing;
}

}  // namespace gameapp_test
