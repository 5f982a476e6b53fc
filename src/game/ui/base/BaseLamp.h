#pragma once
// A lamp drawn into a floor or a room: frame 1 off, frame 2 lit. Its drawn
// child `lamp` is what a tap hits (a lamp without it is hit on its whole
// picture). A tap is a press and a release on the lamp by the same pointer,
// less than 30 screen pixels apart; the press is not consumed, so it also
// starts the camera's slide. A tap plays "FX_LAMP", toggles the frame and
// raises the bubbling "Lamp" {str: instance name, visible: now lit}.
//
// The lamp classes of the places differ only in their drawing: each is this
// class linked under its own name (registerLampClasses).
#include <optional>
#include <string>

#include "game/vo/Constant.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

class BaseLamp : public rt::MovieClip {
public:
    static constexpr const char* LAMP = "Lamp";
    static constexpr const char* FX_LAMP = "FX_LAMP";
    static constexpr double TAP_SLOP = 30;  // screen px between press and release

    ~BaseLamp() override;
    void onConstructed() override;

    bool isLit() const { return currentFrame() == 2; }

    int touchedId = vo::Constant::DEFAULT_TOUCHED_ID;  // pointer of the last press
    std::optional<rt::Point> touchPt;                  // stage point of the last press, none without one

protected:
    virtual void onStop(rt::Event& event);
    virtual void handleClick();
    virtual void onDown(rt::Event& event);

private:
    // Only `lamp` takes the pointer where the lamp has it.
    void quietParts();
};

// Links every lamp class of the game to BaseLamp.
void registerLampClasses();

}  // namespace hospital::ui::base
