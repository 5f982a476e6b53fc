/*
 * Links the bed and machine classes to their names and fills the room's addMachine hook, through
 * which a machine reaches a bed known only as a display object. It has to run before that hook is
 * called.
 */
#include "game/ui/BedClasses.h"

#include "game/Linkage.h"
#include "game/ui/bingfang/Bed.h"
#include "game/ui/bingfang/Machines.h"
#include "game/ui/muyingshi/Bed.h"
#include "game/ui/muyingshi/MuYingShi.h"

namespace hospital::ui {

void registerBedClasses() {
    link<bingfang::Machine1>(bingfang::Machine1::CLASS_NAME);
    link<bingfang::Machine2>(bingfang::Machine2::CLASS_NAME);
    link<bingfang::Bed1>(bingfang::Bed1::CLASS_NAME);
    link<bingfang::Bed2>(bingfang::Bed2::CLASS_NAME);
    link<bingfang::Bed3>(bingfang::Bed3::CLASS_NAME);
    link<bingfang::Bed4>(bingfang::Bed4::CLASS_NAME);
    link<muyingshi::Machine1>(muyingshi::Machine1::CLASS_NAME);
    link<muyingshi::Bed>(muyingshi::Bed::CLASS_NAME);
    muyingshi::MuYingShi::addMachine = [](rt::DisplayObject& bed, const rt::NodePtr& machine) {
        // Another kind of bed is skipped, whereas a node that is not a Machine is passed on as
        // null.
        auto* to = dynamic_cast<muyingshi::Bed*>(&bed);
        if (to) to->addMachine(std::dynamic_pointer_cast<base::Machine>(machine));
    };
}

}  // namespace hospital::ui
