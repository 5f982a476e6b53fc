/*
 * Runs the whole application in a test: the constructor resets the sound, clock and asset state
 * that outlives a single test, startApp() puts a root on the stage, and the frame helpers carry it
 * to the start screen and past its intro. Screens are looked up in the root's container, so the
 * helpers follow whatever screen is at the bottom at that moment. Sound is judged afterwards from
 * the events the fake backend has recorded.
 */
#include "shell_fixture.h"

#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "runtime/assets/asset_library.h"
#include "support/fake_sound.h"

namespace hospital::test {

rt::FakeAudioBackend& fakeAudio() {
    // Installed on the first call and kept for the whole run; the list names the sounds the shell
    // tests need it to know.
    static rt::FakeAudioBackend* fake =
        testsupport::installFakeAudio({"BG_START", "FX_AMBULANCE", "FX_PLAY_BTN", "FX_ADD_WECHAT", "BG_GAME"});
    return *fake;
}

// The sound controller and the ticker are shared by all tests, so a test that ended muted or
// paused must not pass that on. The fake is fetched first, so it is in place before the controller
// is used.
ShellTest::ShellTest() {
    fakeAudio().clearEvents();
    fakeAudio().setMasterVolume(1);
    controller::sound::SoundCtrller::getInstance().autoMute(false);
    rt::assets().useForClasses();
    core::Ticker::getInstance().setPaused(false);
}

ShellTest::~ShellTest() {
    stage->removeChildren();  // the screens leave the stage and stop listening
}

void ShellTest::startApp() {
    app = MainApplication::create();
    stage->addChild(app);
}

void ShellTest::toStartScreen() { frames(135); }

void ShellTest::toPlayable() {
    toStartScreen();
    frames(48);
}

void ShellTest::click(rt::Point at) { input.tap(at.x, at.y); }

rt::Point ShellTest::playButton() const {
    auto screen = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(screenAt(0));
    rt::NodePtr button = screen ? screen->getChildByName("btnPlay") : nullptr;
    // Returns (-1, -1), a point off the stage, when the bottom screen has no play button, so a
    // click there hits nothing.
    return button ? button->localToGlobal({0, 0}) : rt::Point{-1, -1};
}

rt::NodePtr ShellTest::screenAt(int index) const {
    return app->container() && index < app->container()->numChildren() ? app->container()->getChildAt(index) : nullptr;
}

// Music and effects are recorded as different kinds of event; both count as started.
bool ShellTest::started(const std::string& sound) const {
    for (const auto& e : fakeAudio().events())
        if ((e.kind == rt::FakeAudioBackend::Event::Kind::Start || e.kind == rt::FakeAudioBackend::Event::Kind::Music) &&
            e.name == sound)
            return true;
    return false;
}

bool ShellTest::stopped(const std::string& sound) const {
    // A stop event is matched by its id, so the id of the latest start under this name is
    // remembered. Id 0 means no start seen yet.
    rt::PlayingId id = 0;
    for (const auto& e : fakeAudio().events()) {
        if (e.kind == rt::FakeAudioBackend::Event::Kind::Start && e.name == sound) id = e.id;
        if (e.kind == rt::FakeAudioBackend::Event::Kind::Stop && id != 0 && e.id == id) return true;
    }
    return false;
}

}  // namespace hospital::test
