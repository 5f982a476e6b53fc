/*
 * Brings up what the object tests share: emptied fake sound, registered classes, a loaded artwork
 * library and a running stage ticker. Classes are registered and linked before the library loads,
 * and makeFloor depends on that link.
 */
#include "objects_fixture.h"

#include "game/Classes.h"
#include "game/Linkage.h"
#include "support/fake_sound.h"

namespace objects_test {

rt::FakeAudioBackend& fakeAudio() {
    static rt::FakeAudioBackend* fake = testsupport::installFakeAudio({"FX_CLICK", "FX_IN_RUBBISH_BIN"});
    return *fake;
}

ObjectsTest::ObjectsTest() {
    fakeAudio().clearEvents();
    hospital::registerClasses();
    hospital::link<BaseFloor>("fixture.Floor");
    library.load(std::string(OBJECTS_FIXTURE_DIR));
    library.useForClasses();
    testsupport::useFullScreen();
    testsupport::startTicker(*stage);
}

// What the library made leaves the stage while the library lives.
ObjectsTest::~ObjectsTest() { stage->removeChildren(); }

// Returns quietly when the limit runs out, so callers must check the resting place themselves.
void ObjectsTest::settle(InteractiveObj& item, int limit) {
    for (int i = 0; i < limit && (!item.propsVo.empty() || item.moveCompleteCallback); ++i) frame();
}

std::shared_ptr<BaseFloor> ObjectsTest::makeFloor(bool onStage) {
    auto floor = rt::nodeAs<BaseFloor>(library.instantiate("fixture.Floor"));
    if (floor && onStage) stage->addChild(floor);
    return floor;
}

}  // namespace objects_test
