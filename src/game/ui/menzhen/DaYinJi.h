#pragma once
// The report printer of the outpatient clinic. A press anywhere on it while
// its outlet `ani` is empty prints a report: the sheet rises out of the
// outlet (y -17 to -81 in 0.5 s), and once it is out a press on it hands it
// into the drag. One report at a time; it never runs out.
#include "runtime/display/movie_clip.h"

namespace hospital::ui::menzhen {

class DaYinJi : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.menzhen.DaYinJi";
    static constexpr const char* ITEM_CLASS = "ui.menzhen.ReportPaper";
    static constexpr double START_Y = -17, END_Y = -81;
    static constexpr double ITEM_X = 69, ITEM_Y = 46;

    ~DaYinJi() override;
    void onConstructed() override;

    bool canTouch() const { return canTouch_; }

private:
    void onMachineDown(rt::Event& event);
    void onNoDown(rt::Event& event);

    rt::NodePtr ani_;
    bool canTouch_ = false;
};

}  // namespace hospital::ui::menzhen
