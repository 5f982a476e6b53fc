#pragma once
// A balloon bursting, made new for each burst in the colour of its balloon. At
// its last frame it stops and raises "BombComplete" (not bubbling); its owner
// removes it then.
#include <cstdint>

#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

class BalloonBomb : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.base.BalloonBomb";
    static constexpr const char* BOMB_COMPLETE = "BombComplete";

    void onConstructed() override;

    int colorId() const { return colorId_; }
    // Tints the pieces with the balloon's colour; ids beyond the colours wrap.
    void setColorId(int id);

private:
    int colorId_ = 1;
};

}  // namespace hospital::ui::base
