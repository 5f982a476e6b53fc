/*
 * Builds the strip from the skin's numbered clips, lays it out for either orientation and turns
 * taps into episode numbers. The constructor gathers the thumbnails under one sprite, which layout
 * then gives to a new scroller. The scroller reports touches back through handleSlideTouch, and
 * the frame of each "bg" child doubles as the state: 1 idle, 2 playing. Without a view nothing is
 * built, and the other methods do nothing.
 */
#include "game/ui/movie/ThumbsList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/Log.h"
#include "game/ui/movie/MovieSkin.h"
#include "game/ui/movie/ThumbEvent.h"
#include "game/vo/GameData.h"

namespace hospital::ui::movie {

ThumbsList::ThumbsList(std::shared_ptr<rt::MovieClip> view, const rt::Json& movies) : view_(std::move(view)) {
    if (!view_) return;
    const std::string lang = movieLangKey();
    episodes_ = episodeCount(movies);
    inner_ = std::make_shared<rt::Sprite>();
    inner_->setMouseEnabled(false);
    inner_->setMouseChildren(false);
    view_->addChild(inner_);
    for (int k = 1;; ++k) {
        // The first missing name ends the search: item1, item2 and item4 give two thumbnails.
        auto thumb = view_->getChildByNameAs<rt::MovieClip>("item" + std::to_string(k));
        if (!thumb) break;
        thumbs_.push_back(thumb);
        showFrame(thumb->getChildByName("nameView"), std::max(1, vo::GameData::lang));
        thumb->setMouseChildren(false);
        showFrame(thumb->getChildByName("bg"), 1);
        setChildText(thumb, "timeTxt", episodeText(movies, k - 1, lang, "time"));
        inner_->addChild(thumb);
    }
}

ThumbsList::~ThumbsList() = default;

void ThumbsList::layout(double w, double h, double s, bool isPad) {
    if (!view_) return;
    isPad_ = isPad;
    width_ = w;
    height_ = h;
    scale_ = s;
    const double n = static_cast<double>(thumbs_.size());
    rt::NodePtr listBg = view_->getChildByName("listBg");
    const double item = isPad ? PAD_ITEM : PHONE_ITEM;
    const double total = (n * item + std::max(0.0, n - 1) * GAP) * s;
    const double side = isPad ? w : h;
    // A strip shorter than the side is centred, a longer one starts one gap in. On a pad 1920 wide
    // at scale 1, three items take 1275 and start at 322.5; five take 2143 and start at 27.
    double at = total < side ? (side - total) / 2 : GAP * s;
    if (isPad) {
        if (listBg) {
            listBg->setWidth(w);
            listBg->setHeight(PAD_HEIGHT * s);
        }
        view_->setPosition(0, h - PAD_HEIGHT * s);
    } else {
        view_->setPosition(w - PHONE_WIDTH * s, 0);
        if (listBg) {
            listBg->setScaleX(s);
            listBg->setHeight(h);
        }
    }
    for (const auto& thumb : thumbs_) {
        thumb->setScale(s);
        if (isPad) {
            thumb->setPosition(at, PAD_ITEM_Y * s);
        } else {
            thumb->setPosition(PHONE_ITEM_X * s, at);
        }
        at += (item + GAP) * s;
    }
    const double length = isPad ? inner_->width() : inner_->height();
    // The furthest the strip may move back, never above 0. A length of 2143 with the margin of 60
    // on a side of 1920 gives -283; a strip that fits gives 0.
    const double minVal = -std::max(0.0, length + MARGIN * s - side);
    scroller_ = std::make_unique<controller::SlideCtrller>(inner_, isPad ? "x" : "y", 0, minVal, 0, view_);
    scroller_->client = this;
}

void ThumbsList::setPlayed(int n) {
    // Every mark is cleared before the range check, so setPlayed(0) leaves nothing marked.
    for (const auto& thumb : thumbs_) showFrame(thumb->getChildByName("bg"), 1);
    if (n < 1 || n > static_cast<int>(thumbs_.size())) return;
    const auto& thumb = thumbs_[static_cast<std::size_t>(n - 1)];
    showFrame(thumb->getChildByName("bg"), 2);
    if (!scroller_) return;
    double target =
        isPad_ ? width_ / 2 - (thumb->x() + thumb->width() / 2) : height_ / 2 - (thumb->y() + thumb->height() / 2);
    // std::clamp needs its lower bound not above its upper one, which the inner max ensures.
    scroller_->slideTo(std::clamp(target, scroller_->minVal, std::max(scroller_->minVal, scroller_->maxVal)));
}

void ThumbsList::show() {
    if (view_) view_->setVisible(true);
}

void ThumbsList::hide() {
    if (view_) view_->setVisible(false);
}

void ThumbsList::handleSlideTouch(rt::Point press, rt::Point release) {
    if (!inner_ || std::hypot(release.x - press.x, release.y - press.y) > TAP_DISTANCE) return;
    // The press is converted into the scrolled sprite's coordinates, so the hit test follows the
    // strip wherever it has been moved.
    const rt::Point at = inner_->globalToLocal(view_->localToGlobal(press));
    for (std::size_t i = 0; i < thumbs_.size(); ++i) {
        const auto& thumb = thumbs_[i];
        if (!placedRect(*thumb).contains(at.x, at.y)) continue;
        log(this, "click item", thumb->name());
        const int episode = static_cast<int>(i) + 1;
        // The episode playing, and a thumbnail that has no episode, play nothing.
        if (frameOf(thumb->getChildByName("bg")) == 1 && episode <= episodes_) {
            ThumbEvent clicked(ThumbEvent::THUMB_CLICKED, episode);
            dispatchEvent(clicked);
        }
        return;
    }
}

}  // namespace hospital::ui::movie
