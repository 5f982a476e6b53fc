/*
 * Decides what may sit on the examination chair, swaps the sitter and starts what follows a
 * character's arrival. A drop first clears the holder, then takes the newcomer in, and only then
 * slides or centres it in the chair's coordinates. For a red-eyed character the slide carries a
 * callback that raises the treatment event, while the eye chart advances at the drop itself. The
 * holder is created in onConstructed, which has to run before any drop.
 */
#include "game/ui/yake/Chair.h"

#include "game/events/ExEvent.h"
#include "game/ui/base/Holder.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/Person.h"
#include "game/vo/Constant.h"
#include "runtime/base/random.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::yake {

using vo::Constant;

Chair::Chair() {
    for (std::int32_t kind : {Constant::TYPE_LUN_YI, Constant::TYPE_DAN_JIA, Constant::TYPE_YI_DONG_LA_JI_TONG})
        disacceptableList.push_back(kind);
}

void Chair::onConstructed() {
    OccupantHolder::onConstructed();
    container_ = addLayer("container", 0, 0, true);
    answerPresses(*container_);
}

// A character is judged by its origin alone, an item by its whole valid rectangle. All bounds are
// exclusive: an origin at x 149 passes, one at x 150 does not.
bool Chair::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (isPerson(obj)) {
        rt::Point o = originIn(*obj, *this);
        return -150 < o.x && o.x < 150 && -125 < o.y && o.y < 126;
    }
    rt::Rect r = obj->getValidRect(*this);
    return r.left() > -106 && r.right() < 106 && -147 < r.bottom() && r.bottom() < 56;
}

// The cast yields null for a null occupant or a plain item, so callers need not check what was
// sitting there.
void Chair::endTreatment(rt::DisplayObject* occupant) {
    if (auto* person = dynamic_cast<base::Person*>(occupant)) person->setEndTeat();
}

void Chair::onPressedOut(rt::DisplayObject& occupant) { endTreatment(&occupant); }

void Chair::handleDrop(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
    if (!obj) return;
    // The sitter goes before take() adds the newcomer, so child 0 is still the old occupant and
    // the eviction does not push out the new one.
    if (container_->numChildren() > 0) {
        endTreatment(container_->getChildAt(0).get());
        evict(*container_, EVICTION);
    }
    take(item.view, *container_);
    if (auto* person = dynamic_cast<base::Person*>(obj)) {
        std::function<void()> seated;
        if (person->isEyeRed()) {
            // Weak pointers keep the pending slide from prolonging the life of the chair or the
            // character; onSeated is skipped or returns early if either is gone.
            std::weak_ptr<rt::DisplayObject> who = item.view;
            std::weak_ptr<Chair> me = std::static_pointer_cast<Chair>(self());
            seated = [me, who] {
                if (auto chair = me.lock()) chair->onSeated(who);
            };
        }
        obj->moveTo(SEAT.x, SEAT.y, std::move(seated));
        nextChart();
        return;
    }
    rt::Rect r = obj->getValidRect(*this);
    // Only an item above the seat line is moved down: a bottom at -40 gives a shift of 40, while a
    // bottom at 30 gives 0 and keeps its height.
    obj->moveBy(-base::box::centre(r), r.bottom() < 0 ? -r.bottom() : 0);
}

void Chair::onSeated(const std::weak_ptr<rt::DisplayObject>& person) {
    rt::NodePtr who = person.lock();
    // Taken off the chair before it sat down (pressed out, pushed out): no treatment.
    if (!who || who->parent() != container_.get()) return;
    events::ExEvent treat(TREAT_EYE, rt::Record::make({{"person", who}}), true);
    dispatchEvent(treat);
}

void Chair::nextChart() {
    // Refilling only an empty list shows each chart once per round. Rounds are shuffled
    // independently, so the last chart of one may open the next.
    if (ids_.empty()) {
        ids_ = {1, 2, 3};
        // Fisher-Yates on the game's one random source.
        for (int i = static_cast<int>(ids_.size()) - 1; i > 0; --i)
            std::swap(ids_[static_cast<std::size_t>(i)], ids_[static_cast<std::size_t>(rt::random::between(0, i))]);
    }
    int chart = ids_.back();
    // The number is used up before the chart is looked up, so a room without `yanke` or `tuan`
    // still advances the round.
    ids_.pop_back();
    rt::DisplayObjectContainer* room = parent();
    auto area = room ? room->getChildByNameAs<rt::DisplayObjectContainer>("yanke") : nullptr;
    auto tuan = area ? area->getChildByNameAs<rt::MovieClip>("tuan") : nullptr;
    if (tuan) tuan->gotoAndStop(chart);
}

}  // namespace hospital::ui::yake
