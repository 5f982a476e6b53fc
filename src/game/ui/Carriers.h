#pragma once
// The things that carry or hold other things: trays, plates, the wheelchair,
// the stretchers, the mobile bin, the baby and the drink vessels.
namespace hospital::ui {

// Links their classes and fills the places' hooks that stock them.
void registerCarriers();

}  // namespace hospital::ui
