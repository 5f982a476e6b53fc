/*
 * Runs one video stream and keeps the control bar in step with it. The stream arrives through a
 * callback, and an address asked for earlier waits in waitVideo_. Bar actions set the status and
 * command the stream; the stream's notices then switch the loading sign, the bar's buttons and the
 * two checks that onFrame reads. The video rectangle is kept in stage coordinates for the plane,
 * and full screen saves the windowed layout to restore it later.
 */
#include "game/ui/movie/VPlayerAndroid.h"

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "runtime/base/clock.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::movie {

VPlayerAndroid::VPlayerAndroid(std::shared_ptr<rt::MovieClip> skin) : VPlayer(std::move(skin)) {
    // Without a skin there is no bar and no connection, so stream_ stays null and playVideo merely
    // stores the address.
    if (!view) return;
    loadingView = view->getChildByName("loading");
    vpBg = view->getChildByName("vpBg");
    if (loadingView) loadingView->setVisible(false);
    ctrlBar = std::make_unique<CtrlBar>(view->getChildByNameAs<rt::MovieClip>("ctrlBar"));
    ctrlBar->vp = this;
    MouseTouch::addEventListener(*view, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &VPlayerAndroid::onPress));
    MouseTouch::addEventListener(*view, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &VPlayerAndroid::onMove));
    // Last, so that the bar and the pointer listeners exist whenever the stream is delivered.
    connect();
}

VPlayerAndroid::~VPlayerAndroid() {
    *alive_ = false;
    stopFrames();
    if (view) {
        MouseTouch::removeEventListener(*view, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &VPlayerAndroid::onPress));
        MouseTouch::removeEventListener(*view, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &VPlayerAndroid::onMove));
    }
    if (ctrlBar && ctrlBar->bar) rt::Tween::killTweensOf(ctrlBar->bar);
    if (stream_) {
        // The callbacks capture this and the stream is shared, so it may outlive the player; they
        // are taken off before the close.
        stream_->onNotice(nullptr);
        stream_->onMeta(nullptr);
        stream_->close();
    }
}

// The surface, then a stream on it: the plane when the device offers one, else a plain view in the clip.
void VPlayerAndroid::connect() {
    plane_ = rt::video().hasPlane();
    if (!plane_ && !normalVideo) {
        normalVideo = std::make_shared<rt::VideoView>(VIDEO_W, VIDEO_H);
        normalVideo->graphics().beginFill(0x000000);
        normalVideo->graphics().drawRect(0, 0, VIDEO_W, VIDEO_H);
        normalVideo->graphics().endFill();
        normalVideo->setPosition(VIDEO_X, VIDEO_Y);
        // Index 1 puts the video just above the clip's lowest child; min keeps the index valid in
        // an empty clip, where it becomes 0.
        view->addChildAt(normalVideo, std::min(1, view->numChildren()));
    }
    // The rectangle has no width until layout has run, so the call from the constructor leaves
    // placing the plane to layout.
    if (plane_ && videoRect.width > 0) placePlane();
    // The stream may come after the player is gone. The weak pointer expires with alive_, and the
    // callback then leaves this untouched.
    std::weak_ptr<bool> alive = alive_;
    rt::video().connect([this, alive](std::shared_ptr<rt::VideoStream> stream) {
        if (alive.lock()) onStream(stream);
    });
}

void VPlayerAndroid::onStream(const std::shared_ptr<rt::VideoStream>& stream) {
    log(this, "NetConnection", rt::noticeName(rt::VideoNotice::Connected));
    stream_ = stream;
    if (normalVideo)
        normalVideo->attachStream(stream_);
    else
        rt::video().showOnPlane(stream_);
    stream_->onNotice([this](rt::VideoNotice notice, int generation) { onNotice(notice, generation); });
    stream_->onMeta([this](const rt::VideoMeta& meta, int generation) { onMetaData(meta, generation); });
    if (waitVideo_.empty()) return;
    // Copied before the clear because playVideo takes a reference; passing waitVideo_ itself would
    // hand over an emptied string.
    std::string url = waitVideo_;
    waitVideo_.clear();
    playVideo(url);
}

void VPlayerAndroid::playVideo(const std::string& url) {
    if (!stream_) {
        waitVideo_ = url;
        return;
    }
    if (status == STATUS_PAUSED || status == STATUS_PLAYING) stream_->close();
    showLoading(true);
    // NOT_SET means loading: the first BufferFull of the new playing looks for it to move on to
    // PLAYING.
    status = STATUS_NOT_SET;
    uiStatus = UI_STATUS_NORMAL;
    onCtrlBarShow(true);
    lastCheck = rt::clock::now();
    if (ctrlBar->bar) {
        rt::Tween::killTweensOf(ctrlBar->bar);
        rt::Tween::to(ctrlBar->bar, FADE_S, {{"alpha", 1}});
    }
    view->setMouseChildren(true);
    ctrlBar->reset();
    duration = 0;  // until this episode's metadata says
    // The bar's time stays untouched while the episode loads; startCheck turns the updates on
    // again.
    checkTime = false;
    startFrames();
    stream_->play(url);
}

