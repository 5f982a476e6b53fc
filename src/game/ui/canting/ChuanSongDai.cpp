/*
 * Runs a belt on the frame clock: drops become children of the belt, and doTick shifts them until
 * they pass the end and are released to the place. Listeners are added in onConstructed and taken
 * off in the destructor, since they are bound to this object. The leaving_ list remembers released
 * items that are still children, so that each release is asked for once.
 */
#include "game/ui/canting/ChuanSongDai.h"

#include <algorithm>

#include "game/core/Ticker.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "game/vo/RewardsCollection.h"
#include "game/vo/SortChildren.h"
#include "game/vo/ViewAndSound.h"

namespace hospital::ui::canting {

ChuanSongDai::ChuanSongDai() { disacceptableList.push_back(vo::Constant::TYPE_PERSON); }

ChuanSongDai::~ChuanSongDai() {
    core::Ticker::getInstance().removeListener(rt::bind(this, &ChuanSongDai::doTick));
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &ChuanSongDai::onAdded));
}

void ChuanSongDai::onConstructed() {
    base::DropContainer::onConstructed();
    core::Ticker::getInstance().addListener(rt::bind(this, &ChuanSongDai::doTick));
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &ChuanSongDai::onAdded));
}

// The hum is bound to the belt from its first showing: a belt never shown makes no sound.
void ChuanSongDai::onAdded(rt::Event&) {
    // The listener takes itself off, so coming back on stage does not add the sound a second time.
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &ChuanSongDai::onAdded));
    vo::ViewAndSound::getInstance().addItem(self(), SOUND, SOUND);
}

bool ChuanSongDai::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* thing = dynamic_cast<base::InteractiveObj*>(item.view.get());
    if (!thing) return false;
    rt::Rect r = thing->getValidRect(*this);
    return r.y < 97 && r.bottom() > -10 && r.x > -63 && r.right() < 1012;
}

void ChuanSongDai::handleDrop(const vo::TouchedPointItem& item) {
    auto thing = rt::nodeAs<base::InteractiveObj>(item.view);
    if (!thing) return;
    moveInto(*thing, *this);
    // The count covers drops, not different items, so one item dropped three times reaches it.
    // Only the third drop offers the medal.
    if (++count == MEDAL_COUNT) {
        auto rewards = vo::RewardsCollection::getInstance();
        if (!rewards->hasGot(vo::RewardsCollection::MEDAL_TECH)) rewards->show(vo::RewardsCollection::MEDAL_TECH);
    }
    double bottom = thing->getValidRect(*this).bottom();
    // A bottom at 120 is lifted by 19, while one at 80 stays. The lift comes before the sort,
    // which then sees the final place.
    if (bottom > ROW) thing->setY(thing->y() - (bottom - ROW));
    vo::SortChildren::sort(*this, *thing);
}

bool ChuanSongDai::isLeaving(const base::InteractiveObj* item) const {
    return std::any_of(leaving_.begin(), leaving_.end(),
                       [&](const std::weak_ptr<base::InteractiveObj>& p) { return p.lock().get() == item; });
}

void ChuanSongDai::doTick(const rt::RecordPtr&) {
    // Forgets items that are destroyed or have left the belt, so one that is dropped here again
    // can be released again.
    leaving_.erase(std::remove_if(leaving_.begin(), leaving_.end(),
                                  [this](const std::weak_ptr<base::InteractiveObj>& p) {
                                      auto item = p.lock();
                                      return !item || item->parent() != this;
                                  }),
                   leaving_.end());
    // Works on a copy that holds the items, because a release may change the children during the
    // loop; the parent check then skips those already gone.
    std::vector<std::shared_ptr<base::InteractiveObj>> items;
    for (int i = numChildren() - 1; i >= 0; --i)
        if (auto item = rt::nodeAs<base::InteractiveObj>(getChildAt(i))) items.push_back(item);
    for (const auto& item : items) {
        if (item->parent() != this) continue;
        item->setX(item->x() + STEP);
        // Both the item's own x and its left edge must be past the end. Until its parent changes,
        // a released item still moves with the belt.
        if (item->x() <= END_X || item->getBounds(this).x <= END_X || isLeaving(item.get())) continue;
        leaving_.push_back(item);
        item->moveByAndRelease({10, 0}, this);
    }
}

}  // namespace hospital::ui::canting
