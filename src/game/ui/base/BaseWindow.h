#pragma once
// A window drawn into a scene: `dayView` always shows, `nightView` (the night
// sky) is drawn over it and fades to opaque at night and away by day, in 0.3 s
// on every change of the day/night flag. Made at night, it shows the night.
#include "game/core/Listener.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

class BaseWindow : public rt::MovieClip {
public:
    static constexpr double FADE_SECONDS = 0.3;

    ~BaseWindow() override;
    void onConstructed() override;

    rt::NodePtr night;  // the child nightView

protected:
    virtual void onChange(const rt::RecordPtr& message);

private:
    core::Listener::Callback dayNight_;
};

// Stops the node's running fade and fades it to `alpha` in `seconds`; the
// windows and switches answer the day/night flag with it.
void fadeTo(const rt::NodePtr& node, double seconds, double alpha);

}  // namespace hospital::ui::base
