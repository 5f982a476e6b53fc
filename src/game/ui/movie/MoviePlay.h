#pragma once
// The cartoon player screen: the episode playing in the stream player, the
// strip of every episode's thumbnail (along the bottom on a pad, down the
// right-hand side on a phone) and the back button to the episode list. When
// an episode ends the next one plays; its thumbnail is marked and centred.
#include <memory>
#include <string>

#include "game/ui/movie/ThumbsList.h"
#include "game/ui/movie/VPlayerAndroid.h"
#include "runtime/display/shape.h"

namespace hospital::controller {
class MoviesController;
}

namespace hospital::ui::movie {

class MoviePlay {
public:
    static constexpr double PAD_RATIO = 1.4;  // a stage whose long side over short side is below this is a pad

    explicit MoviePlay(controller::MoviesController& feature) : feature_(feature) {}
    ~MoviePlay();
    MoviePlay(const MoviePlay&) = delete;
    MoviePlay& operator=(const MoviePlay&) = delete;

    void init(std::shared_ptr<rt::MovieClip> view, std::shared_ptr<rt::DisplayObjectContainer> container);
    // For the stage's long side (width) and short side (height).
    void layout(double width, double height);
    // Shows the screen on top of the container and plays episode n (from 1).
    void show(int n);

    const std::shared_ptr<rt::MovieClip>& view() const { return view_; }
    VPlayerAndroid* vplayer() const { return vplayer_.get(); }
    ThumbsList* thumbsList() const { return thumbsList_.get(); }
    int curIndex() const { return curIndex_; }
    bool isPad() const { return isPad_; }
    bool isShown() const;
    // The picture's rectangle, where the background lets the video plane show through.
    rt::Rect pictureRect() const { return picture_; }

private:
    void play(int n);
    void onBack(rt::Event&);
    void onComplete(rt::Event&);
    void onThumb(rt::Event& event);
    void onBarShow(rt::Event&);
    void onBarHide(rt::Event&);
    void onFullScreen(rt::Event&);
    void onNormalScreen(rt::Event&);
    void onActivate(rt::Event&);
    void onDeactivate(rt::Event&);
    void listenActivation(bool on);

    controller::MoviesController& feature_;
    std::shared_ptr<rt::MovieClip> view_;
    std::weak_ptr<rt::DisplayObjectContainer> container_;
    std::unique_ptr<VPlayerAndroid> vplayer_;
    std::unique_ptr<ThumbsList> thumbsList_;
    std::shared_ptr<rt::Shape> maskShape_;
    std::string lang_ = "en";
    int curIndex_ = 0;
    bool isPad_ = false;
    bool listening_ = false;
    rt::Rect picture_{};
};

}  // namespace hospital::ui::movie
