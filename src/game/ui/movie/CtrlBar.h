#pragma once
// The control bar of the cartoon player: play/pause, the full-screen toggle,
// a progress thumb that seeks when dragged, and the time text.
#include <memory>
#include <string>

#include "runtime/display/movie_clip.h"
#include "runtime/display/text_field.h"

namespace hospital::ui::movie {

class VPlayerAndroid;

class CtrlBar {
public:
    static constexpr double THUMB_MIN = 213, TRACK_WIDTH = 924, FULL_TRACK = 1920 - 360;

    explicit CtrlBar(const std::shared_ptr<rt::MovieClip>& bar);
    ~CtrlBar();
    CtrlBar(const CtrlBar&) = delete;
    CtrlBar& operator=(const CtrlBar&) = delete;

    void reset();
    void setDuration(double seconds);
    void setTime(double seconds);
    // The thumb at this share of the track; a share that is not a number is 0.
    void setProgress(double ratio);
    void setPlay();
    void setResume();
    void setPause();
    void setFinished();

    // "MM:SS", or "H:MM:SS" with hours (or when `hasHour`); two digits under 10.
    static std::string timeText(double seconds, bool hasHour);

    VPlayerAndroid* vp = nullptr;
    double duration = 0, time = 0;
    std::string durationStr = "00:00";
    bool hasHour = false;
    double thumbMin = THUMB_MIN, thumbMax = THUMB_MIN + TRACK_WIDTH;
    double progress() const { return progress_; }
    bool isFullScreen = false;
    double baseScale = 1;
    double touchedOffsetX = 0;

    std::shared_ptr<rt::MovieClip> bar, playMc, btnFullScreen;
    std::shared_ptr<rt::DisplayObject> thumb, progressBar, pbarMask, pbarBg, ctrlBarBg;
    std::shared_ptr<rt::TextField> timeTxt;

private:
    void onPlay(rt::Event& event);
    void onFullScreen(rt::Event& event);
    void onThumbDown(rt::Event& event);
    void onThumbMove(rt::Event& event);
    void onThumbUp(rt::Event& event);
    void layoutParts(bool full);
    void showTime();
    double barX(const rt::Event& event) const;

    double progress_ = 0;
    std::weak_ptr<rt::DisplayObject> listened_;  // the bar's grandparent during a thumb drag
};

}  // namespace hospital::ui::movie
