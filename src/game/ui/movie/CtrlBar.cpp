/*
 * Drives the movie player's control bar: play button, full-screen button, time text and draggable
 * thumb. Clicks and drags are reported to the player through vp, and the player's state comes back
 * through the setters, which redraw the parts. thumbMin and thumbMax define the thumb's travel for
 * both directions, so a new layout must be followed by setProgress.
 */
#include "game/ui/movie/CtrlBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/MouseTouch.h"
#include "game/ui/movie/VPlayerAndroid.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::movie {
namespace {

std::string twoDigits(long n) {
    char text[24];
    std::snprintf(text, sizeof text, n < 10 ? "0%ld" : "%ld", n);
    return text;
}

}  // namespace

// Parts are found by name and may be absent, so the code that uses them checks for null; without a
// clip nothing is set up at all.
CtrlBar::CtrlBar(const std::shared_ptr<rt::MovieClip>& clip) : bar(clip) {
    if (!bar) return;
    playMc = bar->getChildByNameAs<rt::MovieClip>("playMc");
    btnFullScreen = bar->getChildByNameAs<rt::MovieClip>("btnFullScreen");
    thumb = bar->getChildByName("thumb");
    progressBar = bar->getChildByName("progressBar");
    pbarMask = bar->getChildByName("pbarMask");
    pbarBg = bar->getChildByName("pbarBg");
    ctrlBarBg = bar->getChildByName("ctrlBarBg");
    timeTxt = bar->getChildByNameAs<rt::TextField>("timeTxt");
    if (playMc) {
        playMc->gotoAndStop(1);
        MouseTouch::addEventListener(*playMc, rt::MouseEvent::CLICK, rt::bind(this, &CtrlBar::onPlay));
    }
    if (btnFullScreen) {
        btnFullScreen->gotoAndStop(1);
        MouseTouch::addEventListener(*btnFullScreen, rt::MouseEvent::CLICK, rt::bind(this, &CtrlBar::onFullScreen));
    }
    if (thumb) MouseTouch::addEventListener(*thumb, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &CtrlBar::onThumbDown));
    if (progressBar && pbarMask) progressBar->setMask(pbarMask);
    // The thumb is placed by its x, so its own width comes off the track to let its far edge end
    // with the track.
    if (thumb) thumbMax = thumbMin + TRACK_WIDTH - thumb->width();
}

CtrlBar::~CtrlBar() {
    if (playMc) MouseTouch::removeEventListener(*playMc, rt::MouseEvent::CLICK, rt::bind(this, &CtrlBar::onPlay));
    if (btnFullScreen)
        MouseTouch::removeEventListener(*btnFullScreen, rt::MouseEvent::CLICK, rt::bind(this, &CtrlBar::onFullScreen));
    if (thumb) MouseTouch::removeEventListener(*thumb, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &CtrlBar::onThumbDown));
    // A drag may still be under way, with its listeners on a node outside the bar.
    if (auto node = listened_.lock()) {
        MouseTouch::removeEventListener(*node, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &CtrlBar::onThumbMove));
        MouseTouch::removeEventListener(*node, rt::MouseEvent::MOUSE_UP, rt::bind(this, &CtrlBar::onThumbUp));
    }
    if (playMc) rt::Tween::killTweensOf(playMc);
}

// Hours appear when there are any or when asked for: 65 gives "01:05", or "00:01:05" with hours,
// and 3725 gives "01:02:05".
std::string CtrlBar::timeText(double seconds, bool withHours) {
    // Must precede the casts, since converting NaN or infinity to an integer is undefined.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    auto hours = static_cast<long>(seconds / 3600);
    auto minutes = static_cast<long>(seconds / 60) % 60;
    auto secs = static_cast<long>(seconds) % 60;
    std::string text;
    if (hours > 0 || withHours) text = twoDigits(hours) + ":";
    return text + twoDigits(minutes) + ":" + twoDigits(secs);
}

void CtrlBar::showTime() {
    // hasHour gives the elapsed time the same form as the total, as in "00:01:05/01:02:05".
    if (timeTxt) timeTxt->setText(timeText(time, hasHour) + "/" + durationStr);
}

void CtrlBar::reset() {
    hasHour = false;
    duration = 0;
    durationStr = "00:00";
    time = 0;
    if (playMc) playMc->gotoAndStop(1);
    showTime();
    setProgress(0);
}

void CtrlBar::setDuration(double seconds) {
    duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    durationStr = timeText(duration, false);
    hasHour = duration >= 3600;
    showTime();
}

void CtrlBar::setTime(double seconds) {
    time = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    showTime();
    // Without a duration there is no progress to show.
    setProgress(duration > 0 ? time / duration : 0);
}

void CtrlBar::setProgress(double ratio) {
    // Kept even when there is no thumb, and used again to place the parts after a layout change.
    progress_ = std::isfinite(ratio) ? ratio : 0;
    if (!thumb) return;
    // With travel from 200 to 1000, a ratio of 0.25 puts the thumb at 400.
    thumb->setX(thumbMin + progress_ * (thumbMax - thumbMin));
    if (progressBar) progressBar->setX(thumb->x() - progressBar->width() + 0.05 * thumb->width());
}

void CtrlBar::setPlay() {
    if (playMc) playMc->gotoAndStop(2);
}
void CtrlBar::setResume() { setPlay(); }
void CtrlBar::setPause() {
    if (playMc) playMc->gotoAndStop(1);
}
void CtrlBar::setFinished() { setPause(); }

