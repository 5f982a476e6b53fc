/*
 * Wraps an item in a box and, on a tap, puts the item back on the place's surface. doAction times
 * and measures the gesture between the "SELECTED" and "Handled" records and calls open() when it
 * counts as a tap. open() swaps the box for its content, hands that over through a drop event and
 * finally destroys the box.
 */
#include "game/ui/common/GiftBox.h"

#include <array>
#include <cmath>

#include "game/Linkage.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/events/DragEvent.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"
#include "runtime/display/class_registry.h"

namespace hospital::ui::common {
namespace {

// What an empty box holds, each as likely.
constexpr std::array<const char*, 5> kSurprises = {"ui.jinianpindian.JiNianPin1", "ui.jinianpindian.JiNianPin2",
                                                   "ui.jinianpindian.JiNianPin3", "ui.bf1.Cake1", "ui.bf1.Cake2"};

// A node without a parent has its own coordinates taken as stage coordinates.
rt::Point stagePosition(const rt::DisplayObject& node) {
    const rt::DisplayObjectContainer* parent = node.parent();
    return parent ? parent->localToGlobal({node.x(), node.y()}) : rt::Point{node.x(), node.y()};
}

// A "drag_drop" without last handler: the surface places `view` like a dropped thing.
void handToSurface(const std::shared_ptr<base::InteractiveObj>& view) {
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = view;
    // curPoint is in stage coordinates, while touchedPoint stays in those of the view's parent.
    item->curPoint = stagePosition(*view);
    item->touchedPoint = {view->x(), view->y()};
    events::DragEvent drop(events::DragEvent::DRAG_DROP, nullptr, item);
    view->dispatchEvent(drop);
}

}  // namespace

GiftBox::GiftBox() {
    type = vo::Constant::TYPE_GIFT_BOX;
}

void GiftBox::onConstructed() {
    InteractiveObj::onConstructed();
    stop();
}

std::shared_ptr<base::InteractiveObj> GiftBox::make(base::InteractiveObj& item, int pattern) {
    std::shared_ptr<GiftBox> box = makeLinked<GiftBox>(CLASS_NAME);
    if (!box) return nullptr;
    box->gotoAndStop(pattern);
    // A wrapped box hands on its content rather than itself, so boxes do not nest. If that box was
    // empty, the new one is empty too and will open to a surprise.
    auto* wrapped = dynamic_cast<GiftBox*>(&item);
    box->gift = wrapped ? wrapped->gift : std::dynamic_pointer_cast<base::InteractiveObj>(item.self());
    return box;
}

void GiftBox::doAction(const rt::RecordPtr& action) {
    InteractiveObj::doAction(action);
    if (!action) return;
    const std::string kind = action->string("type");
    if (kind == "SELECTED") {
        pressStamp_ = rt::clock::now();
        pressPt_ = stagePosition(*this);
    } else if (kind == "Handled") {
        const controller::ScreenSolution& screen = controller::ScreenSolution::getInstance();
        rt::Point now = stagePosition(*this);
        // The scaled drag offset is taken off before the distance is measured: an offset of 40 at
        // scale 0.5 removes 20 from y.
        now.y -= screen.dragOffsetY() * screen.scale();
        bool quick = rt::clock::now() - pressStamp_ < TAP_MS;
        // Both limits are exclusive. A release 18 across and 24 down from the press is exactly 30
        // away and does not open the box.
        if (quick && std::hypot(now.x - pressPt_.x, now.y - pressPt_.y) < TAP_DISTANCE) {
            controller::sound::SoundCtrller::getInstance().showFx("FX_DO_UNPACK");
            open();
        }
    }
}

void GiftBox::open() {
    // Holds the box alive through removeFromParent(), as members are still used and destroy() is
    // still called after it.
    rt::NodePtr keep = self();
    std::shared_ptr<base::InteractiveObj> present = gift;
    if (!present) {
        const char* name = kSurprises[rt::random::between(0, static_cast<int>(kSurprises.size()) - 1)];
        present = rt::nodeAs<base::InteractiveObj>(rt::ClassRegistry::instance().create(name));
    }
    if (present) {
        present->setPosition(x(), y());
        // The present goes in while the box still has a parent to ask for. It must also precede
        // handToSurface, which works out the stage position through the present's parent.
        if (rt::DisplayObjectContainer* place = parent()) place->addChild(present);
    }
    removeFromParent();
    vo::GameData::doPack();
    if (present) {
        handToSurface(present);
        present->giftIn();
    }
    destroy();
}

void GiftBox::destroy() {
    InteractiveObj::destroy();
    gift.reset();
}

}  // namespace hospital::ui::common
