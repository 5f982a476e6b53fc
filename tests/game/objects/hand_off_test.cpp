// Handing a held thing straight into the child's drag: the press stops there,
// the record carries the pointer, and nothing the thing was doing in its
// holder runs on in the finger or after the drop.
#include "game/ui/base/DragHandOff.h"

#include <gmock/gmock.h>

#include "game/MouseTouch.h"
#include "objects_fixture.h"
#include "runtime/base/device.h"
#include "runtime/display/pointer.h"
#include "support/drag_harness.h"

namespace objects_test {
namespace {

using hospital::ui::base::handItemIntoDrag;

// A giver with a layer deaf to its children: a press on the layer hands its bottom child into a drag.
class Giver : public DropContainer {
public:
    // The box sits on this layer, so the layer has to take the press itself before the giver can
    // pass the box on.
    Giver() {
        // With this off, a press over the box targets the layer, so the box's own press handling
        // does not start a drag first.
        layer->setMouseChildren(false);
        layer->graphics().beginFill(0x888888);
        // The drawn square is what the pointer hits: it spans -100 to 100 around the giver's
        // origin, so a press at (10, 20) lands on it.
        layer->graphics().drawRect(-100, -100, 200, 200);
        addChild(layer);
        hospital::MouseTouch::addEventListener(*layer, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Giver::onDown));
    }
    void onDown(rt::Event& event) {
        // Once the box has been handed on, the layer is empty; a further press then keeps the old
        // record instead of asking for child 0.
        if (layer->numChildren() == 0) return;
        record = handItemIntoDrag(event, layer->getChildAt(0), raiseFromGiver ? this : nullptr);
    }
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
    hospital::vo::TouchedPointItemPtr record;
    bool raiseFromGiver = false;
};

class HandOffTest : public ObjectsTest {
protected:
    HandOffTest() {
        floor = makeFloor();
        harness = std::make_unique<testsupport::DragHarness>(*stage, *floor);
        build();
    }
    // The listener goes first, while the current pointer names are still set. The device record is
    // shared by the whole program, so it is put back before init() runs again.
    ~HandOffTest() override {
        hospital::MouseTouch::removeEventListener(*stage, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &HandOffTest::heard));
        rt::device() = savedDevice;
        hospital::MouseTouch::init(*stage);
    }
    // A giver holding a box; registered under the pointer names in force now.
    void build() {
        // The case loop builds again after useTouch(), so the earlier giver must leave the floor
        // or it would still lie under the pointer.
        if (giver) giver->removeFromParent();
        giver = std::make_shared<Giver>();
        item = std::make_shared<Box>();
        giver->setPosition(600, 500);
        floor->childContainer->addChild(giver);
        item->setPosition(0, 50);
        giver->layer->addChild(item);
        hospital::MouseTouch::removeEventListener(*stage, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &HandOffTest::heard));
        hospital::MouseTouch::addEventListener(*stage, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &HandOffTest::heard));
    }
    // The device fields are set before init(), which chooses the pointer names from them. Call
    // build() afterwards, so that the new giver and box listen under those names.
    void useTouch(bool touch) {
        rt::device().touchSupported = touch;
        rt::device().os = "Android 13";
        hospital::MouseTouch::init(*stage);
        stage->input().setTouchEvents(touch);
    }
    void heard(rt::Event&) { ++pressesHeard; }
    rt::Point giverOnStage() const { return giver->localToGlobal({0, 0}); }

    // Copied before the constructor body and any useTouch() call, so it holds the settings from
    // before the test.
    rt::DeviceInfo savedDevice = rt::device();
    std::shared_ptr<BaseFloor> floor;
    // Declared after the floor it refers to, so it is destroyed before the floor.
    std::unique_ptr<testsupport::DragHarness> harness;
    std::shared_ptr<Giver> giver;
    std::shared_ptr<Box> item;
    int pressesHeard = 0;
};

TEST_F(HandOffTest, APressHandsTheItemIntoTheDragOfItsPointerAndStopsThere) {
    struct Case {
        const char* name;
        // -1 stands for the mouse and gives the default pointer id; a finger keeps its own number,
        // here 3.
        int finger;
        bool fromGiver;
        int expectedId;
    } cases[] = {
        {"the mouse, raised from the item", -1, false, hospital::vo::Constant::DEFAULT_TOUCHED_ID},
        {"a finger, raised from the giver", 3, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useTouch(c.finger >= 0);
        build();
        giver->raiseFromGiver = c.fromGiver;
        // Drags, heard presses and sounds are cleared for each row, so that the counts below
        // belong to one press.
        harness->drags.clear();
        pressesHeard = 0;
        fakeAudio().clearEvents();
        rt::Point at = giverOnStage();
        rt::InputInjector input(*stage);
        input.down(at.x + 10, at.y + 20, c.finger);
        ASSERT_TRUE(giver->record);
        EXPECT_EQ(giver->record->view, item);
        EXPECT_EQ(giver->record->touchedId, c.expectedId);
        ASSERT_EQ(harness->drags.size(), 1u);
        EXPECT_EQ(item->parent(), harness->dragLayer.get());
        EXPECT_EQ(pressesHeard, 0) << "the scene behind the giver heard the press";
        // An ordinary press plays SELECTED with a click, grows the item and notes its birthplace;
        // the hand-off must do none of these.
        EXPECT_EQ(item->actions("SELECTED"), 0);
        EXPECT_DOUBLE_EQ(item->scaleX(), 1);
        EXPECT_TRUE(fakeAudio().events().empty()) << "a hand-off plays no click";
        EXPECT_FALSE(item->bornInfo);
        input.up(at.x + 10, at.y + 20, c.finger);
    }
}

TEST_F(HandOffTest, NothingTheItemWasDoingInItsHolderRunsOnInTheDragOrAfterIt) {
    int completions = 0;
    item->moveBy(300, 200, [&] { ++completions; });
    frame();
    // Guards the test: if the slide had already ended, nothing would be left to run on in the
    // drag.
    ASSERT_FALSE(item->propsVo.empty());
    rt::Point at = giverOnStage();
    rt::InputInjector input(*stage);
    input.down(at.x, at.y + 20);
    ASSERT_EQ(item->parent(), harness->dragLayer.get());
    // Read after the hand-off, because the coordinates are now those of the drag layer and not of
    // the giver.
    rt::Point held{item->x(), item->y()};
    // Thirty frames of about 41 ms are some 1230 ms, far longer than a 300 px slide needs at 1 px
    // per ms, so a leftover motion would show.
    frames(30);
    EXPECT_EQ(item->x(), held.x) << "a slide left over from the holder moved it in the finger";
    EXPECT_EQ(item->y(), held.y);
    // Dropped on an empty stretch of floor, it settles by the floor's own move only.
    input.move(300, 300);
    input.up(300, 300);
    settle(*item);
    // The callback belonged to the move in the holder, so neither the hand-off nor the floor's own
    // settling may call it.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(item->moveCompleteCallback);
}

}  // namespace
}  // namespace objects_test
