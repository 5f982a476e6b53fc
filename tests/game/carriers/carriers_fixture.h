#pragma once
// Carriers, the baby and the vessels as the game builds them from its
// artwork, on a plain place (a surface with no floor lines or blocked areas)
// on a stage on the virtual clock, with sound on a fake and the game screen's
// part of a drag played by the drag harness.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/clock.h"
#include "runtime/display/stage.h"
#include "support/drag_harness.h"

namespace carriers_test {

using hospital::ui::base::BaseFloor;
using hospital::ui::base::InteractiveObj;
using hospital::vo::TouchedPointItem;

rt::FakeAudioBackend& fakeAudio();

class CarriersTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t FRAME_MS = 1000 / 24;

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

    void frame(std::uint32_t ms = FRAME_MS);
    void frames(int n, std::uint32_t ms = FRAME_MS);
    bool played(const std::string& sound) const;

    rt::clock::VirtualClock clock{1000};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1920, 1080);
    rt::AssetLibrary library;
    std::shared_ptr<BaseFloor> floor;
    std::unique_ptr<testsupport::DragHarness> drag;
    rt::InputInjector input{*stage};
};

}  // namespace carriers_test
