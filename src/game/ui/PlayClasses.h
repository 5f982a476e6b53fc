#pragma once
// The props that answer a tap, the wall clocks, the pop-ups and the escalator.
namespace hospital::ui {

void registerPlayClasses();

}  // namespace hospital::ui
