#pragma once
// A prop drawn into a scene that answers a tap: a press and a release on it by
// the same pointer, less than 30 screen pixels apart. The press is not
// consumed, so it also starts the camera's slide. A tap plays "FX_CLICK" and
// then the prop's handleClick. It rests on frame 1; the base action goes from
// frame 1 to frame 2, where the drawn one-shot animation sends it back.
#include <optional>

#include "game/vo/Constant.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

class Click2Play : public rt::MovieClip {
public:
    static constexpr const char* FX_CLICK = "FX_CLICK";
    static constexpr double TAP_SLOP = 30;  // screen px between press and release

    void onConstructed() override;

    int touchedId = vo::Constant::DEFAULT_TOUCHED_ID;  // pointer of the last press
    std::optional<rt::Point> touchPt;                  // stage point of the last press, none without one

protected:
    virtual void onStop(rt::Event& event);
    virtual void handleClick();
    virtual void onDown(rt::Event& event);
};

// Each tap shows the next frame, frame 1 again after the last.
class Click2Loop : public Click2Play {
protected:
    void handleClick() override;
};

// The television: a tap shows the next picture.
class TV : public Click2Loop {};

}  // namespace hospital::ui::base
