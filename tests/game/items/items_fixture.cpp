#include "items_fixture.h"

#include "game/Classes.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/class_registry.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"

namespace hospital::test {

rt::FakeAudioBackend& ItemsTest::fakeAudio() {
    static rt::FakeAudioBackend* fake = [] {
        auto owned = std::make_unique<rt::FakeAudioBackend>();
        rt::FakeAudioBackend* raw = owned.get();
        for (const char* name : {"FX_CLICK", "FX_ANTI_FIRE", "FX_DO_UNPACK"}) raw->addSound(name);
        rt::setAudio(std::move(owned));
        controller::sound::SoundCtrller::getInstance();
        return raw;
    }();
    return *fake;
}

ItemsTest::ItemsTest() {
    fakeAudio().clearEvents();
    registerClasses();
    rt::assets().useForClasses();
    rt::tweens().reset();
    rt::timers().reset();
    core::Ticker::getInstance().setPaused(false);
    core::Ticker::getInstance().init(*stage);
    stage->addChild(floor);
}

ItemsTest::~ItemsTest() {
    stage->removeChildren();
    rt::tweens().reset();
    rt::timers().reset();
}

rt::NodePtr ItemsTest::place(const std::string& className, rt::Point at) {
    rt::NodePtr node = rt::ClassRegistry::instance().create(className);
    if (!node) return nullptr;
    node->setPosition(at.x, at.y);
    floor->addChild(node);
    return node;
}

void ItemsTest::frames(int n) {
    for (int i = 0; i < n; ++i) {
        clock.advance(FRAME_MS);
        rt::timers().advance();
        rt::audio().pump();
        rt::tweens().advance();
        stage->advanceFrame();
    }
}

void ItemsTest::tell(ui::base::InteractiveObj& item, const std::string& type) {
    item.doAction(ui::base::InteractiveObj::action(type));
}

bool ItemsTest::sounding(const std::string& sound) const {
    rt::PlayingId latest = 0;
    for (const auto& e : fakeAudio().events())
        if (e.kind == rt::FakeAudioBackend::Event::Kind::Start && e.name == sound) latest = e.id;
    if (!latest) return false;
    for (rt::PlayingId id : fakeAudio().sounding())
        if (id == latest) return true;
    return false;
}

}  // namespace hospital::test
