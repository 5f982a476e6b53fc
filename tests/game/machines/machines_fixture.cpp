/*
 * Prepares the stage for the machine tests and plays the part of the screen that receives drags.
 * The constructor starts the Ticker, publishes dragLayer through GameData and listens on the
 * stage; from then on the handlers fill drags, handedBack and stagePresses, which the tests read.
 * The destructor takes the listeners and the shared layer away again, so that the next test starts
 * with its own.
 */
#include "machines_fixture.h"

#include "game/MouseTouch.h"
#include "runtime/audio/fake_audio_backend.h"
#include "game/core/Ticker.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/DropTarget.h"
#include "game/vo/GameData.h"
#include "runtime/display/pointer.h"

namespace hospital::test {

MachineTest::MachineTest() {
    // The sounds are registered only when the audio backend is the fake one; with another backend
    // the cast gives null and the loop is skipped.
    if (auto* fake = dynamic_cast<rt::FakeAudioBackend*>(&rt::audio()))
        for (const char* name : {"FX_CLICK", "FX_WEI_SHENG_ZHI", "FX_NO_MACHINE", "FX_PRINTER", "FX_SELL_MACHINE",
                                 "FX_MAKE_PILL", "FX_ATM", "FX_DRINK", "FX_WATER_MACHINE", "FX_DOOR_KAO_XIANG",
                                 "FX_KAO_XIANG_TIMEOVER", "FX_TRANS_BELT", "FX_SHUI_LONG_TOU", "FX_LIAN",
                                 "FX_ROBOT_ARM"})
            fake->addSound(name, 300);
    core::Ticker::getInstance().init(*stage, 24);
    dragLayer->setName("dragLayer");
    dragLayer->setMouseChildren(false);  // what is dragged has left with the finger
    stage->addChild(dragLayer);
    vo::GameData::dragLayer = dragLayer;
    stage->addEventListener(events::DragEvent::DRAG_START, rt::bind(this, &MachineTest::onDragStart));
    stage->addEventListener(events::DragEvent::DRAG_DROP, rt::bind(this, &MachineTest::onDragDrop));
    MouseTouch::addEventListener(*stage, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &MachineTest::onStageDown));
}

MachineTest::~MachineTest() {
    stage->removeEventListener(events::DragEvent::DRAG_START, rt::bind(this, &MachineTest::onDragStart));
    stage->removeEventListener(events::DragEvent::DRAG_DROP, rt::bind(this, &MachineTest::onDragDrop));
    MouseTouch::removeEventListener(*stage, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &MachineTest::onStageDown));
    // Cleared only if it is still this fixture's layer, so a layer that someone else has set since
    // stays in place.
    if (vo::GameData::dragLayer == dragLayer) vo::GameData::dragLayer = nullptr;
}

// For bounds with x = 100 and width = 40 the middle is at x = 120. It is a snapshot, so a moving
// node has to be measured again before each press.
rt::Point MachineTest::middleOf(const rt::DisplayObject& node) {
    rt::Rect r = node.getBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void MachineTest::tapAt(rt::Point at, int finger) {
    input.down(at.x, at.y, finger);
    input.up(at.x, at.y, finger);
}

void MachineTest::onDragStart(rt::Event& event) {
    auto& drag = static_cast<events::DragEvent&>(event);
    vo::TouchedPointItemPtr record = drag.touchedPointItem();
    if (!record || !record->view) return;
    // The view is moved before the record is stored, so an entry in drags has already been through
    // the move when a test reads it. Records without a view are left out.
    ui::base::DropTarget::moveInto(*record->view, *dragLayer);
    drags.push_back(record);
}

void MachineTest::onDragDrop(rt::Event& event) {
    auto& drop = static_cast<events::DragEvent&>(event);
    // Keeps the view and the last handler rather than the record itself.
    if (drop.touchedPointItem()) handedBack.push_back({drop.touchedPointItem()->view, drop.lastHandler()});
}

void MachineTest::onStageDown(rt::Event& event) {
    (void)event;
    ++stagePresses;
}

}  // namespace hospital::test
