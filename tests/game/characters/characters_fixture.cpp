/*
 * Builds the stage on which a character test runs: sound on a fake, the game's classes from the
 * library, a ticker and one scene sprite that holds characters and items. The constructor starts
 * it all and listens for drag starts and drops, which onDrag turns into entries of raised for the
 * tests to read. The static counters of Person and the fake's event log outlive a test, so both
 * are reset at its start.
 */
#include "characters_fixture.h"

#include "runtime/display/class_registry.h"
#include "support/fake_sound.h"

namespace characters_test {

rt::FakeAudioBackend& fakeAudio() {
    static rt::FakeAudioBackend* fake = [] {
        std::vector<std::string> names = {"FX_CLICK", "FX_EAT", "FX_TOU_YUN"};
        for (int i = 1; i <= 13; ++i) names.push_back("FX_ANIMAL_" + std::to_string(i));
        for (int i = 1; i <= 6; ++i) names.push_back("FX_YA_" + std::to_string(i));
        return testsupport::installFakeAudio(names);
    }();
    return *fake;
}

CharacterTest::CharacterTest() {
    fakeAudio().clearEvents();
    testsupport::useGameClasses(library);
    testsupport::useFullScreen();
    testsupport::startTicker(*stage);
    stage->addChild(scene);
    for (const char* type : {hospital::events::DragEvent::DRAG_START, hospital::events::DragEvent::DRAG_DROP})
        stage->addEventListener(type, rt::bind(this, &CharacterTest::onDrag));
    Person::eyeSickers = 0;
    Person::foodEatCount = 0;
}

CharacterTest::~CharacterTest() {
    for (const char* type : {hospital::events::DragEvent::DRAG_START, hospital::events::DragEvent::DRAG_DROP})
        stage->removeEventListener(type, rt::bind(this, &CharacterTest::onDrag));
    stage->removeChildren();
}

void CharacterTest::onDrag(rt::Event& event) {
    auto& drag = static_cast<hospital::events::DragEvent&>(event);
    Raised r{event.type(), nullptr, drag.lastHandler()};
    if (const auto& record = drag.touchedPointItem()) {
        r.view = record->view;
        r.curPoint = record->curPoint;
        r.touchedId = record->touchedId;
    }
    raised.push_back(r);
}

std::shared_ptr<SmallPerson> CharacterTest::person(int n, double x, double y) {
    auto p = rt::nodeAs<SmallPerson>(rt::ClassRegistry::instance().create(SmallPerson::CLASS_NAME));
    if (!p) return nullptr;
    // The name has to be set before addChild, since entering the scene sets the character up by
    // the number in it.
    p->setName("person" + std::to_string(n));
    p->setPosition(x, y);
    scene->addChild(p);
    return p;
}

std::shared_ptr<InteractiveObj> CharacterTest::item(const std::string& className) {
    return rt::nodeAs<InteractiveObj>(rt::ClassRegistry::instance().create(className));
}

void CharacterTest::place(Person& p, const std::shared_ptr<InteractiveObj>& thing, rt::Point at) {
    rt::Point stagePoint = p.localToGlobal(at);
    thing->setPosition(stagePoint.x, stagePoint.y);
    scene->addChild(thing);
    rt::Rect r = thing->getValidRect(p);
    rt::Point c{r.x + r.width / 2, r.y + r.height / 2};
    // The item was first put with its registration point at the target; now it is moved by the gap
    // to its rectangle's centre c, giving at + (at - c). With at (0, -60) and c (20, -40) it goes
    // to (-20, -80).
    rt::Point shifted = p.localToGlobal({2 * at.x - c.x, 2 * at.y - c.y});
    thing->setPosition(shifted.x, shifted.y);
}

void CharacterTest::dropAt(Person& p, const std::shared_ptr<InteractiveObj>& thing, rt::Point at) {
    place(p, thing, at);
    hospital::vo::TouchedPointItem record;
    record.view = thing;
    p.handleDrop(record);
}

bool CharacterTest::played(const std::string& sound) const { return testsupport::wasStarted(fakeAudio(), sound); }

}  // namespace characters_test
