/*
 * Sets up a bare floor on the test stage and imitates the steps of a drag for the carrier tests.
 * The constructor builds the floor and the drag harness, place() and person() put things into the
 * floor's content layer, and dropCentredAt() works out a position and hands over to dropAt(). The
 * fake sound is shared by all tests, so the constructor clears its events each time.
 */
#include "carriers_fixture.h"

#include "game/ui/base/SmallPerson.h"
#include "runtime/display/class_registry.h"
#include "support/fake_sound.h"

namespace carriers_test {

rt::FakeAudioBackend& fakeAudio() {
    static rt::FakeAudioBackend* fake =
        testsupport::installFakeAudio({"FX_CLICK", "FX_IN_RUBBISH_BIN", "FX_BABY_HAPPY", "FX_COMPLETE"});
    return *fake;
}

CarriersTest::CarriersTest() {
    fakeAudio().clearEvents();
    testsupport::useGameClasses(library);
    testsupport::useFullScreen();
    testsupport::startTicker(*stage);

    floor = std::make_shared<BaseFloor>();
    // The floor is made by hand, so its named layers are added before onConstructed() runs.
    for (const char* part : {"bg", "containerView", "areaViews"}) {
        auto layer = std::make_shared<rt::MovieClip>();
        layer->setName(part);
        if (std::string(part) == "bg") {
            layer->graphics().beginFill(0xf0e0d0);
            layer->graphics().drawRect(0, 0, 2400, 1080);
        }
        floor->addChild(layer);
    }
    floor->onConstructed();
    floor->setX(-BaseFloor::MARGIN);  // the content layer's x 0 at the stage's left edge, after the shift
    stage->addChild(floor);
    drag = std::make_unique<testsupport::DragHarness>(*stage, *floor);
}

// The harness was built on the stage and the floor, so it goes first.
CarriersTest::~CarriersTest() {
    drag.reset();
    stage->removeChildren();
}

rt::NodePtr CarriersTest::place(const std::string& className, double x, double y) {
    rt::NodePtr node = rt::ClassRegistry::instance().create(className);
    if (!node) return nullptr;
    node->setPosition(x, y);
    floor->childContainer->addChild(node);
    return node;
}

std::shared_ptr<InteractiveObj> CarriersTest::person(int n, double x, double y) {
    auto p = rt::nodeAs<InteractiveObj>(rt::ClassRegistry::instance().create(hospital::ui::base::SmallPerson::CLASS_NAME));
    if (!p) return nullptr;
    p->setName("person" + std::to_string(n));
    p->setPosition(x, y);
    floor->childContainer->addChild(p);
    return p;
}

// Keeps the order of a release: into the drag layer, DragStop, the floor's choice of a taker, then
// Handled.
void CarriersTest::dropAt(const std::shared_ptr<InteractiveObj>& item, rt::Point stagePoint) {
    drag->dragLayer->addChild(item);
    rt::Point local = drag->dragLayer->globalToLocal(stagePoint);
    item->setPosition(local.x, local.y);
    TouchedPointItem record;
    record.view = item;
    item->doAction(InteractiveObj::action("DragStop"));
    floor->handleDrop(record);
    item->doAction(InteractiveObj::action("Handled"));
}

void CarriersTest::dropCentredAt(const std::shared_ptr<InteractiveObj>& item, const rt::DisplayObject& target,
                                 rt::Point local) {
    drag->dragLayer->addChild(item);
    item->setPosition(0, 0);
    // Measured with the item at 0,0, the rectangle gives the offset of its centre. A rectangle
    // from -30,-80 sized 60 by 80 has its centre at 0,-40, so a wanted point 500,300 puts the item
    // at 500,340.
    rt::Rect r = item->getValidRect(*stage);  // the drag layer stands at the stage's origin
    rt::Point wanted = target.localToGlobal(local);
    dropAt(item, {wanted.x - (r.x + r.width / 2), wanted.y - (r.y + r.height / 2)});
}

bool CarriersTest::played(const std::string& sound) const { return testsupport::wasStarted(fakeAudio(), sound); }

}  // namespace carriers_test
