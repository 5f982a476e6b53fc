#pragma once
// Links the closed furniture of every place (drawers, cabinets, wardrobes,
// fridges and the toilet cubicle) to their artwork.

namespace hospital::ui::base {

void registerCabinetClasses();

}  // namespace hospital::ui::base
