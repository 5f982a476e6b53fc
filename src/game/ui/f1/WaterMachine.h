#pragma once
// Floor 1's water dispenser: a press on the stack of cups takes a new empty
// cup; a cup or tea cup set under the tap is filled with water.
#include "game/ui/base/CupFiller.h"

namespace hospital::ui::f1 {

class WaterMachine : public base::CupFiller {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.WaterMachine";
    WaterMachine()
        : base::CupFiller({.drink = 1,
                           .vesselPart = "cup",
                           .holderBelowTop = 1,
                           .validBox = rt::Rect{-98, 46, 196, 134},
                           .pointBox = std::nullopt,
                           .pushOffset = {50, 0},
                           .cupAt = {-31, 125},
                           .teaCupAt = {-31, 136},
                           .slides = true,
                           .stackRect = rt::Rect{56, 29, 71, 158}}) {}
};

}  // namespace hospital::ui::f1
