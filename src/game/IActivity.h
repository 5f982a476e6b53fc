#pragma once
// The life cycle of a screen, driven by the shell. The state is one of
// Constant::STATE_UNSET, STATE_STARTED, STATE_PAUSED, STATE_STOPPED.
#include "runtime/base/value.h"

namespace hospital {

class IActivity {
public:
    virtual ~IActivity() = default;
    // The application went to the background / came back.
    virtual void onPause() = 0;
    virtual void onResume() = 0;
    // The screen is being replaced.
    virtual void onStop() = 0;
    // The screen is shown and starts running.
    virtual void onStart(const rt::RecordPtr& data = nullptr) = 0;
    virtual void onCreated() = 0;
    // The frame clock's tick record, forwarded every frame to the current screen.
    virtual void onTick(const rt::RecordPtr& tick) = 0;
    virtual unsigned getState() const = 0;
    virtual void onRestart(const rt::RecordPtr& data = nullptr) = 0;
};

}  // namespace hospital
