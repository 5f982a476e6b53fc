#pragma once
// The launch screen behind everything: `bg` fills the stage and `title`
// (drawn centred on its origin) stands at the stage's centre at 75 % of the
// stage's width (of its 1050 drawn pixels), but never taller than 75 % of its
// height. Laid out when it reaches the stage and after every change of the
// stage's size.
#include "runtime/display/movie_clip.h"

namespace hospital::ui {

class LaunchScreen : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.LaunchScreen";
    static constexpr double TITLE_WIDTH = 1050;
    static constexpr double TITLE_SHARE = 0.75;  // of the stage's width, and at most of its height

    void onConstructed() override;

private:
    void onAddedToStage(rt::Event&);
    void onRemovedFromStage(rt::Event&);
    void onResize(rt::Event&);
    void layout();
};

}  // namespace hospital::ui
