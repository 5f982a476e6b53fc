/*
 * Configures the bin: persons and two further types are refused, and what fits ends at (0, -64) at
 * full scale with linear easing.
 */
#include "game/ui/muyingshi/LaJiTong.h"

#include "game/vo/Constant.h"

namespace hospital::ui::muyingshi {

LaJiTong::LaJiTong()
    : RubbishBin({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_DAN_JIA, vo::Constant::TYPE_LUN_YI},
                  .fits = withinSides(-58, 60), .innerLayer = false, .endPoint = {0, -64}, .endScale = 1,
                  .ease = rt::ease::linear, .resetScale = false}) {}

}  // namespace hospital::ui::muyingshi
