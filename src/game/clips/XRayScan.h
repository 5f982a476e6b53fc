#pragma once
// The X-ray booth's scan, played inside the operator's working frame: at its
// frame 135 it stops and raises the plain bubbling "XComplete", which the
// booth hears. The operator's timeline builds it anew, from frame 1, every
// time the operator goes to work.
#include "runtime/display/movie_clip.h"

namespace hospital::clips {

class XRayScan : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "clips.XRayScan";
    static constexpr int END_FRAME = 135;
    static constexpr const char* COMPLETE = "XComplete";

    void onConstructed() override;

private:
    void onEnd();
};

}  // namespace hospital::clips
