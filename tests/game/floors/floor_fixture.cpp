/*
 * Puts state that outlives a single test, such as the pause flag and day or night, back to a known
 * start around each floor test.
 */
#include "floor_fixture.h"

#include "game/core/Ticker.h"
#include "game/vo/DayNightListener.h"
#include "runtime/display/class_registry.h"
#include "support/fake_sound.h"

namespace hospital::test {
namespace {

rt::FakeAudioBackend& fakeAudio() {
    // Installed on first use and kept for the whole run, so the constructor has to clear events
    // left by earlier tests.
    static rt::FakeAudioBackend* fake = testsupport::installFakeAudio({"FX_LAMP", "FX_SWITCH_DAY_NIGHT"}, 300);
    return *fake;
}

}  // namespace

FloorTest::FloorTest() {
    fakeAudio().clearEvents();
    testsupport::useGameClasses();
    core::Ticker::getInstance().setPaused(false);
    testsupport::useFullScreen();
    vo::DayNightListener::getInstance().reset();
}

FloorTest::~FloorTest() {
    stage->removeChildren();
    vo::DayNightListener::getInstance().reset();
}

rt::NodePtr FloorTest::create(const std::string& className) { return rt::ClassRegistry::instance().create(className); }

std::vector<std::string> FloorTest::takeSounds() { return testsupport::takeStarted(fakeAudio()); }

rt::Point FloorTest::onStage(const rt::DisplayObject& node, rt::Point local) { return node.localToGlobal(local); }

}  // namespace hospital::test
