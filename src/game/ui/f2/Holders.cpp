/*
 * Configures the floor's holders through tables for the shared Holder code; only the report rack
 * adds steps of its own. Its two slots split at y -37: the upper one rests sheets at -89, the
 * lower one at 36.
 */
#include "game/ui/f2/Holders.h"

#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::f2 {

using base::InteractiveObj;
using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

Desk::Desk()
    : Holder({.refused = largeKinds(),
              .box = box::sidesBetween(-264, 252, -76, 32),
              .sort = Sort::WithoutOffset,
              .searchInner = true,
              .props = {"huaPen"}}) {}

XiaoGui::XiaoGui() : LittleCabinet(128, {}) {}

ReporterC::ReporterC()
    : Holder({.accepted = {vo::Constant::TYPE_BAO_GAO_DAN}, .box = box::sides(-81, 80, 132), .into = Into::Self}) {}

void ReporterC::onConstructed() {
    Holder::onConstructed();
    slot1_ = layerAround("r1");
    slot2_ = layerAround("r2");
}

// Gives the resting rectangle, centred on x 0, or nothing if the box refuses: 60 by 80 with its
// bottom at -50 becomes {-30, -169, 60, 80}.
std::optional<rt::Rect> ReporterC::probe(const rt::Rect& r) {
    if (!row().box(r)) return std::nullopt;
    double y = r.bottom() > -37 ? 36 : -89;
    return rt::Rect{-r.width / 2, y - r.height, r.width, r.height};
}

void ReporterC::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = rt::nodeAs<InteractiveObj>(item.view);
    if (!obj) return;
    double y = globalToLocal(stagePositionOf(*obj)).y;
    bool second = y > -37;
    moveInto(*obj, second ? *slot2_ : *slot1_);
    // x jumps to 0 at once, so the slide runs straight up or down.
    obj->setX(0);
    obj->moveTo(0, second ? 36 : -89);
}

}  // namespace hospital::ui::f2
