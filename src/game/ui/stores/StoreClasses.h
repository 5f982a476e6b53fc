#pragma once

namespace hospital::ui::stores {

// Links the lift (housings, cars, button panels), the doors, and the rooms
// with their night layers and lamps.
void registerClasses();

}  // namespace hospital::ui::stores
