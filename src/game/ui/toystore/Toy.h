#pragma once
// The jack-in-the-box: shut until it is first picked up, then open for good.
#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui::toystore {

class Toy : public base::InteractiveObj {
public:
    void onConstructed() override {
        InteractiveObj::onConstructed();
        gotoAndStop(1);
    }
    void doAction(const rt::RecordPtr& action) override {
        InteractiveObj::doAction(action);
        if (action && action->string("type") == "SELECTED" && currentFrame() == 1) gotoAndStop(2);
    }
};

}  // namespace hospital::ui::toystore
