#include "play_fixture.h"

#include "game/Classes.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/ui/dpstore/Clock.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/class_registry.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"

namespace hospital::test {

rt::FakeAudioBackend& PlayTest::fakeAudio() {
    static rt::FakeAudioBackend* fake = [] {
        auto owned = std::make_unique<rt::FakeAudioBackend>();
        rt::FakeAudioBackend* raw = owned.get();
        for (const char* name : {"FX_CLICK", "FX_TEL", "FX_DRIER", "FX_SHUI_LONG_TOU", "FX_WATER_FIRE"})
            raw->addSound(name, WORD_MS);
        // "sd_fen" is left out: a word that cannot start.
        std::vector<std::string> words = {"en_sd_now", "en_sd_am", "en_sd_pm", "en_sd_30", "en_sd_40", "en_sd_50",
                                          "sd_time",   "sd_dian"};
        for (int n = 0; n <= 20; ++n) words.push_back("en_sd_" + std::to_string(n));
        for (int n = 0; n <= 10; ++n) words.push_back("sd_" + std::to_string(n));
        for (const std::string& w : words) raw->addSound(w, WORD_MS);
        rt::setAudio(std::move(owned));
        controller::sound::SoundCtrller::getInstance();
        return raw;
    }();
    return *fake;
}

PlayTest::PlayTest() {
    fakeAudio().clearEvents();
    registerClasses();
    rt::assets().useForClasses();
    rt::tweens().reset();
    rt::timers().reset();
    ui::dpstore::Clock::reset();
    core::Ticker::getInstance().setPaused(false);
    core::Ticker::getInstance().init(*stage);
    controller::ScreenSolution::getInstance().init(1920, 1080);
    controller::ScreenSolution::getInstance().update(1920, 1080);
    stage->addChild(scene);
}

PlayTest::~PlayTest() {
    stage->removeChildren();
    ui::dpstore::Clock::reset();
    controller::sound::SoundCtrller::getInstance().stopAllFxs();
    rt::tweens().reset();
    rt::timers().reset();
}

rt::NodePtr PlayTest::place(const std::string& className, rt::Point at) {
    rt::NodePtr node = rt::ClassRegistry::instance().create(className);
    if (!node) return nullptr;
    node->setPosition(at.x, at.y);
    scene->addChild(node);
    return node;
}

void PlayTest::frames(int n) {
    for (int i = 0; i < n; ++i) {
        clock.advance(FRAME_MS);
        rt::timers().advance();
        rt::audio().pump();
        rt::tweens().advance();
        stage->advanceFrame();
    }
}

std::vector<std::string> PlayTest::takeSounds() {
    std::vector<std::string> names;
    for (const auto& e : fakeAudio().events())
        if (e.kind == rt::FakeAudioBackend::Event::Kind::Start) names.push_back(e.name);
    fakeAudio().clearEvents();
    return names;
}

bool PlayTest::sounding(const std::string& sound) const {
    rt::PlayingId latest = 0;
    for (const auto& e : fakeAudio().events())
        if (e.kind == rt::FakeAudioBackend::Event::Kind::Start && e.name == sound) latest = e.id;
    if (!latest) return false;
    for (rt::PlayingId id : fakeAudio().sounding())
        if (id == latest) return true;
    return false;
}

int PlayTest::soundingCount(const std::string& sound) const {
    int count = 0;
    for (rt::PlayingId id : fakeAudio().sounding())
        for (const auto& e : fakeAudio().events())
            if (e.kind == rt::FakeAudioBackend::Event::Kind::Start && e.id == id && e.name == sound) ++count;
    return count;
}

}  // namespace hospital::test
