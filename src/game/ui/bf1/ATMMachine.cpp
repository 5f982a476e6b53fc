/*
 * Turns taps into banknotes and dropped banknotes back into stock. A press is kept until its
 * pointer lifts; a release close by opens the window over the drawn note, which takes presses once
 * it is fully out. Pressing it swaps the drawn note for a real one in the drag and takes one off
 * the stock. A deposit runs the other way: the dropped note is destroyed, the window shuts over
 * the drawn one, and the stock rises at the end. The animation's frame doubles as the busy flag
 * for both.
 */
#include "game/ui/bf1/ATMMachine.h"

#include <cmath>

#include "game/Linkage.h"
#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/DragHandOff.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/OutletWindow.h"
#include "game/ui/bf1/Items.h"
#include "game/vo/RewardsCollection.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::bf1 {

namespace {
// Covers the node itself and its children separately, as a view may be interactive, a container,
// both or neither.
void setTouchable(rt::DisplayObject& view, bool touchable) {
    if (rt::InteractiveObject* node = view.asInteractive()) node->setMouseEnabled(touchable);
    if (rt::DisplayObjectContainer* box = view.asContainer()) box->setMouseChildren(touchable);
}
}  // namespace

ATMMachine::ATMMachine() {
    stock_ = START_STOCK;
    acceptableList.push_back(vo::Constant::TYPE_MONEY);
}

ATMMachine::~ATMMachine() {
    // The listeners are bound to this object, so they come off before it goes. The one on
    // moneyView was added just where that view was found, hence the check.
    MouseTouch::removeEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &ATMMachine::onDown));
    MouseTouch::removeEventListener(*this, rt::MouseEvent::MOUSE_UP, rt::bind(this, &ATMMachine::onStop));
    if (moneyView_)
        MouseTouch::removeEventListener(*moneyView_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &ATMMachine::onMoneyDown));
}

void ATMMachine::onConstructed() {
    base::DropContainer::onConstructed();
    ani_ = getChildByNameAs<rt::MovieClip>("ani");
    hitView_ = getChildByName("hitView");
    moneyView_ = getChildByName("moneyView");
    if (ani_) {
        ani_->gotoAndStop(1);
        ani_->addFrameScript(ani_->totalFrames(), [this] { onAniComplete(); });
    }
    if (moneyView_) {
        moneyView_->setVisible(false);
        setTouchable(*moneyView_, false);
        window_ = base::OutletWindow::make(moneyView_, WINDOW_W, WINDOW_H);
        MouseTouch::addEventListener(*moneyView_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &ATMMachine::onMoneyDown));
    }
    if (!ani_ || !hitView_ || !moneyView_) log(this, "no ani, hitView or moneyView");
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &ATMMachine::onDown));
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_UP, rt::bind(this, &ATMMachine::onStop));
    showSign(false);
}

void ATMMachine::increase() {
    ++stock_;
    showSign(stock_ == 0);
}

void ATMMachine::showSign(bool visible) {
    // Being static, this reaches the machine through last(); with none standing, the stock still
    // changes but no sign does.
    if (!last()) return;
    if (rt::NodePtr sign = last()->getChildByName("noResource")) sign->setVisible(visible);
}

bool ATMMachine::aniIdle() const { return !ani_ || ani_->currentFrame() <= 1; }

void ATMMachine::onDown(rt::Event& event) {
    // A second press replaces the first, so with two fingers down the earlier one can no longer
    // make a tap.
    press_ = Press{MouseTouch::pointerId(event), MouseTouch::stagePoint(event)};
}

// A recorded press answers one release of its pointer, so a later release never counts as a tap.
void ATMMachine::onStop(rt::Event& event) {
    if (!press_ || MouseTouch::pointerId(event) != press_->id) return;
    rt::Point at = MouseTouch::stagePoint(event);
    rt::Point from = press_->pt;
    press_.reset();
    double scale = controller::ScreenSolution::getInstance().scale();
    // Turns the slop from screen pixels into stage units: at scale 2 it is 30 / 2 = 15. A scale of
    // 0 or less counts as 1, which avoids dividing by zero.
    double slop = TAP_SLOP / (scale > 0 ? scale : 1);
    if (std::hypot(at.x - from.x, at.y - from.y) < slop) onClick();
}

void ATMMachine::onClick() {
    if (stock_ <= 0 || !aniIdle() || !moneyView_) return;
    auto rewards = vo::RewardsCollection::getInstance();
    // Comes after the checks above, so a tap on an empty or busy machine can't bring up the medal.
    if (!rewards->hasGot(MEDAL)) rewards->show(MEDAL);
    controller::sound::SoundCtrller::getInstance().showFx("FX_ATM");
    if (ani_) ani_->play();
    moneyView_->setVisible(true);
    // The note can't be taken while it slides; onComplete() turns presses on when the window is
    // open.
    setTouchable(*moneyView_, false);
    window_->open(0.3, nullptr, [this] { onComplete(); });
}

void ATMMachine::onComplete() {
    setTouchable(*moneyView_, true);
    // The note in the slot still counts as stock until it is pressed, so a stock of 1 here means
    // it is the last one and the sign lights already.
    showSign(stock_ == 1);
}

void ATMMachine::onMoneyDown(rt::Event& event) {
    // Keeps this press from bubbling on to onDown(), where its release could count as a tap on the
    // machine.
    event.stopImmediatePropagation();
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    if (ani_) ani_->gotoAndStop(1);
    moneyView_->setVisible(false);
    setTouchable(*moneyView_, false);
    auto note = makeLinked<Money>(ITEM_CLASS);
    // If no note could be made, the stock stays as it was, since it is lowered further down.
    if (!note) return;
    // Sets the note half a window in from moneyView's position: 90 of 180 across, 38 of 77 down.
    note->setPosition(moneyView_->x() + NOTE_DX, moneyView_->y() + NOTE_DY);
    addChild(note);
    note->doAction(base::InteractiveObj::action("SELECTED"));
    --stock_;
    base::handItemIntoDrag(event, note, nullptr, this);
}

void ATMMachine::onAniComplete() {
    // The clip rests on its last frame, not its first, so aniIdle() stays false until the note is
    // pressed or a deposit ends and the clip is rewound.
    if (ani_) ani_->stop();
}

bool ATMMachine::canAcceptItem(const vo::TouchedPointItem& item) {
    // A note showing in the slot means the machine is at work, though its animation may not have moved yet.
    if (!aniIdle() || !item.view || !hitView_ || moneyView_->visible()) return false;
    if (base::DropTarget::typeOf(item.view.get()) != vo::Constant::TYPE_MONEY) return false;
    return hitView_->getBounds(nullptr).intersects(item.view->getBounds(nullptr));
}

void ATMMachine::handleDrop(const vo::TouchedPointItem& item) {
    if (!item.view) return;
    if (auto note = rt::nodeAs<base::InteractiveObj>(item.view)) note->destroy();
    item.view->removeFromParent();
    // The drawn note takes the place of the dropped one for the slide, and takes no presses
    // meanwhile.
    moneyView_->setVisible(true);
    setTouchable(*moneyView_, false);
    controller::sound::SoundCtrller::getInstance().showFx("FX_ATM");
    if (ani_) ani_->play();
    window_->shut(0.5, nullptr, [this] { onSaveComplete(); });
}

void ATMMachine::onSaveComplete() {
    // Counted when the slide ends. On an empty machine the stock goes from 0 to 1 and the sign
    // goes out.
    ++stock_;
    moneyView_->setVisible(false);
    if (ani_) ani_->gotoAndStop(1);
    showSign(stock_ == 0);
}

}  // namespace hospital::ui::bf1
