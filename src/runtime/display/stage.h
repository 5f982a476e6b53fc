#pragma once
// Stage: the root of the display tree and the driver of a displayed frame.
// advanceFrame() runs, in this order: (1) the pointer input queued since the
// last frame, (2) "enterFrame" to every node that listens for it, on the
// stage or not, (3) the timeline advance of every playing clip with its frame
// scripts. Drawing follows (the renderer). "activate" / "deactivate" go to
// every node that listens for them; "resize" goes to the stage.
#include <memory>
#include <vector>

#include "runtime/base/input.h"
#include "runtime/display/container.h"
#include "runtime/display/pointer.h"

namespace rt {

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height, double frameRate = 24);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps; }
    NodePtr focus() const { return focus_.lock(); }
    void setFocus(const NodePtr& node) { focus_ = node; }

    PointerRouter& input() { return router_; }

    // The screen's turn from the device's default orientation. A desktop
    // window never turns: the orientation set is kept for whoever reads it.
    enum class Orientation { Default, RotatedRight, RotatedLeft, UpsideDown };
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation) { orientation_ = orientation; }

    // Queues input for the next frame.
    void pointer(const PointerInput& in) { queued_.push_back(in); }
    // Routes the queued input now (step 1 of a frame).
    void flushInput();
    // Steps 1-3 of a displayed frame.
    void advanceFrame();
    // New stage size; dispatches "resize" on the stage.
    void resize(int width, int height);
    // Dispatches "activate" or "deactivate" to every node that listens.
    // Deactivation (which focus loss is too) first routes the queued input
    // and cancels every press (PointerRouter::cancelPresses).
    void activation(bool active);

private:
    int width_, height_;
    double frameRate_;
    Orientation orientation_ = Orientation::Default;
    std::weak_ptr<DisplayObject> focus_;
    PointerRouter router_;
    std::vector<PointerInput> queued_;
};

// Drives a stage's input path the way the frame loop does (tests, tools).
class InputInjector {
public:
    explicit InputInjector(Stage& stage) : stage_(stage) {}

    // Each queues the input and routes it at once.
    void down(double x, double y, int finger = -1) { send(PointerInput::Phase::Down, x, y, finger); }
    void move(double x, double y, int finger = -1) { send(PointerInput::Phase::Move, x, y, finger); }
    void up(double x, double y, int finger = -1) { send(PointerInput::Phase::Up, x, y, finger); }
    // Down and up at one point.
    void tap(double x, double y, int finger = -1) {
        down(x, y, finger);
        up(x, y, finger);
    }

private:
    void send(PointerInput::Phase phase, double x, double y, int finger) {
        stage_.pointer({phase, x, y, finger});
        stage_.flushInput();
    }

    Stage& stage_;
};

}  // namespace rt
