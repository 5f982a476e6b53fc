#pragma once
// The cartoon player: plays one episode at a time from its address on a
// video stream, on the device's video plane or in a plain 1280 x 720 view,
// and drives the control bar, which fades out after 5 s without pointer
// movement while an episode plays and comes back at the next press.
//
// Notices of a playing that was closed or replaced are ignored (each notice
// carries the generation of its playing), so a close never swallows the real
// end of the next episode.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/ui/movie/CtrlBar.h"
#include "game/ui/movie/VPlayer.h"
#include "runtime/base/geom.h"
#include "runtime/display/container.h"
#include "runtime/video/video_plane.h"
#include "runtime/video/video_stream.h"

namespace hospital::ui::movie {

class VPlayerAndroid : public VPlayer {
public:
    static constexpr int STATUS_NOT_SET = 0, STATUS_PAUSED = 1, STATUS_PLAYING = 2, STATUS_STOPPED = 3;
    static constexpr int UI_STATUS_NORMAL = 1, UI_STATUS_HIDE = 2;
    static constexpr std::uint32_t HIDE_AFTER_MS = 5000;
    static constexpr double FADE_S = 0.5;
    static constexpr double VIDEO_W = 1280, VIDEO_H = 720, VIDEO_X = 44, VIDEO_Y = 50;
    static constexpr double BAR_HEIGHT = 157;

    explicit VPlayerAndroid(std::shared_ptr<rt::MovieClip> skin);
    ~VPlayerAndroid() override;

    void onActive(bool active) override;
    void layout(double scale) override;
    void destroy() override;
    void playVideo(const std::string& url) override;
    void reShow() override;
    void setFullScreen(bool full) override;

    // From the bar.
    void onCtrlBarPlay(bool wantPlay);
    void onCtrlBarDragStart();
    void onCtrlBarDragStop(double ratio);

    bool isReady() const { return stream_ != nullptr; }
    const std::string& waitVideo() const { return waitVideo_; }
    bool usesPlane() const { return plane_; }

    std::unique_ptr<CtrlBar> ctrlBar;
    std::shared_ptr<rt::VideoView> normalVideo;  // where no plane is offered
    std::shared_ptr<rt::DisplayObject> loadingView, vpBg;
    double duration = 0;
    int status = STATUS_NOT_SET;
    int uiStatus = UI_STATUS_NORMAL;
    std::uint32_t lastCheck = 0;
    bool checkTime = false, checkUI = false;
    rt::Rect videoRect{};
    double videoRatio = VIDEO_W / VIDEO_H;

private:
    struct Layout {
        double x = 0, y = 0, scale = 1;
        double barX = 0, barY = 0;
        double bgWidth = 0, bgHeight = 0;
        rt::Rect videoRect{};
        double loadingX = 0, loadingY = 0, loadingScale = 1;
    };

    void connect();
    void onStream(const std::shared_ptr<rt::VideoStream>& stream);
    void onNotice(rt::VideoNotice notice, int generation);
    void onMetaData(const rt::VideoMeta& meta, int generation);
    void onFrame(rt::Event& event);
    void onPress(rt::Event& event);
    void onMove(rt::Event& event);
    void startFrames();
    void stopFrames();
    void startCheck();
    void stopCheck();
    void showBar();
    void hideBar();
    void showLoading(bool on);
    void placePlane();

    std::shared_ptr<rt::VideoStream> stream_;
    std::string waitVideo_;
    bool plane_ = false;
    bool framesOn_ = false;
    std::optional<Layout> lastInfo_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hospital::ui::movie
