/*
 * Runs the printer as a small cycle: a press on the machine puts a new report in the empty outlet,
 * a tween raises the outlet, and a press on the outlet then hands the report over to the drag. The
 * outlet's child count tells whether a report is waiting, and canTouch_ tells whether it has
 * finished rising.
 */
#include "game/ui/menzhen/DaYinJi.h"

#include "game/Linkage.h"
#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/DragHandOff.h"
#include "game/ui/base/OutletWindow.h"
#include "game/ui/menzhen/Items.h"
#include "runtime/display/pointer.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::menzhen {

DaYinJi::~DaYinJi() {
    MouseTouch::removeEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &DaYinJi::onMachineDown));
    if (ani_) MouseTouch::removeEventListener(*ani_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &DaYinJi::onNoDown));
}

void DaYinJi::onConstructed() {
    rt::MovieClip::onConstructed();
    ani_ = getChildByName("ani");
    if (!ani_ || !ani_->asContainer()) {
        log(this, "no outlet ani");
        return;
    }
    // Whatever the artwork drew in the outlet must go, or the first press would find it occupied
    // and print nothing.
    ani_->asContainer()->removeChildren();
    // Presses then land on the outlet itself and not on the sheet inside it.
    ani_->asContainer()->setMouseChildren(false);
    canTouch_ = false;
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &DaYinJi::onMachineDown));
    MouseTouch::addEventListener(*ani_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &DaYinJi::onNoDown));
}

void DaYinJi::onMachineDown(rt::Event&) {
    if (!ani_) return;
    rt::DisplayObjectContainer* outlet = ani_->asContainer();
    if (outlet->numChildren() > 0) return;
    if (auto report = makeLinked<ReportPaper>(ITEM_CLASS)) {
        report->setPosition(ITEM_X, ITEM_Y);
        outlet->addChild(report);
    }
    // The outlet moves and the sheet rides in it, so each print must start again from the lower
    // position.
    ani_->setY(START_Y);
    canTouch_ = false;
    controller::sound::SoundCtrller::getInstance().showFx("FX_PRINTER");
    rt::Tween::to(ani_, 0.5, {{"y", END_Y}}, {.ease = rt::ease::linear, .onComplete = [this] { canTouch_ = true; }});
}

// While the report is still coming out the press goes on to the printer, which is busy.
void DaYinJi::onNoDown(rt::Event& event) {
    if (!canTouch_) return;
    auto report = base::firstItem(*ani_->asContainer());
    if (!report) return;
    base::handItemIntoDrag(event, report);
}

}  // namespace hospital::ui::menzhen
