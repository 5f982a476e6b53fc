#pragma once
// Carriers, the baby and the vessels as the game builds them from its
// artwork, on a plain place (a surface with no floor lines or blocked areas)
// on a stage on the virtual clock, with sound on a fake and the game screen's
// part of a drag played by the drag harness.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/fake_audio_backend.h"
#include "support/drag_harness.h"
#include "support/stage_test.h"

namespace carriers_test {

using hospital::ui::base::BaseFloor;
using hospital::ui::base::InteractiveObj;
using hospital::vo::TouchedPointItem;

rt::FakeAudioBackend& fakeAudio();

class CarriersTest : public testsupport::StageTest {
protected:
    CarriersTest();
    ~CarriersTest() override;

    // A thing of the registered class standing at (x, y) of the place's content layer.
    template <class T = InteractiveObj>
    std::shared_ptr<T> make(const std::string& className, double x = 900, double y = 700) {
        return std::dynamic_pointer_cast<T>(place(className, x, y));
    }
    rt::NodePtr place(const std::string& className, double x, double y);

    // Character n ("person" + n), set up, standing at (x, y) of the place's content layer.
    std::shared_ptr<InteractiveObj> person(int n, double x = 300, double y = 900);

    // Lets the item go with its registration point at `stagePoint`, as a release does.
    void dropAt(const std::shared_ptr<InteractiveObj>& item, rt::Point stagePoint);
    // Lets the item go with the centre of its valid rectangle at `local`, a point of `target`.
    void dropCentredAt(const std::shared_ptr<InteractiveObj>& item, const rt::DisplayObject& target, rt::Point local);

    bool played(const std::string& sound) const;

    rt::AssetLibrary library;
    std::shared_ptr<BaseFloor> floor;
    std::unique_ptr<testsupport::DragHarness> drag;
};

}  // namespace carriers_test
