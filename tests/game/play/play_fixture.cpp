/*
 * Sets up and clears the stage for the play tests, puts game objects on it by class name and tells
 * which sounds have started. The fake audio, the clocks' shared time and the sound controller
 * outlive a single test, so they are reset around each one.
 */
#include "play_fixture.h"

#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/dpstore/Clock.h"
#include "runtime/display/class_registry.h"
#include "support/fake_sound.h"

namespace hospital::test {

rt::FakeAudioBackend& PlayTest::fakeAudio() {
    // Installed once, on first use, and then shared by every test; the constructor therefore
    // clears the events left by the test before.
    static rt::FakeAudioBackend* fake = [] {
        // "sd_fen" is left out: a word that cannot start.
        std::vector<std::string> names = {"FX_CLICK",  "FX_TEL",   "FX_DRIER", "FX_SHUI_LONG_TOU", "FX_WATER_FIRE",
                                          "en_sd_now", "en_sd_am", "en_sd_pm", "en_sd_30",         "en_sd_40",
                                          "en_sd_50",  "sd_time",  "sd_dian"};
        // Numbers to 20 and the tens above make every English minute; Chinese needs only 0 to 10,
        // as 47 is 4, 10, 7.
        for (int n = 0; n <= 20; ++n) names.push_back("en_sd_" + std::to_string(n));
        for (int n = 0; n <= 10; ++n) names.push_back("sd_" + std::to_string(n));
        return testsupport::installFakeAudio(names, WORD_MS);
    }();
    return *fake;
}

PlayTest::PlayTest() {
    fakeAudio().clearEvents();
    testsupport::useGameClasses();
    ui::dpstore::Clock::reset();
    testsupport::startTicker(*stage);
    testsupport::useFullScreen();
    stage->addChild(scene);
}

PlayTest::~PlayTest() {
    stage->removeChildren();
    ui::dpstore::Clock::reset();
    controller::sound::SoundCtrller::getInstance().stopAllFxs();
}

rt::NodePtr PlayTest::place(const std::string& className, rt::Point at) {
    rt::NodePtr node = rt::ClassRegistry::instance().create(className);
    // An unknown class gives null, which make passes on.
    if (!node) return nullptr;
    node->setPosition(at.x, at.y);
    scene->addChild(node);
    return node;
}

std::vector<std::string> PlayTest::takeSounds() { return testsupport::takeStarted(fakeAudio()); }

bool PlayTest::sounding(const std::string& sound) const { return testsupport::isSounding(fakeAudio(), sound); }

int PlayTest::soundingCount(const std::string& sound) const {
    return testsupport::soundingCount(fakeAudio(), sound);
}

}  // namespace hospital::test
