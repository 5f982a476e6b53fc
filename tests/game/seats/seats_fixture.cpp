/*
 * Puts a game room on the test stage and plays drags into it without a real finger. enter builds
 * the room and the drag harness for it, and has to succeed before dropAt, which moves a thing into
 * the drag layer and hands it to the room's own drop handling. settle then runs frames until the
 * motions that follow are over. The audio fake, the device settings and the characters are shared
 * between tests, so the constructor and person clear what was left and the destructor puts the
 * device back.
 */
#include "seats_fixture.h"

#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/PersonPanel.h"
#include "game/vo/DayNightListener.h"
#include "runtime/base/device.h"
#include "runtime/display/class_registry.h"
#include "support/fake_sound.h"

namespace seats_test {
namespace {

rt::FakeAudioBackend& fakeAudio() {
    // Installed at the first call and kept for the whole run, so later tests get the same fake
    // with its earlier events; the constructor clears them for that reason.
    static rt::FakeAudioBackend* fake =
        testsupport::installFakeAudio({"FX_CLICK", "FX_TAN_MA", "FX_TI_ZHONG", "FX_CHAIR_UP_DOWN", "FX_LIAN",
                                       "FX_SHOWER", "FX_LAMP", "FX_XIN_DIAN_TU"},
                                      400);
    return *fake;
}

}  // namespace

// The device is copied before the body runs, so the copy holds the settings from before full
// screen or touch is set.
SeatsTest::SeatsTest() : savedDevice(rt::device()) {
    fakeAudio().clearEvents();
    testsupport::useGameClasses();
    testsupport::startTicker(*stage);
    testsupport::useFullScreen();
    hospital::vo::DayNightListener::getInstance().reset();
}

SeatsTest::~SeatsTest() {
    // The harness works on the stage and the room, so it goes before they are taken apart.
    // MouseTouch is set up last, after the device is restored, so the next test does not inherit
    // touch input.
    harness.reset();
    stage->removeChildren();
    hospital::controller::sound::SoundCtrller::getInstance().stopAllFxs();
    rt::device() = savedDevice;
    hospital::MouseTouch::init(*stage);
}

void SeatsTest::useTouch() {
    // The device has to say touch before MouseTouch is initialised from it.
    rt::device().touchSupported = true;
    rt::device().os = "Android 13";
    hospital::MouseTouch::init(*stage);
}

std::shared_ptr<BaseFloor> SeatsTest::enter(const std::string& roomClass, bool bare) {
    // The old harness goes before its room does. When the class yields no BaseFloor, room and
    // harness both stay null and nothing can be dropped.
    harness.reset();
    if (room) room->removeFromParent();
    room = std::dynamic_pointer_cast<BaseFloor>(rt::ClassRegistry::instance().create(roomClass));
    if (!room) return nullptr;
    // Emptied before the room joins the stage, so its own pieces get no frame there.
    if (bare) room->container->removeChildren();
    stage->addChild(room);
    room->setX(-600);
    harness = std::make_unique<testsupport::DragHarness>(*stage, *room);
    return room;
}

rt::NodePtr SeatsTest::placePiece(const std::string& className, rt::Point at) {
    if (!room) enter("ui.menzhen.MenZhenStore");
    rt::NodePtr node = rt::ClassRegistry::instance().create(className);
    if (!node) return nullptr;
    node->setPosition(at.x, at.y);
    room->container->addChild(node);
    return node;
}

std::shared_ptr<Person> SeatsTest::person(int n) {
    auto who = std::dynamic_pointer_cast<Person>(hospital::ui::PersonPanel::getInstance()->getPerson(n));
    if (!who) return nullptr;
    // The panel is a singleton, so a character can arrive with the parent, motions, scale or turn
    // of an earlier use; these would shift its place in the next drop.
    who->removeFromParent();
    who->forgetMoves();
    who->setScale(1);
    who->setRotation(0);
    who->doAction(InteractiveObj::action("Handled"));
    return who;
}

void SeatsTest::dropAt(const rt::NodePtr& thing, const rt::DisplayObject& space, rt::Point at) {
    harness->dragLayer->addChild(thing);
    // The target goes from space to the stage and from there into the drag layer, whose child the
    // thing now is, so it stands at the right spot whatever the two layers' offsets.
    rt::Point p = harness->dragLayer->globalToLocal(space.localToGlobal(at));
    thing->setPosition(p.x, p.y);
    hospital::vo::TouchedPointItem record;
    record.view = thing;
    if (auto* item = dynamic_cast<InteractiveObj*>(thing.get())) item->doAction(InteractiveObj::action("DragStop"));
    room->handleDrop(record);
}

void SeatsTest::settle(InteractiveObj& thing, int limit) {
    // A motion may be over while its completion is still due, so both are waited for. At the limit
    // it returns without a failure, and the two frames after the loop run in any case.
    for (int i = 0; i < limit && (!thing.propsVo.empty() || thing.moveCompleteCallback); ++i) frames(1);
    frames(2);
}

std::vector<std::string> SeatsTest::takeSounds() { return testsupport::takeStarted(fakeAudio()); }

bool SeatsTest::sounding(const std::string& sound) const { return testsupport::isSounding(fakeAudio(), sound); }

int SeatsTest::soundingCount(const std::string& sound) const {
    int n = 0;
    for (rt::PlayingId id : fakeAudio().sounding())
        for (const auto& e : fakeAudio().events())
            if (e.kind == rt::FakeAudioBackend::Event::Kind::Start && e.id == id && e.name == sound) ++n;
    return n;
}

rt::Point SeatsTest::originIn(const rt::DisplayObject& node, const rt::DisplayObject& space) {
    // A node's position is in its parent's coordinates; without a parent it is taken as a stage
    // position.
    rt::Point p{node.x(), node.y()};
    if (node.parent()) p = node.parent()->localToGlobal(p);
    return space.globalToLocal(p);
}

bool SeatsTest::inside(const rt::DisplayObject& node, const rt::DisplayObject& holder) {
    // The walk starts at the parent, so a node is not inside itself, and one without a parent is
    // inside nothing.
    for (const rt::DisplayObject* p = node.parent(); p; p = p->parent())
        if (p == &holder) return true;
    return false;
}

}  // namespace seats_test
