#pragma once
// The pieces that seat characters, built from the game's artwork with the
// game's classes, in a room of their own on a 1920 x 1080 stage, the drag
// played as the game screen plays it, sound on a fake that knows their sounds.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/Person.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/device.h"
#include "support/box_item.h"
#include "support/drag_harness.h"
#include "support/stage_test.h"

namespace seats_test {

using hospital::ui::base::BaseFloor;
using hospital::ui::base::InteractiveObj;
using hospital::ui::base::Person;

// A plain item of a kind, 40 x 40 unless told.
class Thing : public testsupport::BoxItem {
public:
    explicit Thing(std::int32_t kind = 0, double w = 40, double h = 40) : BoxItem(w, h, kind) {}
};

class SeatsTest : public testsupport::StageTest {
protected:
    SeatsTest();
    ~SeatsTest() override;

    // Builds a room from its artwork as its first entry does and shows it; `bare` empties its content layer.
    std::shared_ptr<BaseFloor> enter(const std::string& roomClass, bool bare = true);
    // A piece made by its class, standing at `at` in the room's content layer.
    template <class T>
    std::shared_ptr<T> piece(const std::string& className, rt::Point at = {1200, 700}) {
        return std::dynamic_pointer_cast<T>(placePiece(className, at));
    }
    rt::NodePtr placePiece(const std::string& className, rt::Point at);
    // The panel's character n, taken out of wherever it stood, with nothing pending.
    std::shared_ptr<Person> person(int n);
    // Releases a thing held in the finger with its registration point at `at` in `space`: the room's search.
    void dropAt(const rt::NodePtr& thing, const rt::DisplayObject& space, rt::Point at);
    // Frames until the thing has no motion and no completion left.
    void settle(InteractiveObj& thing, int limit = 300);
    // The names of the sounds started since the last call.
    std::vector<std::string> takeSounds();
    bool sounding(const std::string& sound) const;
    // How many playings of the sound are sounding now (since the last takeSounds).
    int soundingCount(const std::string& sound) const;
    // Where a node's registration point stands in `space`.
    static rt::Point originIn(const rt::DisplayObject& node, const rt::DisplayObject& space);
    // Whether `node` lies somewhere inside `holder`.
    static bool inside(const rt::DisplayObject& node, const rt::DisplayObject& holder);
    void useTouch();

    std::shared_ptr<BaseFloor> room;
    std::unique_ptr<testsupport::DragHarness> harness;
    rt::DeviceInfo savedDevice;
};

}  // namespace seats_test
