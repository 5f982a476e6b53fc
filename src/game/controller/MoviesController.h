#pragma once
// The cartoon-video feature. Its resources are never loaded, so it is never
// ready: its video switch stays off, the button it is given is hidden and no
// new-episode notice shows.
#include <memory>

#include "runtime/display/display_object.h"

namespace hospital::controller {

class MoviesController {
public:
    static MoviesController& getInstance();
    MoviesController(const MoviesController&) = delete;
    MoviesController& operator=(const MoviesController&) = delete;

    // Keeps the button, shows it as the video switch says and listens to its click.
    void bindVideoBtn(const rt::NodePtr& button);
    // Stops listening to the kept button and forgets it; nothing when none is kept.
    void unbindVideoBtn();
    // Allow and forbid the new-episode notice; it needs a ready feature, so none shows.
    void showNewVideoMessage() {}
    void stopShowNewVideo() {}

private:
    MoviesController() = default;
    void onVideoBtn(rt::Event&);

    bool videoSwitch_ = false;
    std::weak_ptr<rt::DisplayObject> button_;
};

}  // namespace hospital::controller
