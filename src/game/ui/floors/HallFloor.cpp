/*
 * Adds the starting props of floors 1 and 4 on top of the common hall set-up, which runs first in
 * both. Children are looked up by name, and a missing one simply leaves that prop out.
 */
#include "game/ui/floors/HallFloor.h"

#include "runtime/assets/asset_library.h"

namespace hospital::ui::floors {

rt::NodePtr HallFloor::inContainer(const std::string& name) const {
    return container ? container->getChildByName(name) : nullptr;
}

void Floor1::initUI() {
    HallFloor::initUI();
    // Walks from lift to car to holder; a null at one step carries through to the single check
    // below.
    auto lift = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(inContainer("ev1"));
    auto car = lift ? lift->getChildByNameAs<rt::DisplayObjectContainer>("zhiTi") : nullptr;
    auto holder = car ? car->getChildByNameAs<rt::DisplayObjectContainer>("container") : nullptr;
    if (!holder) return;
    rt::NodePtr germ = rt::assets().instantiate(GERM);
    germ->setX(1);
    germ->setY(41);
    holder->addChild(germ);
}

void Floor4::initUI() {
    HallFloor::initUI();
    rt::NodePtr chair = inContainer("lunYi"), coin = inContainer("coin_floor4");
    if (chair && coin && seatInWheelchair) seatInWheelchair(*chair, coin);
}

}  // namespace hospital::ui::floors
