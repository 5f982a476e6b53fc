/*
 * Supplies the measures with which the base CupFiller runs this dispenser; no behaviour is added
 * here.
 */
#pragma once
// The mother-and-baby room's water dispenser, floor 1's twin with its own measures.
#include "game/ui/base/CupFiller.h"

namespace hospital::ui::muyingshi {

class WaterMachine : public base::CupFiller {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.WaterMachine";
    // Rectangles are x, y, width, height: validBox covers x -98 to 98 and y 85 to 200, stackRect x
    // 55 to 118 and y 68 to 195. A tea cup stands 11 px lower than a cup.
    WaterMachine()
        : base::CupFiller({.drink = 1,
                           .vesselPart = "cup",
                           .holderBelowTop = 1,
                           .validBox = rt::Rect{-98, 85, 196, 115},
                           .pointBox = std::nullopt,
                           .pushOffset = {50, 0},
                           .cupAt = {-30, 136},
                           .teaCupAt = {-30, 147},
                           .slides = true,
                           .stackRect = rt::Rect{55, 68, 63, 127}}) {}
};

}  // namespace hospital::ui::muyingshi
