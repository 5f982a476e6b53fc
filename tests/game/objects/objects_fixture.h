#pragma once
// A stage on the virtual clock with sound on a fake, the fixture place of
// fixture/art (a 2000 x 1080 floor with markers) and small items and targets.
#include <functional>
#include <memory>
#include <string>

#include "game/core/Ticker.h"
#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/DropContainer.h"
#include "game/ui/base/InteractiveContainer.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/trace.h"
#include "support/box_item.h"
#include "support/stage_test.h"

namespace objects_test {

using hospital::ui::base::BaseFloor;
using hospital::ui::base::DropContainer;
using hospital::ui::base::IDropHandler;
using hospital::ui::base::InteractiveContainer;
using hospital::ui::base::InteractiveObj;
using hospital::vo::TouchedPointItem;

rt::FakeAudioBackend& fakeAudio();

using Box = testsupport::BoxItem;

// Whether the dragged item's valid rectangle meets a box in the target's coordinates.
inline bool meets(const TouchedPointItem& item, const rt::DisplayObject& target, const rt::Rect& box) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    return obj && obj->getValidRect(target).intersects(box);
}

// A fixed target taking what its box (in its own coordinates) meets.
class Table : public DropContainer {
public:
    explicit Table(rt::Rect box = {-100, -100, 200, 100}, bool floaters = false) : box_(box), floaters_(floaters) {
        graphics().beginFill(0x996633);
        graphics().drawRect(box.x, box.y, box.width, box.height);
    }
    bool canAcceptItem(const TouchedPointItem& item) override { return meets(item, *this, box_); }
    void handleDrop(const TouchedPointItem& item) override { taken.push_back(item.view); }
    bool takesFloaters() const override { return floaters_; }
    using DropContainer::acceptableList;
    using DropContainer::childContainers;
    using DropContainer::disacceptableList;
    std::vector<rt::NodePtr> taken;

private:
    rt::Rect box_;
    bool floaters_;
};

// A draggable target (a cart, a character) taking what its box meets.
class Carrier : public InteractiveContainer {
public:
    explicit Carrier(rt::Rect box = {-60, -120, 120, 120}) : box_(box) {
        areaRect = box;
        graphics().beginFill(0x33aa33);
        graphics().drawRect(box.x, box.y, box.width, box.height);
    }
    bool canAcceptItem(const TouchedPointItem& item) override { return meets(item, *this, box_); }
    void handleDrop(const TouchedPointItem& item) override { taken.push_back(item.view); }
    using InteractiveContainer::childContainers;
    std::vector<rt::NodePtr> taken;

private:
    rt::Rect box_;
};

class ObjectsTest : public testsupport::StageTest {
protected:
    ObjectsTest();
    ~ObjectsTest() override;

    // Frames until the item has no motion left (at most `limit`).
    void settle(InteractiveObj& item, int limit = 400);

    // The fixture place, made from its artwork; on the stage when asked.
    std::shared_ptr<BaseFloor> makeFloor(bool onStage = true);

    rt::AssetLibrary library;
};

// A record of a drag of `view` as a release hands it over.
inline TouchedPointItem dragOf(const rt::NodePtr& view) {
    TouchedPointItem item;
    item.view = view;
    return item;
}

}  // namespace objects_test
