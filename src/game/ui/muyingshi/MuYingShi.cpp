/*
 * Sets the room's width and, after the base has built the interface, pairs monitors with beds; a
 * missing hook, bed or machine just skips the pairing.
 */
#include "game/ui/muyingshi/MuYingShi.h"

namespace hospital::ui::muyingshi {

void MuYingShi::initData() {
    Store::initData();
    viewWidth = WIDTH;
}

void MuYingShi::initUI() {
    Store::initUI();
    if (!addMachine) return;
    for (auto [bedName, machineName] : {std::pair{"bed1", "m11"}, {"bed1", "m12"}, {"bed2", "m21"}}) {
        rt::NodePtr bed = inContainer(bedName);
        rt::NodePtr machine = getChildByName(machineName);
        if (bed && machine) addMachine(*bed, machine);
    }
}

}  // namespace hospital::ui::muyingshi
