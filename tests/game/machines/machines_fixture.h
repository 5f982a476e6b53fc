#pragma once
// The machines on a 1920 x 1080 stage with the frame clock running, and the
// game screen's part of a drag start: a "drag_start" from anything on the
// stage moves its view into a drag layer on top, keeping its place.
#include <memory>
#include <string>
#include <vector>

#include "../floors/floor_fixture.h"
#include "game/vo/TouchedPointItem.h"
#include "runtime/display/container.h"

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

private:
    void onDragStart(rt::Event& event);
    void onStageDown(rt::Event& event);
};

}  // namespace hospital::test
