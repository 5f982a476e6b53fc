#pragma once
// Floor 4's vending machine, the same as floor 1's.
#include "game/ui/f1/AutoSaleMachine.h"

namespace hospital::ui::f4 {

class AutoSaleMachine : public f1::AutoSaleMachine {
public:
    static constexpr const char* CLASS_NAME = "ui.f4.AutoSaleMachine";
};

}  // namespace hospital::ui::f4
