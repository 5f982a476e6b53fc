#pragma once
// The cartoon episode list: pages of `limit` episodes chosen by the group
// buttons ("1-6", "7-12", ...), scrolled up and down by a scroller over the
// whole screen; a tap on an episode plays it, the back button closes the
// feature. A limit of 0 or less, or no episodes, builds no page.
#include <memory>
#include <vector>

#include "game/controller/SlideCtrller.h"
#include "runtime/display/movie_clip.h"

namespace hospital::controller {
class MoviesController;
}

namespace hospital::ui::movie {

class MovieList : public rt::EventDispatcher, public controller::ISlideClient {
public:
    static constexpr double TAP_DISTANCE = 50;  // this far apart or farther is a drag
    static constexpr double MARGIN = 60;
    static constexpr std::uint32_t SELECTED_COLOR = 0xED80AD, PLAIN_COLOR = 0xCCCCCC;

    explicit MovieList(controller::MoviesController& feature) : feature_(feature) {}
    ~MovieList() override;
    MovieList(const MovieList&) = delete;
    MovieList& operator=(const MovieList&) = delete;

    void init(std::shared_ptr<rt::MovieClip> view, std::shared_ptr<rt::DisplayObjectContainer> container);
    void layout(double width, double height);
    void show();
    void hide();
    // Both points in the list clip's coordinates.
    void handleSlideTouch(rt::Point press, rt::Point release) override;

    const std::shared_ptr<rt::MovieClip>& view() const { return view_; }
    const std::vector<std::shared_ptr<rt::Sprite>>& listPages() const { return listPages_; }
    int curPage() const { return curPage_; }
    int limit() const { return limit_; }
    controller::SlideCtrller* scroller() const { return scroller_.get(); }
    bool isShown() const;

private:
    void onBack(rt::Event&);
    void selectGroup(const std::shared_ptr<rt::DisplayObjectContainer>& groupList, int k);
    static void markGroup(const rt::NodePtr& button, bool selected);

    controller::MoviesController& feature_;
    std::shared_ptr<rt::MovieClip> view_;
    std::shared_ptr<rt::DisplayObjectContainer> content_;
    std::weak_ptr<rt::DisplayObjectContainer> container_;
    std::vector<std::shared_ptr<rt::Sprite>> listPages_;
    int curPage_ = 0;
    int limit_ = 0;
    std::unique_ptr<controller::SlideCtrller> scroller_;
};

}  // namespace hospital::ui::movie
