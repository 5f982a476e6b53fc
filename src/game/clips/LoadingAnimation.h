#pragma once
// The loading animation: at frame 135 it stops and raises "LoadCompleted",
// bubbling, without payload.
#include "runtime/display/movie_clip.h"

namespace hospital::clips {

class LoadingAnimation : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "clips.LoadingAnimation";
    static constexpr const char* LOAD_COMPLETED = "LoadCompleted";
    static constexpr int LAST_FRAME = 135;

    void onConstructed() override;
};

}  // namespace hospital::clips
