#include "game/ui/base/RubbishBin.h"

#include <algorithm>

#include "game/Log.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "game/vo/RewardsCollection.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::base {
namespace {

using vo::Constant;

RubbishBin::Swallow general() {
    constexpr rt::Rect opening{-67, -68, 144, 76};
    return {.refused = RubbishBin::generalRefused(),
            .fits = [opening](const rt::Rect& r) { return RubbishBin::overlaps(r, opening); },
            .endPoint = {0, -33},
            .earnsMedal = true};
}

}  // namespace

std::vector<std::int32_t> RubbishBin::generalRefused() {
    return {Constant::TYPE_PERSON, Constant::TYPE_CLOTHE,      Constant::TYPE_GIFT_BOX, Constant::TYPE_MIE_HUO_QI,
            Constant::TYPE_EGG,    Constant::TYPE_DOLL,        Constant::TYPE_NAN_GUA_CHE, Constant::TYPE_LUN_YI,
            Constant::TYPE_DAN_JIA, Constant::TYPE_COIN};
}

std::vector<std::int32_t> RubbishBin::roomRefused() {
    return {Constant::TYPE_PERSON, Constant::TYPE_DAN_JIA, Constant::TYPE_LUN_YI, Constant::TYPE_COIN};
}

std::function<bool(const rt::Rect&)> RubbishBin::withinSides(double left, double right) {
    return [left, right](const rt::Rect& r) {
        return r.left() > left && r.right() < right && r.bottom() > -104 && r.top() < -60;
    };
}

RubbishBin::RubbishBin() : RubbishBin(general()) {}

RubbishBin::RubbishBin(Swallow swallow) : swallow_(std::move(swallow)) {
    for (std::int32_t kind : swallow_.refused) disacceptableList.push_back(kind);
    setMouseChildren(false);  // nothing being swallowed can be picked up
    if (swallow_.innerLayer) {
        inner_ = std::make_shared<rt::Sprite>();
        inner_->setName("inner");
    }
}

void RubbishBin::onConstructed() {
    DropContainer::onConstructed();
    // Between the bin's back (its first drawn part) and the rest of it.
    if (inner_) addChildAt(inner_, std::min(1, numChildren()));
}

rt::DisplayObjectContainer& RubbishBin::receiver() {
    if (!inner_) return *this;
    if (inner_->parent() != this) addChildAt(inner_, std::min(1, numChildren()));
    return *inner_;
}

bool RubbishBin::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || (swallow_.testsDestroyable && !obj->destroyable)) return false;
    // What reborn would leave inside for good is refused, so it lands on the floor instead: a garment
    // (it stays where it is thrown) and an item with no birthplace to go back to.
    if (staysInside(*obj)) {
        log(this, "would stay in the bin", obj->name());
        return false;
    }
    rt::Rect r = obj->getValidRect(*this);
    bool taken = swallow_.fits && swallow_.fits(r);
    log(this, "item", r.left(), r.top(), r.right(), r.bottom(), "taken", taken);
    return taken;
}

void RubbishBin::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = rt::nodeAs<InteractiveObj>(item.view);
    if (!obj) return;
    if (swallow_.earnsMedal) {
        auto rewards = vo::RewardsCollection::getInstance();
        bool got = rewards->hasGot(vo::RewardsCollection::MEDAL_GREEN);
        log(this, "medal green got", got);
        if (!got) rewards->show(vo::RewardsCollection::MEDAL_GREEN);
    }
    swallow(*obj, receiver(), swallow_);
}

bool RubbishBin::staysInside(const InteractiveObj& item) {
    return item.type == Constant::TYPE_CLOTHE || !item.leavesWhenReborn();
}

void RubbishBin::swallow(InteractiveObj& item, rt::DisplayObjectContainer& into, const Swallow& how) {
    auto obj = rt::nodeAs<InteractiveObj>(item.self());
    if (!obj) return;
    moveInto(*obj, into);
    std::weak_ptr<InteractiveObj> weak = obj;
    bool resetScale = how.resetScale;  // the bin may be gone by the end
    // The swallow takes the scale over from a running tween (the press's enlargement, the release's return).
    rt::Tween::killTweensOf(obj, {"scaleX", "scaleY"});
    rt::Tween::to(obj, SWALLOW_SECONDS,
                  {{"scaleX", how.endScale}, {"scaleY", how.endScale}, {"x", how.endPoint.x}, {"y", how.endPoint.y}},
                  {.ease = how.ease, .onComplete = [weak, resetScale] {
                       if (auto swallowed = weak.lock()) removeItem(*swallowed, resetScale);
                   }});
    controller::sound::SoundCtrller::getInstance().showFx("FX_IN_RUBBISH_BIN");
}

void RubbishBin::removeItem(InteractiveObj& item, bool resetScale) {
    if (resetScale) item.setScale(1);
    item.reborn();
}

}  // namespace hospital::ui::base
