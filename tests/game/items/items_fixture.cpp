/*
 * Sets up the stage, ticker and floor that each item test starts from, and creates items by
 * registered class name.
 */
#include "items_fixture.h"

#include "runtime/display/class_registry.h"
#include "support/fake_sound.h"

namespace hospital::test {

rt::FakeAudioBackend& ItemsTest::fakeAudio() {
    // Installed once and shared by all tests of the process, so the constructor clears its events.
    static rt::FakeAudioBackend* fake = testsupport::installFakeAudio({"FX_CLICK", "FX_ANTI_FIRE", "FX_DO_UNPACK"});
    return *fake;
}

ItemsTest::ItemsTest() {
    fakeAudio().clearEvents();
    testsupport::useGameClasses();
    testsupport::startTicker(*stage);
    stage->addChild(floor);
}

rt::NodePtr ItemsTest::place(const std::string& className, rt::Point at) {
    rt::NodePtr node = rt::ClassRegistry::instance().create(className);
    // Nothing is added to the floor in this case; make() passes the null on.
    if (!node) return nullptr;
    node->setPosition(at.x, at.y);
    floor->addChild(node);
    return node;
}

void ItemsTest::tell(ui::base::InteractiveObj& item, const std::string& type) {
    item.doAction(ui::base::InteractiveObj::action(type));
}

bool ItemsTest::sounding(const std::string& sound) const { return testsupport::isSounding(fakeAudio(), sound); }

}  // namespace hospital::test