void VPlayerAndroid::onNotice(rt::VideoNotice notice, int generation) {
    log(this, "NetStatus", rt::noticeName(notice));
    // A notice of a playing that was closed or replaced is not about this one.
    if (!stream_ || generation != stream_->generation()) return;
    switch (notice) {
        case rt::VideoNotice::BufferFull:
            showLoading(false);
            // Just the first BufferFull starts the episode. A later one, after rebuffering, only
            // hides the loading sign, and one that arrives after the user has paused leaves the
            // pause in force.
            if (status == STATUS_NOT_SET) {
                status = STATUS_PLAYING;
                startCheck();
                ctrlBar->setPlay();
            }
            break;
        case rt::VideoNotice::Stopped:
            showLoading(false);
            stopCheck();
            status = STATUS_STOPPED;
            ctrlBar->setPause();
            // Raised last, because a listener may start the next episode from inside it; a status
            // written afterwards would overwrite the one playVideo has set.
            onPlayComplete();
            break;
        case rt::VideoNotice::SeekStarted:
            showLoading(false);
            // Dragging pauses the stream without touching status, so status still tells whether
            // the user wants it playing after the seek.
            if (status == STATUS_PAUSED) {
                stream_->pause();
            } else {
                stream_->resume();
            }
            break;
        case rt::VideoNotice::SeekCompleted:
            showLoading(true);
            break;
        case rt::VideoNotice::Paused:
            stopCheck();
            ctrlBar->setPause();
            break;
        case rt::VideoNotice::Unpaused:
            startCheck();
            ctrlBar->setResume();
            break;
        default:
            break;
    }
}

void VPlayerAndroid::onMetaData(const rt::VideoMeta& meta, int generation) {
    log(this, "metaData duration", meta.duration, "width", meta.width, "height", meta.height);
    if (!stream_ || generation != stream_->generation()) return;
    duration = meta.duration;
    if (duration > 0) ctrlBar->setDuration(duration);
    // A missing width or height keeps the former ratio and avoids a division by zero;
    // setFullScreen uses the value.
    if (meta.width > 0 && meta.height > 0) videoRatio = meta.width / meta.height;
}

void VPlayerAndroid::startFrames() {
    // The flag keeps the frame listener single, so playVideo, reShow and onActive may all call
    // this freely.
    if (framesOn_ || !view) return;
    framesOn_ = true;
    view->addEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &VPlayerAndroid::onFrame));
}

void VPlayerAndroid::stopFrames() {
    if (!framesOn_ || !view) return;
    framesOn_ = false;
    view->removeEventListener(rt::Event::ENTER_FRAME, rt::bind(this, &VPlayerAndroid::onFrame));
}

void VPlayerAndroid::onFrame(rt::Event& /*event*/) {
    if (checkTime && stream_) ctrlBar->setTime(stream_->time());
    // With the last movement at 10000 ms, the bar goes on the first frame later than 15000 ms.
    if (checkUI && uiStatus == UI_STATUS_NORMAL && rt::clock::now() - lastCheck > HIDE_AFTER_MS) hideBar();
}

void VPlayerAndroid::hideBar() {
    onCtrlBarShow(false);
    // Switched off so the fade is not started again on each frame; onPress arms it once more.
    checkUI = false;
    uiStatus = UI_STATUS_HIDE;
    view->setMouseChildren(false);
    if (ctrlBar->bar) rt::Tween::to(ctrlBar->bar, FADE_S, {{"alpha", 0}});
}

void VPlayerAndroid::showBar() {
    lastCheck = rt::clock::now();
    // A fade-out still running would go on pulling the alpha towards 0 against the new fade-in.
    if (ctrlBar->bar) rt::Tween::killTweensOf(ctrlBar->bar);
    uiStatus = UI_STATUS_NORMAL;
    view->setMouseChildren(true);
    onCtrlBarShow(true);
    if (ctrlBar->bar) rt::Tween::to(ctrlBar->bar, FADE_S, {{"alpha", 1}});
}

// A press while the bar is hidden brings it back; its children take no input meanwhile, so it presses nothing else.
void VPlayerAndroid::onPress(rt::Event& /*event*/) {
    if (uiStatus != UI_STATUS_HIDE) return;
    checkUI = true;
    showBar();
}

void VPlayerAndroid::onMove(rt::Event& /*event*/) { lastCheck = rt::clock::now(); }

void VPlayerAndroid::startCheck() {
    checkTime = true;
    checkUI = true;
    lastCheck = rt::clock::now();
}

void VPlayerAndroid::stopCheck() {
    checkTime = false;
    checkUI = false;
    // With its timer off the bar must not stay hidden, so a paused or ended episode has its
    // controls in view.
    if (uiStatus == UI_STATUS_HIDE) showBar();
}

void VPlayerAndroid::showLoading(bool on) {
    if (loadingView) loadingView->setVisible(on);
}

