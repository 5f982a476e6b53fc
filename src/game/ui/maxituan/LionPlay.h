#pragma once
// The lion pop-up: it rests on its last frame; show() plays it from frame 1
// over the middle of the screen. From frame 11 presses on it go no further;
// at its last frame it stops and leaves its parent.
#include <memory>

#include "runtime/display/movie_clip.h"

namespace hospital::ui::maxituan {

class LionPlay : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.maxituan.LionPlay";
    static constexpr int BLOCKING_FRAME = 11;

    static std::shared_ptr<LionPlay> getInstance();

    void onConstructed() override;
    // Called once the clip is in its layer.
    void show();

private:
    void onDown(rt::Event& event);
    void onEnd();
};

}  // namespace hospital::ui::maxituan
