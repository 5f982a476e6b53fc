#pragma once
// The curtain of the mother-and-baby room: a sideways drag on the cloth
// `lian` widens it to the right (up to 2.3 times) or narrows it (down to its
// drawn width), 166 px of finger travel for the whole way. "FX_LIAN" loops
// while the finger has moved within the last second. A later press, by any
// pointer, takes the curtain over.
#include "game/ui/base/StageFollow.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::muyingshi {

class ChuangLian : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.ChuangLian";
    static constexpr double MIN_SCALE = 1, MAX_SCALE = 2.3;
    static constexpr double SWEEP_PX = 166;

    ChuangLian() : sound_("FX_LIAN", "FX_LIAN") {}
    ~ChuangLian() override;
    void onConstructed() override;

    bool isSoundOn() const { return sound_.isSoundOn(); }
    int touchedX() const { return touchedX_; }

private:
    void onDown(rt::Event& event);
    void onMove(rt::Event& event);
    void onStop(rt::Event& event);

    rt::NodePtr lian_;
    int touchedId_ = 0;
    int touchedX_ = 0;
    base::StageFollow follow_;
    base::MoveSound sound_;
};

}  // namespace hospital::ui::muyingshi
