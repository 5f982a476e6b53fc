#pragma once
// The tea corner's coffee machine: a cup or tea cup set under its spout is
// filled with coffee (tea, in a tea cup holding a bag).
#include "game/ui/base/CupFiller.h"

namespace hospital::ui::f3 {

class CoffeeMachine : public base::CupFiller {
public:
    static constexpr const char* CLASS_NAME = "ui.f3.CoffeeMachine";
    CoffeeMachine()
        : base::CupFiller({.drink = 2,
                           .vesselPart = "cup1",
                           .holderBelowTop = 2,
                           .validBox = std::nullopt,
                           .pointBox = rt::Rect{-28, 17, 60, 53},
                           .pushOffset = {0, 10},
                           .cupAt = {2, 41},
                           .teaCupAt = {2, 41},
                           .slides = false,
                           .stackRect = std::nullopt}) {}
};

}  // namespace hospital::ui::f3
