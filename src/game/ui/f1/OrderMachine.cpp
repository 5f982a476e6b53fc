/*
 * Runs a one-ticket dispenser: a press on the button takes a number, puts a new ticket in the
 * empty outlet and starts the window sliding open; when that ends the ticket can be dragged out.
 * The children of noC serve as state, since a child there blocks the next number. canTouch_ holds
 * the ticket back during the slide, and the sign is brought up to date when a slide ends or a
 * number returns.
 */
#include "game/ui/f1/OrderMachine.h"

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/DragHandOff.h"
#include "game/ui/base/OutletWindow.h"
#include "game/ui/f1/No.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::f1 {

OrderMachine::~OrderMachine() {
    if (clickMc_)
        MouseTouch::removeEventListener(*clickMc_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &OrderMachine::onMachineDown));
    if (noC_) MouseTouch::removeEventListener(*noC_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &OrderMachine::onNoDown));
}

void OrderMachine::onConstructed() {
    rt::MovieClip::onConstructed();
    canTouch_ = false;
    if (rt::NodePtr sign = getChildByName("noResource")) sign->setVisible(false);
    clickMc_ = getChildByName("clickMc");
    noC_ = getChildByName("noC");
    // When a part is missing no listener is added, so the press handlers can use noC_ and window_
    // without checking them.
    if (!clickMc_ || !noC_ || !noC_->asContainer()) {
        log(this, "no button clickMc or outlet noC");
        return;
    }
    noC_->asContainer()->removeChildren();
    noC_->asContainer()->setMouseChildren(false);
    window_ = base::OutletWindow::make(noC_, WINDOW_SIZE, WINDOW_SIZE);
    MouseTouch::addEventListener(*clickMc_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &OrderMachine::onMachineDown));
    MouseTouch::addEventListener(*noC_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &OrderMachine::onNoDown));
}

void OrderMachine::onRecycle() {
    if (rt::NodePtr sign = getChildByName("noResource")) sign->setVisible(!No::hasNo());
}

void OrderMachine::onMachineDown(rt::Event&) {
    rt::DisplayObjectContainer* outlet = noC_->asContainer();
    // The outlet is tested first, so a blocked press uses up no number.
    if (outlet->numChildren() > 0) {
        log(this, "has children");
        return;
    }
    std::string number = No::getNo();
    if (number.empty()) return;
    controller::sound::SoundCtrller::getInstance().showFx("FX_NO_MACHINE");
    if (auto ticket = No::create(number)) {
        ticket->setPosition(TICKET_X, TICKET_Y);
        outlet->addChild(ticket);
    }
    canTouch_ = false;
    window_->open(0.5, rt::ease::linear, [this] { onComplete(); });
}

// After the last number is taken, the sign waits for the slide to finish.
void OrderMachine::onComplete() {
    canTouch_ = true;
    if (rt::NodePtr sign = getChildByName("noResource")) sign->setVisible(!No::hasNo());
}

void OrderMachine::onNoDown(rt::Event& event) {
    if (!canTouch_) return;
    auto ticket = base::firstItem(*noC_->asContainer());
    if (!ticket) return;
    base::handItemIntoDrag(event, ticket);
}

}  // namespace hospital::ui::f1
