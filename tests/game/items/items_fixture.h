#pragma once
// Items built from the game's artwork with the game's classes, on a stage of
// their own, driven frame by frame on the virtual clock, with sound on a fake.
#include <memory>
#include <string>

#include "game/ui/base/InteractiveObj.h"
#include "runtime/audio/fake_audio_backend.h"
#include "support/stage_test.h"

namespace hospital::test {

class ItemsTest : public testsupport::StageTest {
protected:
    ItemsTest();

    // A new item of the registered class, placed on the stage's floor clip.
    template <class T = ui::base::InteractiveObj>
    std::shared_ptr<T> make(const std::string& className, rt::Point at = {400, 400}) {
        return std::dynamic_pointer_cast<T>(place(className, at));
    }
    rt::NodePtr place(const std::string& className, rt::Point at);

    // Sends the item a drag-phase action.
    static void tell(ui::base::InteractiveObj& item, const std::string& type);
    // Whether `sound` is playing on the fake now.
    bool sounding(const std::string& sound) const;

    static rt::FakeAudioBackend& fakeAudio();

    std::shared_ptr<rt::Sprite> floor = std::make_shared<rt::Sprite>();
};

}  // namespace hospital::test
