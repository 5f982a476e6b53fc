#pragma once
// Props and pop-ups built from the game's artwork with the game's classes, on a
// 1920 x 1080 stage of their own, driven frame by frame on the virtual clock,
// with sound on a fake that knows the props' sounds and the clocks' words.
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/fake_audio_backend.h"
#include "support/stage_test.h"

namespace hospital::test {

class PlayTest : public testsupport::StageTest {
protected:
    static constexpr std::uint32_t WORD_MS = 400;  // the length of every word and effect on the fake

    PlayTest();
    ~PlayTest() override;

    // A new instance of the registered class at `at` on the scene.
    template <class T = rt::DisplayObject>
    std::shared_ptr<T> make(const std::string& className, rt::Point at = {600, 500}) {
        return std::dynamic_pointer_cast<T>(place(className, at));
    }
    rt::NodePtr place(const std::string& className, rt::Point at);

    // The names of the sounds started since the last call, in order.
    std::vector<std::string> takeSounds();
    // Whether the latest playing of `sound` is sounding now.
    bool sounding(const std::string& sound) const;
    // How many playings of `sound` are sounding now.
    int soundingCount(const std::string& sound) const;
    static rt::Point onStage(const rt::DisplayObject& node, rt::Point local = {0, 0}) {
        return node.localToGlobal(local);
    }

    static rt::FakeAudioBackend& fakeAudio();

    std::shared_ptr<rt::Sprite> scene = std::make_shared<rt::Sprite>();
};

}  // namespace hospital::test
