#pragma once
// The rewarded-video prompt: offers a video through the advert policy; a
// video watched through calls back, the close button just hides the prompt.
// Nothing in the game makes it; its parent is set by the caller.
#include <functional>
#include <memory>

#include "runtime/display/movie_clip.h"

namespace hospital::ui {

class WatchVideo : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.WatchVideo";
    static constexpr const char* FX_WATCH_ADS = "FX_WATCH_ADS";

    // The one prompt, made hidden.
    static const std::shared_ptr<WatchVideo>& getInstance();

    void onConstructed() override;
    ~WatchVideo() override;

    // Shows the prompt; `callback` runs once a rewarded video has been watched through.
    void show(std::function<void()> callback = {});

    std::shared_ptr<rt::DisplayObject> btnClose;

private:
    void onClose(rt::Event& event);
    void onClick(rt::Event& event);
    void onVideo(bool complete);

    std::function<void()> callback_;
};

}  // namespace hospital::ui
