/*
 * Switches the drawn parts of the bedside monitor and meter, skipping those that aren't found.
 * show() sets them on or off, while a click on the monitor works its drip and the tube that show()
 * also controls.
 */
#include "game/ui/bingfang/Machines.h"

#include "game/ui/bingfang/Bed.h"

namespace hospital::ui::bingfang {

void Machine1::show(bool on) {
    if (auto trace = getChildByNameAs<rt::MovieClip>("xindiantu")) trace->gotoAndStop(on ? 2 : 1);
    if (rt::NodePtr tube = getChildByName("guan")) tube->setVisible(on);
}

// Kept weakly, so bed() gives null once the bed is gone.
void Machine1::setBed(Bed* bed) { bed_ = bed ? bed->self() : nullptr; }

Bed* Machine1::bed() const { return dynamic_cast<Bed*>(bed_.lock().get()); }

void Machine1::onClick() {
    auto drip = getChildByNameAs<rt::MovieClip>("diaoShui");
    if (!drip) return;
    rt::NodePtr tube = getChildByName("guan");
    // A drip off its first frame is reset without asking for a person; starting one needs somebody
    // in the bed.
    if (drip->currentFrame() != 1) {
        drip->gotoAndStop(1);
        if (tube) tube->setVisible(false);
        return;
    }
    Bed* bed = this->bed();
    if (!bed || !bed->hasPerson()) return;
    drip->gotoAndStop(2);
    if (tube) tube->setVisible(true);
}

void Machine2::show(bool on) {
    if (auto dial = getChildByNameAs<rt::MovieClip>("yibiao1")) dial->gotoAndStop(on ? 2 : 1);
    if (auto bars = getChildByNameAs<rt::MovieClip>("yibiao2")) {
        if (on)
            bars->play();
        else
            bars->stop();
    }
}

}  // namespace hospital::ui::bingfang
