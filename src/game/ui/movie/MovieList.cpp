/*
 * Turns the ready-made episode items of the skin into pages, shows one page at a time and maps
 * taps to episodes or group buttons. init must come first: it finds the clips, moves the items
 * into page sprites and hooks the back button. layout then scales the content and builds the
 * scroller, which hands presses back through handleSlideTouch. There a tap either starts an
 * episode through the feature object or switches the page. Page indexes count from 0, while button
 * names, item names and episode numbers count from 1.
 */
#include "game/ui/movie/MovieList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/MoviesController.h"
#include "game/ui/movie/MovieSkin.h"
#include "runtime/display/pointer.h"
#include "runtime/display/text_field.h"

namespace hospital::ui::movie {
namespace {

// The settings' episodes per page: a positive whole number, else 0 (no page).
int pageLimit(const rt::Json& setting) {
    if (!setting.is_object()) return 0;
    auto limit = setting.find("limit");
    if (limit == setting.end() || !limit->is_number()) return 0;
    double value = limit->get<double>();
    // The negated test also turns away NaN. 6.0 passes as 6, while 6.5 and 0 give 0. The cap of
    // 1e6 keeps the cast and the later page sums within int for ordinary lists.
    if (!(value >= 1) || value != std::floor(value) || value > 1e6) return 0;
    return static_cast<int>(value);
}

void setTextColor(const rt::NodePtr& button, std::uint32_t color) {
    auto container = rt::nodeAs<rt::DisplayObjectContainer>(button);
    auto txt = container ? container->getChildByNameAs<rt::TextField>("txt") : nullptr;
    if (!txt) return;
    // Starts from the field's present format, so that its other settings stay as they are when the
    // colour changes.
    rt::TextFormat format = txt->format();
    format.color = color;
    txt->setFormat(format);
}

}  // namespace

MovieList::~MovieList() {
    // The view is shared and can outlive this object, so the listener bound to it has to go.
    // Without content_ init added none.
    if (content_)
        if (rt::NodePtr back = content_->getChildByName("btnBack"))
            MouseTouch::removeEventListener(*back, rt::MouseEvent::CLICK, rt::bind(this, &MovieList::onBack));
}

void MovieList::init(std::shared_ptr<rt::MovieClip> view, std::shared_ptr<rt::DisplayObjectContainer> container) {
    view_ = std::move(view);
    container_ = container;
    if (!view_) return;
    content_ = view_->getChildByNameAs<rt::DisplayObjectContainer>("content");
    if (!content_) return;
    const int langFrame = movieLangFrame();
    const std::string lang = movieLangKey();
    showFrame(childAt(content_.get(), {"cover", "title"}), langFrame);
    showFrame(content_->getChildByName("intro"), langFrame);

    const rt::Json& movies = feature_.getMoviesConfig();
    const int n = episodeCount(movies);
    curPage_ = 0;
    limit_ = pageLimit(feature_.getMovieSetting());
    // Rounds up so that a partly filled last page counts: 14 episodes at 6 per page give (14 + 5)
    // / 6 = 3 pages.
    const int pages = limit_ > 0 ? (n + limit_ - 1) / limit_ : 0;
    auto groupList = content_->getChildByNameAs<rt::DisplayObjectContainer>("groupList");
    auto items = content_->getChildByNameAs<rt::DisplayObjectContainer>("movieList");
    int p = 0;
    // Stops at the first missing button, so there are never more pages than buttons. Afterwards p
    // is the number of pages built, which the hiding loop below relies on.
    for (; p < pages && groupList && items; ++p) {
        rt::NodePtr button = groupList->getChildByName("b" + std::to_string(p + 1));
        if (!button) break;
        auto page = std::make_shared<rt::Sprite>();
        page->setName("p" + std::to_string(p));
        // The page takes the place of movieList, because the items keep their own x and y when
        // they move into it.
        page->setPosition(items->x(), items->y());
        // Items get no mouse events of their own; handleSlideTouch finds the tapped one from the
        // coordinates, so one press can serve both scrolling and tapping.
        page->setMouseEnabled(false);
        page->setMouseChildren(false);
        page->setVisible(p == 0);
        content_->addChild(page);
        listPages_.push_back(page);
        // With 14 episodes and a limit of 6, p = 2 gives first = 13 and last = min(14, 18) = 14,
        // so the label reads "13-14".
        const int first = p * limit_ + 1, last = std::min(n, (p + 1) * limit_);
        setChildText(button, "txt", std::to_string(first) + "-" + std::to_string(last));
        markGroup(button, p == 0);
        for (int k = 1; k <= limit_ && p * limit_ + k <= n; ++k) {
            const int episode = p * limit_ + k;
            auto item = items->getChildByNameAs<rt::DisplayObjectContainer>("item" + std::to_string(episode));
            if (!item) break;
            showFrame(item->getChildByName("bg"), 1);
            showFrame(item->getChildByName("nameView"), langFrame);
            setChildText(item, "timeTxt", episodeText(movies, episode - 1, lang, "time"));
            // Adding the item here takes it out of movieList. Items that no page claims stay
            // behind there.
            page->addChild(item);
        }
    }
    // The "to be continued" part follows the last page built, so it shows up only when that page
    // is selected.
    if (items && !listPages_.empty())
        if (auto more = items->getChildByNameAs<rt::DisplayObjectContainer>("toBeContinued")) {
            listPages_.back()->addChild(more);
            showFrame(more->getChildByName("txt"), langFrame);
        }
    // Buttons from p + 1 on have no page. With 3 pages this hides b4, b5 and so on, up to the
    // first name not found.
    for (int b = p + 1; groupList; ++b) {
        rt::NodePtr button = groupList->getChildByName("b" + std::to_string(b));
        if (!button) break;
        button->setVisible(false);
    }
    if (rt::NodePtr back = content_->getChildByName("btnBack"))
        MouseTouch::addEventListener(*back, rt::MouseEvent::CLICK, rt::bind(this, &MovieList::onBack));
}

void MovieList::markGroup(const rt::NodePtr& button, bool selected) {
    auto container = rt::nodeAs<rt::DisplayObjectContainer>(button);
    if (!container) return;
    // Frame 1 of the button's background is the selected look and frame 2 the plain one.
    showFrame(container->getChildByName("bg"), selected ? 1 : 2);
    setTextColor(button, selected ? SELECTED_COLOR : PLAIN_COLOR);
}

void MovieList::layout(double w, double h) {
    log(this, "layout", w, h);
    if (!view_ || !content_) return;
    const double s = w / 1920;
    view_->setPosition(0, 0);
    if (rt::NodePtr bg = view_->getChildByName("bg")) {
        bg->setPosition(0, 0);
        bg->setWidth(w);
        bg->setHeight(h);
    }
    content_->setScale(s);
    // The height is read after the scale is set, since it depends on it. For w = 960 and h = 540,
    // s is 0.5; a scaled height of 1000 gives -(1000 + 30 - 540) = -490. Content that fits gives
    // 0, which leaves no distance to scroll.
    const double minVal = -std::max(0.0, content_->height() + MARGIN * s - h);
    scroller_ = std::make_unique<controller::SlideCtrller>(content_, "y", 0, minVal, 0, view_);
    scroller_->client = this;
}

bool MovieList::isShown() const {
    auto container = container_.lock();
    return view_ && container && view_->parent() == container.get();
}

void MovieList::show() {
    auto container = container_.lock();
    if (view_ && container) container->addChild(view_);
}

void MovieList::hide() {
    auto container = container_.lock();
    // The parent is checked first, so hiding a list that is not in the container does nothing.
    if (view_ && container && view_->parent() == container.get()) container->removeChild(view_.get());
}

void MovieList::onBack(rt::Event&) {
    hide();
    feature_.hide();
}

void MovieList::handleSlideTouch(rt::Point press, rt::Point release) {
    log(this, "slideTouch", press.x, press.y, release.x, release.y);
    if (!content_) return;
    // Both points go into the content's own coordinates, so TAP_DISTANCE is in unscaled units: at
    // a scale of 0.5, 25 units on the stage already count as 50 and make a drag.
    const rt::Point from = content_->globalToLocal(view_->localToGlobal(press));
    const rt::Point to = content_->globalToLocal(view_->localToGlobal(release));
    if (std::hypot(to.x - from.x, to.y - from.y) >= TAP_DISTANCE) return;
    auto items = content_->getChildByName("movieList");
    auto groupList = content_->getChildByNameAs<rt::DisplayObjectContainer>("groupList");
    // Everything lower than 20 units above the list belongs to the episodes; the group buttons get
    // a look only when the press is higher than that.
    if (items && from.y > items->y() - 20) {
        if (curPage_ >= static_cast<int>(listPages_.size())) return;
        const auto& page = listPages_[static_cast<std::size_t>(curPage_)];
        const rt::Point at = page->globalToLocal(content_->localToGlobal(from));
        for (int i = 0; i < page->numChildren(); ++i) {
            rt::NodePtr child = page->getChildAt(i);
            // The press point decides, not the release. The first child that contains it ends the
            // search, even when it is the "to be continued" part, which plays nothing.
            if (!placedRect(*child).contains(at.x, at.y)) continue;
            log(this, "选择了视频", child->name());
            if (child->name() != "toBeContinued") {
                const int episode = numberAfter(child->name(), "item");
                if (episode > 0) feature_.playVideo(episode);
            }
            return;
        }
    } else if (groupList && from.y > groupList->y() - 20 && from.y < groupList->y() + 100) {
        const rt::Point at = groupList->globalToLocal(content_->localToGlobal(from));
        for (int k = 1;; ++k) {
            rt::NodePtr button = groupList->getChildByName("b" + std::to_string(k));
            if (!button) return;
            if (!button->visible()) continue;
            // Group buttons are placed by their centre, so half the size is taken off; the episode
            // items above are measured from their position instead.
            const rt::Rect area{button->x() - button->width() / 2, button->y() - button->height() / 2, button->width(),
                                button->height()};
            if (!area.contains(at.x, at.y)) continue;
            log(this, "选择了组", k);
            selectGroup(groupList, k);
            return;
        }
    }
}

void MovieList::selectGroup(const std::shared_ptr<rt::DisplayObjectContainer>& groupList, int k) {
    // k counts from 1. Without pages every k from 1 up returns here, before listPages_ is indexed:
    // 1 matches curPage_ 0, and larger ones exceed the size.
    if (k - 1 == curPage_ || k > static_cast<int>(listPages_.size())) return;
    listPages_[static_cast<std::size_t>(curPage_)]->setVisible(false);
    listPages_[static_cast<std::size_t>(k - 1)]->setVisible(true);
    // The old button has to be unmarked before curPage_ changes, as its name is derived from it.
    // Going from page 0 to k = 2 unmarks b1, then marks b2.
    markGroup(groupList->getChildByName("b" + std::to_string(curPage_ + 1)), false);
    curPage_ = k - 1;
    markGroup(groupList->getChildByName("b" + std::to_string(k)), true);
}

}  // namespace hospital::ui::movie