void CtrlBar::onPlay(rt::Event& /*event*/) {
    // Stopping the running pulse and restoring the size keeps quick clicks from building on a
    // half-grown button.
    rt::Tween::killTweensOf(playMc);
    playMc->setScale(baseScale);
    double base = baseScale;
    rt::Tween::to(playMc, 0.3, {{"scaleX", 1.1 * base}, {"scaleY", 1.1 * base}},
                  {.onComplete = [clip = std::weak_ptr<rt::MovieClip>(playMc), base] {
                       if (auto p = clip.lock()) rt::Tween::to(p, 0.3, {{"scaleX", base}, {"scaleY", base}});
                   }});
    // Frame 1 is the paused look, so true asks for play. The frame is not switched here; setPlay
    // and setPause do that.
    if (vp) vp->onCtrlBarPlay(playMc->currentFrame() == 1);
}

void CtrlBar::onFullScreen(rt::Event& /*event*/) {
    // Swaps the two frames: 3 - 1 is 2 and 3 - 2 is 1.
    btnFullScreen->gotoAndStop(3 - btnFullScreen->currentFrame());
    isFullScreen = btnFullScreen->currentFrame() == 2;
    layoutParts(isFullScreen);
    // The layout has changed the thumb's travel, so the same ratio now means another x.
    setProgress(progress_);
    if (vp) vp->setFullScreen(isFullScreen);
}

// Full screen scales everything by the stage width over 1920: a stage 2400 wide gives 1.25, the
// play button at (137.5, 97.5) and the full-screen button at x 2312.5. Without a stage the width
// counts as 1920. The x of the thumb and of the progress bar is left to setProgress.
void CtrlBar::layoutParts(bool full) {
    rt::Stage* stage = bar->stage();
    double w = full && stage ? stage->stageWidth() : 1920;
    double s = full ? w / 1920 : 1;
    double track = full ? FULL_TRACK * s : TRACK_WIDTH;
    auto place = [](const std::shared_ptr<rt::DisplayObject>& part, double scale, double x, double y) {
        if (!part) return;
        part->setScale(scale);
        part->setPosition(x, y);
    };
    if (ctrlBarBg) {
        // Back to the drawn width first; only full screen then stretches it to the stage.
        ctrlBarBg->setScaleX(1);
        ctrlBarBg->setScaleY(s);
        if (full) ctrlBarBg->setWidth(w);
    }
    place(playMc, s, 110 * s, 78 * s);
    place(btnFullScreen, s, full ? w - 70 * s : 1210, 82 * s);
    place(timeTxt, s, 194 * s, 103 * s);
    if (thumb) {
        thumb->setScale(s);
        thumb->setY(84 * s);
    }
    for (const auto& part : {pbarBg, pbarMask, progressBar}) {
        if (!part) continue;
        part->setScaleX(1);
        part->setScaleY(s);
        part->setWidth(track);
        part->setY(82.6 * s);
    }
    for (const auto& part : {pbarBg, pbarMask})
        if (part) part->setX(191.8 * s);
    thumbMin = THUMB_MIN * s;
    // Relies on the thumb having been rescaled above, as its width is part of the limit.
    thumbMax = thumbMin + track - (thumb ? thumb->width() : 0);
    // The click pulse grows from this size and returns to it.
    baseScale = s;
}

double CtrlBar::barX(const rt::Event& event) const { return bar->globalToLocal(MouseTouch::stagePoint(event)).x; }

void CtrlBar::onThumbDown(rt::Event& event) {
    // Keeps the grabbed point under the finger, so the thumb does not jump when pressed.
    touchedOffsetX = barX(event) - thumb->x();
    rt::DisplayObjectContainer* parent = bar->parent();
    rt::DisplayObjectContainer* grand = parent ? parent->parent() : nullptr;
    // Listening two levels above the bar lets the drag go on when the finger slides off the small
    // thumb. The node is remembered weakly so that the release can find the same one.
    if (grand) {
        listened_ = grand->self();
        MouseTouch::addEventListener(*grand, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &CtrlBar::onThumbMove));
        MouseTouch::addEventListener(*grand, rt::MouseEvent::MOUSE_UP, rt::bind(this, &CtrlBar::onThumbUp));
    }
    if (vp) vp->onCtrlBarDragStart();
}

void CtrlBar::onThumbMove(rt::Event& event) {
    // std::clamp needs its upper limit not below the lower one, which a thumb wider than the track
    // would break. Only the drawn parts move here; progress_ and the time stay as they were.
    double x = std::clamp(barX(event) - touchedOffsetX, thumbMin, std::max(thumbMin, thumbMax));
    thumb->setX(x);
    if (progressBar) progressBar->setX(x - progressBar->width() + 0.5 * thumb->width());
}

void CtrlBar::onThumbUp(rt::Event& /*event*/) {
    if (auto node = listened_.lock()) {
        MouseTouch::removeEventListener(*node, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &CtrlBar::onThumbMove));
        MouseTouch::removeEventListener(*node, rt::MouseEvent::MOUSE_UP, rt::bind(this, &CtrlBar::onThumbUp));
    }
    listened_.reset();
    double span = thumbMax - thumbMin;
    // Turns the position back into a ratio: 600 on a travel from 200 to 1000 gives 0.5. Without
    // any travel it is 0, which avoids dividing by zero.
    double ratio = span > 0 ? (thumb->x() - thumbMin) / span : 0;
    if (vp) vp->onCtrlBarDragStop(ratio);
}

}  // namespace hospital::ui::movie
