#include "characters_fixture.h"

#include "game/Classes.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/frame_broadcast.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"

namespace characters_test {

rt::FakeAudioBackend& fakeAudio() {
    static rt::FakeAudioBackend* fake = [] {
        auto owned = std::make_unique<rt::FakeAudioBackend>();
        rt::FakeAudioBackend* raw = owned.get();
        for (const char* name : {"FX_CLICK", "FX_EAT", "FX_TOU_YUN"}) raw->addSound(name);
        for (int i = 1; i <= 13; ++i) raw->addSound("FX_ANIMAL_" + std::to_string(i));
        for (int i = 1; i <= 6; ++i) raw->addSound("FX_YA_" + std::to_string(i));
        rt::setAudio(std::move(owned));
        hospital::controller::sound::SoundCtrller::getInstance();
        return raw;
    }();
    return *fake;
}

Box::Box(std::int32_t kind, double w, double h) {
    type = kind;
    areaRect = rt::Rect{-w / 2, -h, w, h};
    graphics().beginFill(0x3366cc);
    graphics().drawRect(-w / 2, -h, w, h);
}

void Box::doAction(const rt::RecordPtr& action) {
    InteractiveObj::doAction(action);
    if (action) seen.push_back(action->string("type"));
}

CharacterTest::CharacterTest() {
    fakeAudio().clearEvents();
    hospital::registerClasses();
    library.load(HOSPITAL_ASSETS_DIR);
    library.useForClasses();
    rt::tweens().reset();
    rt::timers().reset();
    hospital::controller::ScreenSolution::getInstance().init(1920, 1080);
    hospital::controller::ScreenSolution::getInstance().update(1920, 1080);
    hospital::core::Ticker::getInstance().setPaused(false);
    hospital::core::Ticker::getInstance().init(*stage);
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
    rt::tweens().reset();
    rt::timers().reset();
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
    rt::Point shifted = p.localToGlobal({2 * at.x - c.x, 2 * at.y - c.y});
    thing->setPosition(shifted.x, shifted.y);
}

void CharacterTest::dropAt(Person& p, const std::shared_ptr<InteractiveObj>& thing, rt::Point at) {
    place(p, thing, at);
    hospital::vo::TouchedPointItem record;
    record.view = thing;
    p.handleDrop(record);
}

void CharacterTest::frame(std::uint32_t ms) {
    clock.advance(ms);
    rt::timers().advance();
    rt::tweens().advance();
    rt::broadcast::dispatch(rt::Event::ENTER_FRAME);
}

void CharacterTest::frames(int n, std::uint32_t ms) {
    for (int i = 0; i < n; ++i) frame(ms);
}

bool CharacterTest::played(const std::string& sound) const {
    for (const auto& e : fakeAudio().events())
        if (e.kind == rt::FakeAudioBackend::Event::Kind::Start && e.name == sound) return true;
    return false;
}

}  // namespace characters_test
