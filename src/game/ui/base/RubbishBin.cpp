#include "game/ui/base/RubbishBin.h"

#include "game/Log.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "game/vo/RewardsCollection.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::base {
namespace {

using vo::Constant;

constexpr rt::Rect kOpening{-67, -68, 144, 76};
constexpr rt::Point kSwallowedAt{0, -33};

}  // namespace

RubbishBin::RubbishBin() {
    for (std::int32_t kind : {Constant::TYPE_PERSON, Constant::TYPE_CLOTHE, Constant::TYPE_GIFT_BOX,
                              Constant::TYPE_MIE_HUO_QI, Constant::TYPE_EGG, Constant::TYPE_DOLL,
                              Constant::TYPE_NAN_GUA_CHE, Constant::TYPE_LUN_YI, Constant::TYPE_DAN_JIA,
                              Constant::TYPE_COIN})
        disacceptableList.push_back(kind);
    setMouseChildren(false);  // nothing being swallowed can be picked up
    inner_->setName("inner");
}

void RubbishBin::onConstructed() {
    DropContainer::onConstructed();
    // Between the bin's back (its first drawn part) and the rest of it.
    addChildAt(inner_, std::min(1, numChildren()));
}

bool RubbishBin::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !obj->destroyable) return false;
    rt::Rect r = obj->getValidRect(*this);
    bool taken = r.intersects(kOpening);
    log(this, "item", r.x, r.y, r.width, r.height, "taken", taken);
    return taken;
}

void RubbishBin::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = rt::nodeAs<InteractiveObj>(item.view);
    if (!obj) return;
    auto rewards = vo::RewardsCollection::getInstance();
    if (!rewards->hasGot(vo::RewardsCollection::MEDAL_GREEN)) rewards->show(vo::RewardsCollection::MEDAL_GREEN);
    moveInto(*obj, *inner_);
    std::weak_ptr<InteractiveObj> weak = obj;
    rt::Tween::to(obj, SWALLOW_SECONDS,
                  {{"scaleX", 0}, {"scaleY", 0}, {"x", kSwallowedAt.x}, {"y", kSwallowedAt.y}},
                  {.onComplete = [this, weak] {
                      if (auto swallowed = weak.lock()) removeItem(swallowed);
                  }});
    controller::sound::SoundCtrller::getInstance().showFx("FX_IN_RUBBISH_BIN");
}

void RubbishBin::removeItem(const std::shared_ptr<InteractiveObj>& item) {
    // An item that was never picked up has nowhere to return to: it stays swallowed, out of sight.
    if (item->bornInfo) item->setScale(1);
    item->reborn();
}

}  // namespace hospital::ui::base
