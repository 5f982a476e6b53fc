/*
 * Configures a click door whose box test passes every rectangle and whose rest rule only lowers
 * items, never raises them.
 */
#include "game/ui/base/Drawer.h"

namespace hospital::ui::base {

Drawer::Drawer(double floorLine, std::vector<std::string> props)
    : ClickDoorHolder({.box = [](const rt::Rect&) { return true; },
                       .rest = rest::vertical(rest::level(floorLine)),
                       .props = std::move(props)},
                      {.withinDoor = true, .belowTop = true}) {}

}  // namespace hospital::ui::base
