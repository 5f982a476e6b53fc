#pragma once
// The machines on a 1920 x 1080 stage with the frame clock running, and the
// game screen's part of a drag start: a "drag_start" from anything on the
// stage moves its view into a drag layer on top, keeping its place.
#include <memory>
#include <string>
#include <vector>

#include "../floors/floor_fixture.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/TouchedPointItem.h"
#include "runtime/display/container.h"
#include "runtime/display/stage.h"

namespace hospital::test {

class MachineTest : public FloorTest {
protected:
    MachineTest();
    ~MachineTest() override;

    // A class built from its artwork, standing on the stage at (x, y), one frame after it came.
    template <class T>
    std::shared_ptr<T> place(const std::string& className, double x = 960, double y = 540) {
        auto node = make<T>(className);
        if (node) {
            node->setPosition(x, y);
            stage->addChild(node);
            frames(1);
        }
        return node;
    }
    // A new thing of a registered class, standing nowhere.
    template <class T = ui::base::InteractiveObj>
    std::shared_ptr<T> item(const std::string& className) {
        return make<T>(className);
    }
    // Offers the thing with its registration point at `local` (target coordinates) to the target's drop
    // search, as a release there does; true when the target itself took it.
    template <class T, class Thing>
    bool offer(T& target, const std::shared_ptr<Thing>& thing, rt::Point local) {
        rt::Point at = target.localToGlobal(local);
        thing->setPosition(at.x, at.y);
        if (thing->parent() != stage.get()) stage->addChild(thing);
        vo::TouchedPointItem record;
        record.view = thing;
        auto* handler = target.findHandler(record);
        if (handler != &target) {
            thing->removeFromParent();  // refused: the place would take it elsewhere
            return false;
        }
        handler->handleDrop(record);
        return true;
    }
    // The stage point at the middle of a node's drawn bounds.
    static rt::Point middleOf(const rt::DisplayObject& node);
    // Presses and releases at a point with the mouse (or a finger).
    void tapAt(rt::Point at, int finger = -1);
    void pressAt(rt::Point at, int finger = -1) { input.down(at.x, at.y, finger); }
    void releaseAt(rt::Point at, int finger = -1) { input.up(at.x, at.y, finger); }
    // Advances the frames that `ms` milliseconds take.
    void wait(int ms) { frames((ms + FRAME_MS - 1) / FRAME_MS); }

    std::shared_ptr<rt::Sprite> dragLayer = std::make_shared<rt::Sprite>();
    std::vector<vo::TouchedPointItemPtr> drags;
    // Presses that reached the stage, not stopped on the way (the camera slide would take them).
    int stagePresses = 0;
    // Things let go at the end of a slide ("drag_drop"), with the holder they leave out of the search.
    struct HandBack {
        rt::NodePtr view;
        ui::base::IDropHandler* lastHandler;
    };
    std::vector<HandBack> handedBack;

private:
    void onDragStart(rt::Event& event);
    void onDragDrop(rt::Event& event);
    void onStageDown(rt::Event& event);
};

}  // namespace hospital::test
