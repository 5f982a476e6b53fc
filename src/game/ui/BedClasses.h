#pragma once
// The beds of the ward and the mother-and-baby room with their bedside machines.
namespace hospital::ui {

void registerBedClasses();

}  // namespace hospital::ui
