#pragma once
// Links the machines and touch props: the givers that hand an item straight
// into the child's drag, the cup machines, the microwave, the conveyor, the
// flask stand, the sinks, the curtain, the surgical lamps and the robot arms.
namespace hospital::ui {

void registerMachineClasses();

}  // namespace hospital::ui
