/*
 * Turns a press on the outlet into a new napkin, with canTouch_ closing the box from the press
 * until the tween's completion calls complete().
 */
#include "game/ui/canting/PaperBox.h"

#include "game/Linkage.h"
#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/DragHandOff.h"
#include "game/ui/canting/Items.h"
#include "runtime/display/pointer.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::canting {

PaperBox::~PaperBox() {
    if (ani_) MouseTouch::removeEventListener(*ani_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &PaperBox::onPaperDown));
}

void PaperBox::onConstructed() {
    rt::MovieClip::onConstructed();
    ani_ = getChildByName("ani");
    if (!ani_) {
        log(this, "no outlet ani");
        return;
    }
    MouseTouch::addEventListener(*ani_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &PaperBox::onPaperDown));
}

void PaperBox::onPaperDown(rt::Event& event) {
    if (!canTouch_) return;
    canTouch_ = false;
    auto paper = makeLinked<Paper>(ITEM_CLASS);
    if (paper) {
        // The outlet's own x and y fit the paper unchanged, because both are children of this box.
        paper->setPosition(ani_->x(), ani_->y());
        addChild(paper);
    }
    base::handItemIntoDrag(event, paper);
    // The outlet moves only after the paper has copied its position; moved earlier, the napkin
    // would start at HIDDEN_Y.
    ani_->setY(HIDDEN_Y);
    rt::Tween::to(ani_, 0.5, {{"y", SHOWN_Y}}, {.delay = 0.5, .onComplete = [this] { complete(); }});
    controller::sound::SoundCtrller::getInstance().showFx("FX_WEI_SHENG_ZHI");
}

}  // namespace hospital::ui::canting
