#include "game/ui/canting/Items.h"

#include "runtime/tween/tween.h"

namespace hospital::ui::canting {

void TiaoWeiPing::doAction(const rt::RecordPtr& action) {
    InteractiveObj::doAction(action);
    if (!action) return;
    const std::string kind = action->string("type");
    if (kind == "SELECTED") {
        tilt_ = rt::Tween::to(self(), TURN_SECONDS, {{"rotation", TILT}});
    } else if (kind == "RELEASED" || kind == "DragStop") {
        // A tilt still running snaps to its end before the bottle turns back.
        if (tilt_ && tilt_->active()) tilt_->complete();
        tilt_ = rt::Tween::to(self(), TURN_SECONDS, {{"rotation", 0}});
    }
}

}  // namespace hospital::ui::canting
