/*
 * Works as a set of stage listeners around one shared list, drags. The start handler adds a
 * record, the move handler looks one up by touchedId, and the release handler takes out the
 * records of its pointer before it tells anyone. A record's curPoint changes meaning on the way:
 * it arrives as a stage point and is kept as the finger's offset from the view. The stage and
 * floor are held by reference, so both must outlive the harness.
 */
#pragma once
// Plays the game screen's part of a drag for tests: catches "drag_start" on
// the stage, moves the view into a drag layer on top and follows its
// pointer, reports each move to the surface (handleEnter, "DragMove"), and on
// release tells the item "DragStop", hands it to the surface's handleDrop and
// then tells it "Handled". A "drag_drop" (a hand-back) gets "DragStop" and
// handleDrop with its last handler.
#include <algorithm>
#include <memory>
#include <vector>

#include "game/MouseTouch.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/DropTarget.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/GameData.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"

namespace testsupport {

class DragHarness {
public:
    DragHarness(rt::Stage& stage, hospital::ui::base::BaseFloor& floor) : stage_(stage), floor_(floor) {
        dragLayer->setName("dragLayer");
        stage_.addChild(dragLayer);
        hospital::vo::GameData::dragLayer = dragLayer;
        stage_.addEventListener(hospital::events::DragEvent::DRAG_START, rt::bind(this, &DragHarness::onDragStart));
        stage_.addEventListener(hospital::events::DragEvent::DRAG_DROP, rt::bind(this, &DragHarness::onDragDrop));
        hospital::MouseTouch::addEventListener(stage_, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &DragHarness::onMove));
        hospital::MouseTouch::addEventListener(stage_, rt::MouseEvent::MOUSE_UP, rt::bind(this, &DragHarness::onUp));
    }
    // The listeners hold this, so they must leave the stage before the object dies. Each removal
    // binds the same object and method as its registration in the constructor.
    ~DragHarness() {
        stage_.removeEventListener(hospital::events::DragEvent::DRAG_START, rt::bind(this, &DragHarness::onDragStart));
        stage_.removeEventListener(hospital::events::DragEvent::DRAG_DROP, rt::bind(this, &DragHarness::onDragDrop));
        hospital::MouseTouch::removeEventListener(stage_, rt::MouseEvent::MOUSE_MOVE,
                                                  rt::bind(this, &DragHarness::onMove));
        hospital::MouseTouch::removeEventListener(stage_, rt::MouseEvent::MOUSE_UP, rt::bind(this, &DragHarness::onUp));
        // Clears the global only while it still points at this layer, so a layer put there since
        // by someone else stays.
        if (hospital::vo::GameData::dragLayer == dragLayer) hospital::vo::GameData::dragLayer = nullptr;
        dragLayer->removeFromParent();
    }

    std::shared_ptr<rt::Sprite> dragLayer = std::make_shared<rt::Sprite>();
    std::vector<hospital::vo::TouchedPointItemPtr> drags;
    int dragStarts = 0;
    int dragDrops = 0;
    int moves = 0;

private:
    // Views that are not an InteractiveObj are passed over silently.
    static void tell(const rt::NodePtr& view, const char* type) {
        if (auto item = rt::nodeAs<hospital::ui::base::InteractiveObj>(view))
            item->doAction(hospital::ui::base::InteractiveObj::action(type));
    }

    void onDragStart(rt::Event& event) {
        auto& drag = static_cast<hospital::events::DragEvent&>(event);
        hospital::vo::TouchedPointItemPtr record = drag.touchedPointItem();
        if (!record || !record->view) return;
        ++dragStarts;
        rt::NodePtr view = record->view;
        // The move comes first because x and y are read next and must be in the drag layer's
        // coordinates.
        hospital::ui::base::DropTarget::moveInto(*view, *dragLayer);
        rt::Point at{view->x(), view->y()};
        record->touchedPoint = at;
        rt::Point finger = dragLayer->globalToLocal(record->curPoint);
        // With an untransformed layer, a finger at (500, 300) on a view at (480, 260) gives (20,
        // 40). A later move to (600, 310) then puts the view at (580, 270).
        record->curPoint = {finger.x - at.x, finger.y - at.y};
        drags.push_back(record);
        tell(view, "DragStart");
    }

    // Leaves drags alone, so a record listed there goes on following its pointer.
    void onDragDrop(rt::Event& event) {
        auto& drop = static_cast<hospital::events::DragEvent&>(event);
        hospital::vo::TouchedPointItemPtr record = drop.touchedPointItem();
        if (!record || !record->view) return;
        ++dragDrops;
        tell(record->view, "DragStop");
        floor_.handleDrop(*record, drop.lastHandler());
    }

    void onMove(rt::Event& event) {
        int id = hospital::MouseTouch::pointerId(event);
        auto it = std::find_if(drags.begin(), drags.end(), [&](const auto& d) { return d->touchedId == id; });
        if (it == drags.end()) return;
        ++moves;
        // A copy of the pointer, since the calls below may change drags and so invalidate the
        // iterator.
        hospital::vo::TouchedPointItemPtr record = *it;
        rt::Point p = dragLayer->globalToLocal(hospital::MouseTouch::stagePoint(event));
        record->view->setPosition(p.x - record->curPoint.x, p.y - record->curPoint.y);
        floor_.handleEnter(*record);
        tell(record->view, "DragMove");
    }

    void onUp(rt::Event& event) {
        int id = hospital::MouseTouch::pointerId(event);
        std::vector<hospital::vo::TouchedPointItemPtr> released;
        for (const auto& d : drags)
            if (d->touchedId == id) released.push_back(d);
        // The records leave the list before the callbacks run, so a drag started from within a
        // drop, even on the same pointer, is kept and the loop below walks a vector of its own.
        std::erase_if(drags, [&](const auto& d) { return d->touchedId == id; });
        for (const auto& record : released) {
            tell(record->view, "DragStop");
            floor_.handleDrop(*record);
            tell(record->view, "Handled");
        }
    }

    rt::Stage& stage_;
    hospital::ui::base::BaseFloor& floor_;
};

}  // namespace testsupport