// The argument is ignored and status decides: paused resumes, stopped starts over from 0, and
// playing or still loading pauses.
void VPlayerAndroid::onCtrlBarPlay(bool /*wantPlay*/) {
    if (!stream_) return;
    if (status == STATUS_PAUSED) {
        status = STATUS_PLAYING;
        stream_->resume();
    } else if (status == STATUS_STOPPED) {
        // Set before the seek, so that the SeekStarted notice resumes the stream.
        status = STATUS_PLAYING;
        stream_->seek(0);
    } else {
        status = STATUS_PAUSED;
        stream_->pause();
    }
}

void VPlayerAndroid::onCtrlBarDragStart() {
    if (stream_) stream_->pause();
}

void VPlayerAndroid::onCtrlBarDragStop(double ratio) {
    if (!stream_) return;
    // Without a duration there is nowhere to seek to: the playing goes on where it was.
    if (duration <= 0) {
        if (status != STATUS_PAUSED) stream_->resume();
        return;
    }
    // A ratio of 0.25 in an episode of 240 s seeks to 60 s; the SeekStarted notice then resumes or
    // pauses according to status.
    stream_->seek(ratio * duration);
}

void VPlayerAndroid::destroy() {
    stopFrames();
    if (stream_) stream_->close();
    // The stream object is kept, so a later playVideo can use it without connecting again.
    status = STATUS_NOT_SET;
    stopCheck();
}

// Restores just the frame listener that destroy removed; playing again takes a new playVideo.
void VPlayerAndroid::reShow() { startFrames(); }

void VPlayerAndroid::onActive(bool active) {
    if (active) {
        lastCheck = rt::clock::now();
        if (status == STATUS_PLAYING && stream_) stream_->resume();
        startFrames();
    } else {
        // Status is left alone, so a return to the foreground resumes an episode that was playing
        // but not one the user had paused.
        if (stream_) stream_->pause();
        stopFrames();
    }
}

void VPlayerAndroid::layout(double scale) {
    // The skin's offsets grow with the scale: a clip at x 100 with scale 0.5 puts the video at
    // 122, 640 wide.
    videoRect = {view->x() + VIDEO_X * scale, view->y() + VIDEO_Y * scale, VIDEO_W * scale, VIDEO_H * scale};
    if (plane_) placePlane();
}

void VPlayerAndroid::placePlane() { rt::video().setPlaneViewport(videoRect); }

void VPlayerAndroid::setFullScreen(bool full) {
    VPlayer::setFullScreen(full);
    if (vpBg) vpBg->setAlpha(full ? 0 : 1);
    rt::Stage* stage = view->stage();
    double w = stage ? stage->stageWidth() : 1920, h = stage ? stage->stageHeight() : 1080;
    double s = w / 1920;
    auto bar = ctrlBar->bar;
    if (full) {
        Layout keep;
        keep.x = view->x();
        keep.y = view->y();
        keep.scale = view->scaleX();
        if (bar) {
            keep.barX = bar->x();
            keep.barY = bar->y();
        }
        if (vpBg) {
            keep.bgWidth = vpBg->width();
            keep.bgHeight = vpBg->height();
        }
        // Everything is recorded before the code below moves it, since these values are what
        // leaving full screen restores.
        keep.videoRect = videoRect;
        if (loadingView) {
            keep.loadingX = loadingView->x();
            keep.loadingY = loadingView->y();
            keep.loadingScale = loadingView->scaleX();
        }
        lastInfo_ = keep;
        // Fits the picture whole and centres it. On a 1920 x 1080 stage a ratio of 4:3 gives a
        // width of 1440 at x 240; a ratio of 2.4 gives a height of 800 at y 140.
        if (w / h > videoRatio) {
            videoRect = {(w - h * videoRatio) / 2, 0, h * videoRatio, h};
        } else {
            videoRect = {0, (h - w / videoRatio) / 2, w, w / videoRatio};
        }
        view->setPosition(0, 0);
        view->setScale(1);
        if (vpBg) {
            vpBg->setWidth(w);
            vpBg->setHeight(h);
        }
        if (bar) bar->setPosition(0, h - BAR_HEIGHT * s);
        if (loadingView) {
            loadingView->setScale(s);
            loadingView->setPosition(videoRect.x + videoRect.width / 2, videoRect.y + videoRect.height / 2);
        }
    } else if (lastInfo_) {
        // Reached only after full screen has been entered once; before that, a call with false
        // changes no positions.
        const Layout& keep = *lastInfo_;
        view->setPosition(keep.x, keep.y);
        view->setScale(keep.scale);
        if (bar) bar->setPosition(keep.barX, keep.barY);
        if (vpBg) {
            vpBg->setWidth(keep.bgWidth);
            vpBg->setHeight(keep.bgHeight);
        }
        videoRect = keep.videoRect;
        if (loadingView) {
            loadingView->setPosition(keep.loadingX, keep.loadingY);
            loadingView->setScale(keep.loadingScale);
        }
    }
    if (plane_) placePlane();
}

}  // namespace hospital::ui::movie
