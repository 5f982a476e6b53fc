#pragma once
// The mouse pop-up, shown at scale 0.52: show() plays it over the middle of the
// screen, repeating, until a press on it, which stops there, sends it back to
// frame 1 and closes it.
#include <memory>

#include "runtime/display/movie_clip.h"

namespace hospital::ui::youleshi {

class MousePlay : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.youleshi.MousePlay";
    static constexpr double SCALE = 0.52;

    static std::shared_ptr<MousePlay> getInstance();

    void onConstructed() override;
    // Called once the clip is in its layer.
    void show();

private:
    void onDown(rt::Event& event);
};

}  // namespace hospital::ui::youleshi
