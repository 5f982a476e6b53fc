#pragma once

namespace hospital::ui::base {

// Links the marker classes and the drop targets of the object model that
// artwork places (the stands, the general bin, the canteen table, the bath).
void registerObjectClasses();

}  // namespace hospital::ui::base
