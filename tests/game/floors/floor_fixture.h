#pragma once
// A 1920 x 1080 stage with the game's classes and asset library, sound on a
// fake and tweens on the virtual clock, by day.
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/trace.h"
#include "support/stage_test.h"

namespace hospital::test {

class FloorTest : public testsupport::StageTest {
protected:
    FloorTest();
    ~FloorTest() override;

    // A class built from its artwork.
    template <class T = rt::DisplayObject>
    std::shared_ptr<T> make(const std::string& className) {
        return std::dynamic_pointer_cast<T>(create(className));
    }
    rt::NodePtr create(const std::string& className);
    // The names of the sounds started since the last call.
    std::vector<std::string> takeSounds();
    // A node's registration point on the stage.
    static rt::Point onStage(const rt::DisplayObject& node, rt::Point local = {0, 0});

    rt::TraceCapture trace;
};

}  // namespace hospital::test
