/*
 * Configures a wardrobe with one hanger and tries that hanger before the shelves: a cloth dropped
 * within reach is hung, and every other drop goes on to Wardrobe's handling.
 */
#include "game/ui/shoushushi/Cabinets.h"

#include <cmath>

#include "game/ui/clothesstore/Cloth.h"
#include "game/vo/Constant.h"

namespace hospital::ui::shoushushi {

using vo::Constant;
namespace rest = base::rest;

YiChu::YiChu(double left, double right, int garment)
    : Wardrobe({.refused = {Constant::TYPE_PERSON, Constant::TYPE_YI_DONG_LA_JI_TONG, Constant::TYPE_DAN_JIA,
                            Constant::TYPE_LUN_YI},
                .box = base::box::sides(left, right, 307),
                .into = Into::DrawnContainer,
                .rest = rest::vertical([shelves = rest::ranges({{0, 118, 118}, {167, 270, 270}})](double b) {
                    // A value of -60 gives 12, the way down to -48; from -48 onward the ranges
                    // decide.
                    return b < -48 ? -48 - b : shelves(b);
                })},
               {{"cloth1", garment}}, true) {}

void YiChu::handleDrop(const vo::TouchedPointItem& item) {
    auto cloth = rt::nodeAs<clothesstore::Cloth>(item.view);
    if (cloth && !hangers().empty()) {
        const auto& hanger = hangers().front();
        rt::DisplayObjectContainer& inside = receiver();
        // The drop point is brought into the receiver's coordinates, because the hanger's x and y
        // are compared with it there.
        rt::Point at = inside.globalToLocal(stagePositionOf(*cloth));
        if (std::hypot(at.x - hanger->x(), at.y - hanger->y()) < HANG_REACH) {
            moveInto(*cloth, inside);
            hang(*cloth, *hanger);
            return;
        }
    }
    Wardrobe::handleDrop(item);
}

}  // namespace hospital::ui::shoushushi
