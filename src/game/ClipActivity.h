#pragma once
// A screen on a timeline clip: the base of the start screen and the game
// screen. Subclasses extend the life-cycle operations and call the base.
//   onStart / onRestart: any state -> STARTED     onStop: any state -> STOPPED
//   onPause: STARTED -> PAUSED                    onResume: PAUSED -> STARTED
#include <string>

#include "game/IActivity.h"
#include "game/Log.h"
#include "game/vo/Constant.h"
#include "runtime/display/movie_clip.h"

namespace hospital {

class ClipActivity : public rt::MovieClip, public IActivity {
public:
    void onPause() override;
    void onResume() override;
    void onStop() override;
    void onStart(const rt::RecordPtr& data = nullptr) override;
    void onCreated() override {}
    void onTick(const rt::RecordPtr& /*tick*/) override {}
    unsigned getState() const override { return state; }
    void onRestart(const rt::RecordPtr& data = nullptr) override { onStart(data); }

protected:
    // A trace line "[" + TAG + "] " + the values.
    template <class... Values>
    void log(const Values&... values) {
        traceTagged(TAG(), values...);
    }
    // The screen's qualified class name.
    const std::string& TAG();

    unsigned state = vo::Constant::STATE_UNSET;

private:
    std::string tag_;
};

}  // namespace hospital
