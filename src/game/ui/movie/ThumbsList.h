#pragma once
// The player screen's strip of episode thumbnails: along the bottom on a pad,
// down the right-hand side on a phone, moved by a scroller. A tap on a
// thumbnail other than the one playing raises ThumbEvent "thumb clicked".
// A thumbnail without an episode shows no time and cannot be played.
#include <memory>
#include <vector>

#include "game/controller/SlideCtrller.h"
#include "runtime/display/movie_clip.h"
#include "runtime/net/json.h"

namespace hospital::ui::movie {

class ThumbsList : public rt::EventDispatcher, public controller::ISlideClient {
public:
    static constexpr double TAP_DISTANCE = 50;  // farther apart is a drag
    static constexpr double PAD_ITEM = 407, PHONE_ITEM = 285, GAP = 27, MARGIN = 60;
    static constexpr double PAD_HEIGHT = 300, PAD_ITEM_Y = 8, PHONE_WIDTH = 460, PHONE_ITEM_X = 26;

    ThumbsList(std::shared_ptr<rt::MovieClip> view, const rt::Json& movies);
    ~ThumbsList() override;
    ThumbsList(const ThumbsList&) = delete;
    ThumbsList& operator=(const ThumbsList&) = delete;

    void layout(double width, double height, double scale, bool isPad = false);
    // Marks episode n as playing and slides its thumbnail to the middle of the stage.
    void setPlayed(int n);
    void show();
    void hide();
    void handleSlideTouch(rt::Point press, rt::Point release) override;

    const std::vector<std::shared_ptr<rt::MovieClip>>& thumbs() const { return thumbs_; }
    const std::shared_ptr<rt::Sprite>& inner() const { return inner_; }
    controller::SlideCtrller* scroller() const { return scroller_.get(); }

private:
    std::shared_ptr<rt::MovieClip> view_;
    std::shared_ptr<rt::Sprite> inner_;
    std::vector<std::shared_ptr<rt::MovieClip>> thumbs_;  // item1, item2, ...
    int episodes_ = 0;
    bool isPad_ = false;
    double width_ = 0, height_ = 0, scale_ = 1;
    std::unique_ptr<controller::SlideCtrller> scroller_;
};

}  // namespace hospital::ui::movie
