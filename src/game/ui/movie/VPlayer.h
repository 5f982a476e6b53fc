/*
 * Supplies the event side of a player and empty defaults for its controls, so a derived player
 * overrides just what it supports. State changes pass through setFullScreen, onPlayComplete and
 * onCtrlBarShow, which pick an event name and hand it to raise.
 */
#pragma once
// The cartoon player's base: the player's skin clip and the events it raises
// (all plain, not bubbling, without payload).
#include <memory>
#include <string>

#include "runtime/display/event.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::movie {

class VPlayer : public rt::EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CTRL_BAR_SHOW = "ContrlBarShow";
    static constexpr const char* CTRL_BAR_HIDE = "ContrlBarHide";
    static constexpr const char* FULL_SCREEN = "FullScreen";
    static constexpr const char* NORMAL_SCREEN = "NormalScreen";

    explicit VPlayer(std::shared_ptr<rt::MovieClip> skin) : view(std::move(skin)) {}
    ~VPlayer() override = default;

    virtual void onActive(bool /*active*/) {}
    virtual void layout(double /*scale*/) {}
    virtual void destroy() {}
    virtual void playVideo(const std::string& /*url*/) {}
    virtual void reShow() {}
    // Announces the change and moves nothing; an override that resizes the picture has to call
    // this for listeners to hear of it.
    virtual void setFullScreen(bool full) { raise(full ? FULL_SCREEN : NORMAL_SCREEN); }

    std::shared_ptr<rt::MovieClip> view;

protected:
    virtual void onPlayComplete() { raise(COMPLETE); }
    virtual void onCtrlBarShow(bool shown) { raise(shown ? CTRL_BAR_SHOW : CTRL_BAR_HIDE); }

private:
    void raise(const char* type) {
        // The event lives on the stack for the length of the dispatch, so a listener must not keep
        // a reference to it.
        rt::Event event(type);
        dispatchEvent(event);
    }
};

}  // namespace hospital::ui::movie
