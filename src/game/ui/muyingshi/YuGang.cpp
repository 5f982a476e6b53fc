/*
 * Takes items into an inner layer of the tub and brings them to the water. Persons are refused
 * through the type list filled in the constructor, so canAcceptItem tests only the class and the
 * rectangle.
 */
#include "game/ui/muyingshi/YuGang.h"

#include <algorithm>

#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::muyingshi {
namespace {

constexpr double kWaterTop = -30, kWaterBottom = 0;

}  // namespace

YuGang::YuGang() {
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    inner_->setName("inner");
}

void YuGang::onConstructed() {
    DropContainer::onConstructed();
    // The min keeps the index valid when the tub has fewer than three children.
    addChildAt(inner_, std::min(3, numChildren()));  // the fourth child, above the tub's back
    if (auto dog = getChildByNameAs<base::InteractiveObj>("dog")) {
        moveInto(*dog, *inner_);
        dog->doAction(base::InteractiveObj::action("InWater"));
    }
}

bool YuGang::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(*this);
    return r.left() > -156 && r.right() < 150 && r.bottom() < 22;
}

void YuGang::handleDrop(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
    if (!obj) return;
    moveInto(*obj, *inner_);
    double bottom = obj->getValidRect(*this).bottom();
    // The shortest move into the water band: a bottom at -50 gives 20, one at 10 gives -10, and
    // one at -12 stays. The same dy goes to sort along with the item.
    double dy = bottom < kWaterTop ? kWaterTop - bottom : bottom > kWaterBottom ? kWaterBottom - bottom : 0;
    obj->moveBy(0, dy, [obj] { obj->doAction(base::InteractiveObj::action("InWater")); });
    vo::SortChildren::sort(*inner_, *obj, rt::Point{0, dy});
}

}  // namespace hospital::ui::muyingshi
