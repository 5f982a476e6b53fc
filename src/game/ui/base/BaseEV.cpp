/*
 * Passes the floor digit at the end of its own name to the car inside it when it is added to a
 * parent.
 */
#include "game/ui/base/BaseEV.h"

#include "game/ui/base/ZhiTi.h"

namespace hospital::ui::base {

BaseEV::BaseEV() : added_(rt::bind(this, &BaseEV::onAdded)) {
    addEventListener(rt::Event::ADDED, added_);
}

BaseEV::~BaseEV() {
    removeEventListener(rt::Event::ADDED, added_);
}

void BaseEV::onAdded(rt::Event& event) {
    // ADDED bubbles, so additions further down arrive here too.
    if (event.target() != this || name().empty()) return;
    char last = name().back();
    if (last < '1' || last > '4') return;
    if (auto car = getChildByNameAs<ZhiTi>("zhiTi")) car->setFloor(last - '0');
}

}  // namespace hospital::ui::base
