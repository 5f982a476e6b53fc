#include "game/ClipActivity.h"

namespace hospital {

using vo::Constant;

void ClipActivity::onPause() {
    if (state == Constant::STATE_STARTED) state = Constant::STATE_PAUSED;
}

void ClipActivity::onResume() {
    if (state == Constant::STATE_PAUSED) state = Constant::STATE_STARTED;
}

void ClipActivity::onStop() { state = Constant::STATE_STOPPED; }

void ClipActivity::onStart(const rt::RecordPtr&) { state = Constant::STATE_STARTED; }

const std::string& ClipActivity::TAG() {
    // Taken on first use: while the screen is being made its class is not yet known.
    if (tag_.empty()) tag_ = qualifiedClassName(typeid(*this));
    return tag_;
}

}  // namespace hospital
