/*
 * Turns drag actions into messages on the shared food channel: each DragMove sends the item
 * itself, while RELEASED or DragStop sends a null obj, which tells listeners that no food is on
 * offer.
 */
#include "game/ui/base/FoodItem.h"

#include "game/core/FoodListener.h"
#include "game/vo/GameData.h"

namespace hospital::ui::base {

void FoodItem::doEatAndReborn() {
    setRotation(0);
    reborn();
}

void FoodItem::doAction(const rt::RecordPtr& action) {
    InteractiveObj::doAction(action);
    if (!action) return;
    const std::string kind = action->string("type");
    if (kind == "DragMove")
        vo::GameData::foodListener().notify(rt::Record::make({{"obj", self()}}));
    else if (kind == "RELEASED" || kind == "DragStop")
        vo::GameData::foodListener().notify(rt::Record::make({{"obj", nullptr}}));
}

}  // namespace hospital::ui::base
