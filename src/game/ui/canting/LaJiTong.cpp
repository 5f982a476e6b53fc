/*
 * All of the bin's behaviour comes from the options passed to RubbishBin; nothing is overridden
 * here.
 */
#include "game/ui/canting/LaJiTong.h"


namespace hospital::ui::canting {

LaJiTong::LaJiTong()
    : RubbishBin({.refused = roomRefused(), .fits = withinSides(-100, 100), .innerLayer = false, .endPoint = {0, -80},
                  .ease = rt::ease::linear, .resetScale = false}) {}

}  // namespace hospital::ui::canting
