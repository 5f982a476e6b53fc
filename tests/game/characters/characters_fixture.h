#pragma once
// The thirteen characters as the game builds them from its artwork, on a
// stage on the virtual clock with sound on a fake. Records every drag start
// and hand-back raised on the stage.
#include <memory>
#include <string>
#include <vector>

#include "game/events/DragEvent.h"
#include "game/ui/base/SmallPerson.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/fake_audio_backend.h"
#include "support/box_item.h"
#include "support/stage_test.h"

namespace characters_test {

using hospital::ui::base::InteractiveObj;
using hospital::ui::base::Person;
using hospital::ui::base::SmallPerson;

rt::FakeAudioBackend& fakeAudio();

// A plain item of a kind, 40 x 40 unless told.
class Box : public testsupport::BoxItem {
public:
    explicit Box(std::int32_t kind = 0, double w = 40, double h = 40) : BoxItem(w, h, kind) {}
    int reborns = 0;
    // Gone from the scene, as it would be while it returns to its birthplace.
    void reborn() override {
        ++reborns;
        removeFromParent();
    }
};

class CharacterTest : public testsupport::StageTest {
protected:
    CharacterTest();
    ~CharacterTest() override;

    // Character n ("person" + n) standing at (x, y) of the scene, set up.
    std::shared_ptr<SmallPerson> person(int n, double x = 960, double y = 900);
    // An item made from the game's artwork by its class name.
    std::shared_ptr<InteractiveObj> item(const std::string& className);
    // Puts the item into the scene with the centre of its valid rectangle at
    // `at` (character coordinates), then drops it on the character.
    void dropAt(Person& p, const std::shared_ptr<InteractiveObj>& thing, rt::Point at);
    void place(Person& p, const std::shared_ptr<InteractiveObj>& thing, rt::Point at);
    // A point of the character in stage coordinates.
    static rt::Point onStage(const Person& p, rt::Point local) { return p.localToGlobal(local); }

    // Frames until the hand-backs under way have ended.
    void settle(int n = 120) { frames(n); }
    bool played(const std::string& sound) const;

    std::shared_ptr<rt::Sprite> scene = std::make_shared<rt::Sprite>();
    rt::AssetLibrary library;

    struct Raised {
        std::string type;
        rt::NodePtr view;
        hospital::ui::base::IDropHandler* lastHandler = nullptr;
        rt::Point curPoint;
        int touchedId = 0;
    };
    std::vector<Raised> raised;

private:
    void onDrag(rt::Event& event);
};

}  // namespace characters_test
