/*
 * Implements two drop targets that keep what they carry in an inner sprite. canAcceptItem judges
 * the dragged item's valid rectangle, and handleDrop then moves the item into that sprite. A tray
 * stack is a chain in which each tray sits in the container_ of the one below, so the searches
 * recurse upwards. Dropped trays and dropped items use different searches, which end by different
 * rules.
 */
#include "game/ui/canting/TuoPan.h"

#include <cmath>

#include "game/Linkage.h"
#include "game/ui/shangdian/BrokenPlante.h"
#include "game/vo/Constant.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::canting {
namespace {

using vo::Constant;

void addLayer(base::InteractiveObj& carrier, const std::shared_ptr<rt::Sprite>& layer) {
    layer->setName("container");
    if (layer->parent() != &carrier) carrier.addChild(layer);
}

}  // namespace

TuoPan::TuoPan() { disacceptableList.push_back(Constant::TYPE_PERSON); }

void TuoPan::onConstructed() {
    InteractiveContainer::onConstructed();
    addLayer(*this, container_);
}

// Looks at child 0 alone, so null means either an empty layer or something other than a tray in
// first place.
TuoPan* TuoPan::firstTray() const {
    if (container_->numChildren() == 0) return nullptr;
    return dynamic_cast<TuoPan*>(container_->getChildAt(0).get());
}

void TuoPan::addTuoPan(const std::shared_ptr<TuoPan>& tray) {
    // A tray put into its own layer would make the chain circular, and the recursive searches
    // would not end.
    if (!tray || tray.get() == this) return;
    tray->setPosition(0, -STACK_STEP);
    container_->addChild(tray);
}

// The walk ends at the first empty tray. If A holds B and B is empty, the answer is B; if B holds
// a cup first, it is null and the drop is refused.
TuoPan* TuoPan::findTuoPan() {
    if (container_->numChildren() == 0) return this;
    TuoPan* next = firstTray();
    return next ? next->findTuoPan() : nullptr;
}

// Climbs only while a tray is the sole child. With a tray and a cup side by side it stops at this
// level, where findTuoPan() would still follow the tray.
TuoPan& TuoPan::findItemContainer() {
    TuoPan* next = container_->numChildren() == 1 ? firstTray() : nullptr;
    return next ? next->findItemContainer() : *this;
}

bool TuoPan::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Point p = container_->globalToLocal(stagePositionOf(*obj));
    rt::Rect r = obj->getValidRect(*container_);
    rt::Rect meet = r.intersection(getValidRect(*this));
    // A tray needs a free stack top, an x within 100 of the layer's origin and at least 30 of
    // shared height. Other items need more than half their width and a fifth of their height over
    // the tray: one of 60 by 50 must overlap by more than 30 and more than 10.
    if (dynamic_cast<TuoPan*>(obj)) return findTuoPan() && std::abs(p.x) <= 100 && meet.height >= 30;
    return meet.width > r.width / 2 && meet.height > r.height / 5;
}

void TuoPan::handleDrop(const vo::TouchedPointItem& item) {
    if (auto tray = rt::nodeAs<TuoPan>(item.view)) {
        if (TuoPan* onto = findTuoPan()) onto->addTuoPan(tray);
        return;
    }
    findItemContainer().addItem(item);
}

void TuoPan::addItem(const vo::TouchedPointItem& item) {
    auto obj = rt::nodeAs<base::InteractiveObj>(item.view);
    if (!obj) return;
    moveInto(*obj, *container_);
    rt::Rect r = obj->getValidRect(*container_);
    // The rectangle is read after moveInto, so it is in the layer's coordinates like the limits. A
    // left edge at -100 gives dx 14, and a bottom at 20 gives dy -6. When both sides stick out,
    // the left edge decides.
    double dx = r.left() < LEFT ? LEFT - r.left() : r.right() > RIGHT ? RIGHT - r.right() : 0;
    double dy = r.bottom() < TOP_BOTTOM ? TOP_BOTTOM - r.bottom() : r.bottom() > LOW_BOTTOM ? LOW_BOTTOM - r.bottom() : 0;
    obj->moveBy(dx, dy);
    vo::SortChildren::sort(*container_, *obj, rt::Point{dx, dy});
}

PanZi::PanZi() { disacceptableList.push_back(Constant::TYPE_PERSON); }

void PanZi::onConstructed() {
    InteractiveContainer::onConstructed();
    addLayer(*this, container_);
}

bool PanZi::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(*this);
    return std::abs(r.x + r.width / 2) < 78 && r.bottom() > -14 && r.bottom() < 13;
}

void PanZi::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = rt::nodeAs<base::InteractiveObj>(item.view);
    if (!obj) return;
    moveInto(*obj, *container_);
    vo::SortChildren::sort(*container_, *obj);
}

void PanZi::breakup() {
    InteractiveContainer::breakup();
    rt::DisplayObjectContainer* holder = parent();
    auto broken = makeLinked<shangdian::BrokenPlante>("ui.shangdian.BrokenPlante");
    if (!holder || !broken) return;
    // Holds a reference to the plate while it leaves its parent. The parent itself was fetched
    // earlier because the final sort still needs it.
    rt::NodePtr keep = self();
    broken->view = rt::nodeAs<base::InteractiveObj>(keep);
    broken->setPosition(x(), y());
    holder->addChild(broken);
    removeFromParent();
    vo::SortChildren::sort(*holder, *broken);
}

}  // namespace hospital::ui::canting
