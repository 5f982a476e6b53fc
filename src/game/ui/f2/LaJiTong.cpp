/*
 * Sets up the shared bin with this cubicle's side limits, a linear drop and unchanged scale.
 */
#include "game/ui/f2/LaJiTong.h"


namespace hospital::ui::f2 {

LaJiTong::LaJiTong()
    : RubbishBin({.refused = roomRefused(), .fits = withinSides(-58, 60), .innerLayer = false, .endPoint = {0, -64},
                  .endScale = 1, .ease = rt::ease::linear, .resetScale = false}) {}

}  // namespace hospital::ui::f2
