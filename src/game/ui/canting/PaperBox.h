#pragma once
// The canteen's napkin box: a press on the sheet showing in its outlet `ani`
// hands a new napkin into the drag; the outlet's sheet then drops back to y 30
// and rises out again (0.5 s after a 0.5 s pause), and only then does the box
// serve the next press. It never runs out.
#include "runtime/display/movie_clip.h"

namespace hospital::ui::canting {

class PaperBox : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.PaperBox";
    static constexpr const char* ITEM_CLASS = "ui.canting.Paper";
    static constexpr double HIDDEN_Y = 30, SHOWN_Y = 86;

    ~PaperBox() override;
    void onConstructed() override;

    bool canTouch() const { return canTouch_; }

private:
    void onPaperDown(rt::Event& event);
    void complete() { canTouch_ = true; }

    rt::NodePtr ani_;
    bool canTouch_ = true;
};

}  // namespace hospital::ui::canting
