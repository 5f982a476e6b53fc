#include "shell_fixture.h"

#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "runtime/assets/asset_library.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"

namespace hospital::test {

rt::FakeAudioBackend& fakeAudio() {
    static rt::FakeAudioBackend* fake = [] {
        auto owned = std::make_unique<rt::FakeAudioBackend>();
        rt::FakeAudioBackend* raw = owned.get();
        for (const char* name : {"BG_START", "FX_AMBULANCE", "FX_PLAY_BTN", "FX_ADD_WECHAT", "BG_GAME"})
            raw->addSound(name);
        rt::setAudio(std::move(owned));
        controller::sound::SoundCtrller::getInstance();
        return raw;
    }();
    return *fake;
}

ShellTest::ShellTest() {
    fakeAudio().clearEvents();
    fakeAudio().setMasterVolume(1);
    controller::sound::SoundCtrller::getInstance().autoMute(false);
    rt::assets().useForClasses();
    rt::tweens().reset();
    rt::timers().reset();
    core::Ticker::getInstance().setPaused(false);
    stage = std::make_shared<rt::Stage>(1920, 1080);
}

ShellTest::~ShellTest() {
    stage->removeChildren();  // the screens leave the stage and stop listening
    rt::tweens().reset();
    rt::timers().reset();
}

void ShellTest::startApp() {
    app = MainApplication::create();
    stage->addChild(app);
}

void ShellTest::frames(int n) {
    for (int i = 0; i < n; ++i) {
        clock.advance(FRAME_MS);
        rt::timers().advance();
        rt::audio().pump();
        rt::tweens().advance();
        stage->advanceFrame();
    }
}

void ShellTest::toStartScreen() { frames(135); }

void ShellTest::toPlayable() {
    toStartScreen();
    frames(48);
}

void ShellTest::click(rt::Point at) {
    rt::InputInjector input(*stage);
    input.tap(at.x, at.y);
}

rt::Point ShellTest::playButton() const {
    auto screen = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(screenAt(0));
    rt::NodePtr button = screen ? screen->getChildByName("btnPlay") : nullptr;
    return button ? button->localToGlobal({0, 0}) : rt::Point{-1, -1};
}

rt::NodePtr ShellTest::screenAt(int index) const {
    return app->container() && index < app->container()->numChildren() ? app->container()->getChildAt(index) : nullptr;
}

bool ShellTest::started(const std::string& sound) const {
    for (const auto& e : fakeAudio().events())
        if ((e.kind == rt::FakeAudioBackend::Event::Kind::Start || e.kind == rt::FakeAudioBackend::Event::Kind::Music) &&
            e.name == sound)
            return true;
    return false;
}

bool ShellTest::stopped(const std::string& sound) const {
    rt::PlayingId id = 0;
    for (const auto& e : fakeAudio().events()) {
        if (e.kind == rt::FakeAudioBackend::Event::Kind::Start && e.name == sound) id = e.id;
        if (e.kind == rt::FakeAudioBackend::Event::Kind::Stop && id != 0 && e.id == id) return true;
    }
    return false;
}

}  // namespace hospital::test
