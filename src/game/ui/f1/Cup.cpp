/*
 * Keeps the cup's content as the frame of its `water` part, so filling, drinking and the empty
 * test all go through one number.
 */
#include "game/ui/f1/Cup.h"

#include <algorithm>

#include "game/vo/Constant.h"
#include "game/core/FoodListener.h"
#include "game/vo/GameData.h"

namespace hospital::ui::f1 {

Cup::Cup() { type = vo::Constant::TYPE_CUP; }

void Cup::onConstructed() {
    InteractiveObj::onConstructed();
    water_ = getChildByNameAs<rt::MovieClip>("water");
    setContent(EMPTY);
}

void Cup::setContent(int frame) {
    // Out-of-range frames are pulled in: 0 becomes WATER, 7 becomes EMPTY.
    content_ = std::clamp(frame, WATER, EMPTY);
    if (water_) water_->gotoAndStop(content_);
}

void Cup::doAction(const rt::RecordPtr& action) {
    InteractiveObj::doAction(action);
    if (action && action->string("type") == "DragMove" && !isEmpty())
        vo::GameData::foodListener().notify(rt::Record::make({{"obj", self()}}));
}

}  // namespace hospital::ui::f1
