#pragma once
// Links the classes of the four floors to their artwork: the floors and their
// night layers, lamps, windows and the day/night switch.
namespace hospital::ui::floors {

void registerClasses();

}  // namespace hospital::ui::floors
