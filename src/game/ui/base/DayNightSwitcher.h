#pragma once
#include "game/core/Listener.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

// The day/night switch drawn into a scene: a press (not a tap, and not
// consumed) flips day and night; its `moon` fades in at night and its `sun`
// by day, in 0.3 s.
class DayNightSwitcher : public rt::MovieClip {
public:
    static constexpr double FADE_SECONDS = 0.3;

    ~DayNightSwitcher() override;
    void onConstructed() override;

    rt::NodePtr sun, moon;

protected:
    virtual void onChange(const rt::RecordPtr& message);

private:
    void onDown(rt::Event&);
    core::Listener::Callback dayNight_;
};

}  // namespace hospital::ui::base
