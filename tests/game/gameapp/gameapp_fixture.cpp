/*
 * Gives each test a game screen of its own and clears up what it changed outside itself. The
 * constructor sets the device, the ticker and the panel factory before it creates the game. The
 * destructor clears the factory, tweens and timers and puts the saved device back.
 */
#include "gameapp_fixture.h"

#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/events/ExEvent.h"
#include "game/vo/DayNightListener.h"
#include "game/vo/GameData.h"
#include "support/fake_sound.h"

namespace gameapp_test {

rt::FakeAudioBackend& fakeAudio() {
    // Installed once per process; the constructor just clears its recorded events.
    static rt::FakeAudioBackend* fake = testsupport::installFakeAudio(
        {"FX_CLICK", "FX_LAMP", "FX_BALLOON_BOMB_1", "FX_BALLOON_BOMB_2", "BG_GAME"}, 300);
    return *fake;
}

void Panel::move(int dir) {
    // Set before the event goes out, so a listener already reads the new state.
    open = dir < 0;
    hospital::events::ExEvent event(PERSON_PANEL_MOVE, rt::Value(dir));
    dispatchEvent(event);
}

GameAppTest::GameAppTest() {
    fakeAudio().clearEvents();
    testsupport::useGameClasses();
    rt::device().touchSupported = true;
    rt::device().os = "Android 13";
    rt::device().dpi = 144;
    hospital::MouseTouch::init(*stage);
    testsupport::startTicker(*stage);
    testsupport::useFullScreen();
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
    // Run again after the device is restored, so that it starts from those values.
    hospital::MouseTouch::init(*stage);
    hospital::controller::ScreenSolution::getInstance().update(1920, 1080);
}

std::shared_ptr<Thing> GameAppTest::thingAt(double sx, double sy, std::int32_t kind) {
    auto thing = std::make_shared<Thing>(80, 80, kind);
    auto& into = *floor1().container;
    // A child's position is relative to its parent, so the stage point is converted first.
    rt::Point at = into.globalToLocal({sx, sy});
    thing->setPosition(at.x, at.y);
    into.addChild(thing);
    return thing;
}

}  // namespace gameapp_test
