/*
 * Describes floor 3's furniture as rows of settings for Holder: the kinds taken or refused, the
 * box test and the way items settle. HengBan adds a step after construction to fill a cup.
 * InfoCardC replaces the probe and the drop, so that a card goes to one fixed place in its own
 * layer.
 */
#include "game/ui/f3/Holders.h"

#include "game/ui/base/InteractiveObj.h"
#include "game/ui/f3/TeaCup.h"
#include "game/vo/Constant.h"

namespace hospital::ui::f3 {

using base::InteractiveObj;
using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

Desk::Desk()
    : Holder({.refused = largeKinds(),
              .box = box::sidesBetween(-227, 227, 9, 97),
              .sort = Sort::WithoutOffset,
              .searchInner = true,
              .props = {"huaLan"}}) {}

HengBan::HengBan()
    : Holder({.refused = largeKinds(),
              .box = box::sides(-193, 195, 11),
              .rest = rest::vertical(rest::level(-32)),
              .searchInner = true,
              .props = {"teaPack1", "cup1", "cup2", "teaPack2"}}) {}

void HengBan::onConstructed() {
    Holder::onConstructed();
    // TeaCup::onConstructed() shows the cup as empty, so the tea has to be set after that has run.
    if (auto tea = receiver().getChildByNameAs<TeaCup>("cup2")) tea->setContent(TeaCup::TEA);
}

Table::Table()
    : Holder({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_DAN_JIA, vo::Constant::TYPE_YI_DONG_LA_JI_TONG},
              .box = box::sidesBetween(-220, 208, -88, -6),
              .sort = Sort::WithoutOffset,
              .searchInner = true,
              .props = {"penZai2", "cup", "teaPack"}}) {}

XiaoGui::XiaoGui() : LittleCabinet(113, {"book"}) {}

InfoCardC::InfoCardC()
    : Holder({.accepted = {vo::Constant::TYPE_INFO_CARD}, .box = box::sides(-82, 82, 60), .into = Into::Self}) {}

void InfoCardC::onConstructed() {
    Holder::onConstructed();
    cards_ = layerAround("card");
}

std::optional<rt::Rect> InfoCardC::probe(const rt::Rect& r) {
    if (!row().box(r)) return std::nullopt;
    // Centres the rectangle on x 0 with its bottom edge at -14: a 40 x 60 card gives x -20, y -74.
    // The level matches the target in handleDrop(), so change both together.
    return rt::Rect{-r.width / 2, -14 - r.height, r.width, r.height};
}

void InfoCardC::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = rt::nodeAs<InteractiveObj>(item.view);
    if (!obj) return;
    // The card changes parent before it moves, because (0, -14) is meant in the layer's
    // coordinates.
    moveInto(*obj, *cards_);
    obj->moveTo(0, -14);
}

}  // namespace hospital::ui::f3
