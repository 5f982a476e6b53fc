#pragma once
// Items built from the game's artwork with the game's classes, on a stage of
// their own, driven frame by frame on the virtual clock, with sound on a fake.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/ui/base/InteractiveObj.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/clock.h"
#include "runtime/display/stage.h"

namespace hospital::test {

class ItemsTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t FRAME_MS = 1000 / 24;

    ItemsTest();
    ~ItemsTest() override;

    // A new item of the registered class, placed on the stage's floor clip.
    template <class T = ui::base::InteractiveObj>
    std::shared_ptr<T> make(const std::string& className, rt::Point at = {400, 400}) {
        return std::dynamic_pointer_cast<T>(place(className, at));
    }
    rt::NodePtr place(const std::string& className, rt::Point at);

    void frames(int n);
    // Sends the item a drag-phase action.
    static void tell(ui::base::InteractiveObj& item, const std::string& type);
    // Whether `sound` is playing on the fake now.
    bool sounding(const std::string& sound) const;

    static rt::FakeAudioBackend& fakeAudio();

    rt::clock::VirtualClock clock{1000};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1920, 1080);
    std::shared_ptr<rt::Sprite> floor = std::make_shared<rt::Sprite>();
};

}  // namespace hospital::test
