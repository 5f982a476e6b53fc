/*
 * Holds what the popup is made of: a skin clip and a container handed in through init, and a
 * wrapper sprite and backdrop shape created with the object. Until init supplies a clip, view() is
 * null, while viewWrapper() already returns a sprite.
 */
#pragma once
// The new-episode popup: the skin's clip over a dim backdrop, growing in;
// its video button opens the cartoon feature, its close button only closes.
#include <memory>

#include "runtime/display/movie_clip.h"
#include "runtime/display/shape.h"

namespace hospital::controller {
class MoviesController;
}

namespace hospital::ui::movie {

class NewVideoHint {
public:
    static constexpr std::uint32_t BACKDROP_COLOR = 0x222222;
    static constexpr double BACKDROP_ALPHA = 0.5, BACKDROP_SIZE = 100;
    static constexpr double GROW_S = 0.6, OVERSHOOT = 1.8;

    explicit NewVideoHint(controller::MoviesController& feature) : feature_(feature) {}
    ~NewVideoHint();
    // A copy would share the same wrapper and backdrop nodes through the shared pointers.
    NewVideoHint(const NewVideoHint&) = delete;
    NewVideoHint& operator=(const NewVideoHint&) = delete;

    void init(std::shared_ptr<rt::MovieClip> view, std::shared_ptr<rt::DisplayObjectContainer> container);
    void layout(double width, double height);
    void show();
    void hide();

    const std::shared_ptr<rt::MovieClip>& view() const { return view_; }
    const std::shared_ptr<rt::Sprite>& viewWrapper() const { return wrapper_; }
    bool isShown() const;

private:
    void onVideo(rt::Event&);
    void onClose(rt::Event&);

    // Held by reference, so the controller must outlive the popup.
    controller::MoviesController& feature_;
    std::shared_ptr<rt::MovieClip> view_;
    std::shared_ptr<rt::Sprite> wrapper_ = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> backdrop_ = std::make_shared<rt::Shape>();
    // Weak, so the popup does not keep its container alive; lock it and test the result before
    // use.
    std::weak_ptr<rt::DisplayObjectContainer> container_;
};

}  // namespace hospital::ui::movie
