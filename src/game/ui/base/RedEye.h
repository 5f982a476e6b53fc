#pragma once
// RedEye: the red patches over a character's eyes, drawn inside each face.
// Children `left` and `right` are the patches over the eye on the screen's
// left and right. When it reaches the stage it registers with the first
// character among its ancestors above its parent; the character shows it
// exactly while its eyes are red.
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

class RedEye : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.base.RedEye";
    static constexpr double TREAT_SECONDS = 0.5;

    RedEye();
    void onConstructed() override;

    // Both patches fully red, the overlay shown.
    void setSick();
    // The patch on that side of the screen fades out.
    void treat(bool left);

private:
    void onAddedToStage(rt::Event& event);
    rt::EventListener stageListener_;
};

}  // namespace hospital::ui::base
