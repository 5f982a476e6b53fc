/*
 * Ties the linkage names used by the artwork to C++ classes, so one class can serve several names:
 * floors 2 and 3 both become HallFloor, and the four dark layers share DarkLayer. Lamps register
 * through their own function.
 */
#include "game/ui/floors/FloorClasses.h"

#include "game/Linkage.h"
#include "game/ui/base/BaseLamp.h"
#include "game/ui/base/BaseWindow.h"
#include "game/ui/base/DarkLayer.h"
#include "game/ui/base/DayNightSwitcher.h"
#include "game/ui/floors/HallFloor.h"

namespace hospital::ui::floors {

void registerClasses() {
    base::registerLampClasses();
    link<base::BaseWindow>("ui.base.BaseWindow");
    link<base::DayNightSwitcher>("ui.base.DayNightSwitcher");
    link<Floor1>("ui.floors.Floor1");
    link<HallFloor>("ui.floors.Floor2");
    link<HallFloor>("ui.floors.Floor3");
    link<Floor4>("ui.floors.Floor4");
    for (const char* dark : {"ui.floors.Dark1", "ui.floors.Dark2", "ui.floors.Dark3", "ui.floors.Dark4"})
        link<base::DarkLayer>(dark);
}

}  // namespace hospital::ui::floors
