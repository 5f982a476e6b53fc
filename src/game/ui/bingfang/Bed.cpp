/*
 * Lays characters in a bed and ties the bed to its instruments. Set-up waits for the stage because
 * the instruments are looked up in the room, two levels above the bed. It finds the tray,
 * registers monitor and meter, stocks the tray and gives the monitor a link back. After that,
 * drops lay a character in, and switched() starts or ends the heartbeat.
 */
#include "game/ui/bingfang/Bed.h"

#include "game/ui/base/InteractiveObj.h"
#include "game/ui/bingfang/Holders.h"
#include "game/ui/bingfang/Machines.h"
#include "game/vo/Constant.h"
#include "game/vo/ViewAndSound.h"
#include "runtime/display/class_registry.h"

namespace hospital::ui::bingfang {

Bed::Bed(Config config) : config_(std::move(config)) { acceptableList.push_back(vo::Constant::TYPE_PERSON); }

void Bed::onConstructed() {
    MachineBed::onConstructed();
    idx_ = rt::ClassRegistry::instance().className(*this);
    if (stage())
        init();
    else
        addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &Bed::onAddedToStage));
}

void Bed::onAddedToStage(rt::Event& event) {
    if (event.target() != this) return;
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &Bed::onAddedToStage));
    init();
}

void Bed::init() {
    // Construction, the stage event and handleDrop() can each lead here; the flag keeps the
    // machines and tray things from being added twice.
    if (inited_) return;
    inited_ = true;
    littleDesk_ = getChildByNameAs<LittleDesk>("desk");
    config();
    if (Machine1* monitor = m1()) monitor->setBed(this);
}

void Bed::config() {
    // Without a room the instruments stay unset, yet the tray is still stocked.
    rt::DisplayObjectContainer* room = parent() ? parent()->parent() : nullptr;
    if (room) {
        auto monitor = room->getChildByNameAs<Machine1>(config_.monitor);
        auto meter = room->getChildByNameAs<Machine2>(config_.meter);
        m1_ = monitor;
        m2_ = meter;
        addMachine(monitor);
        addMachine(meter);
    }
    if (!littleDesk_) return;
    for (const std::string& name : config_.things)
        if (auto thing = getChildByNameAs<base::InteractiveObj>(name)) littleDesk_->addItem(*thing);
}

Machine1* Bed::m1() const { return m1_.lock().get(); }

Machine2* Bed::m2() const { return m2_.lock().get(); }

bool Bed::canAcceptItem(const vo::TouchedPointItem& item) {
    if (!item.view) return false;
    rt::Point o = originIn(*item.view, *this);
    return -187 < o.x && o.x < 213 && -158 < o.y && o.y < 94;
}

void Bed::handleDrop(const vo::TouchedPointItem& item) {
    init();
    if (base::InteractiveObj* who = layIn(item, false)) who->setPosition(LIE.x, LIE.y);
}

void Bed::switched(bool on) {
    if (on)
        vo::ViewAndSound::getInstance().addItem(self(), HEARTBEAT, idx_);
    else
        vo::ViewAndSound::getInstance().removeItemById(idx_);
}

}  // namespace hospital::ui::bingfang
