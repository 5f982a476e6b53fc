#pragma once
// The application's root on a stage of its own, driven frame by frame on the
// virtual clock the way the frame loop drives it, with sound on a fake.
#include <memory>
#include <string>

#include "game/MainApplication.h"
#include "game/core/Ticker.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/trace.h"
#include "support/stage_test.h"

namespace hospital::test {

// The one fake the sound controller plays on, made before its first use.
rt::FakeAudioBackend& fakeAudio();

class ShellTest : public testsupport::StageTest {
protected:
    ShellTest();
    ~ShellTest() override;

    // Puts a new root on the stage; start-up runs at once.
    void startApp();
    // Frames until the loading animation has ended and the start screen runs.
    void toStartScreen();
    // Frames until the start screen's intro has ended.
    void toPlayable();
    // A click (press and release) at a stage point.
    void click(rt::Point at);
    // The play button's centre on the stage.
    rt::Point playButton() const;

    rt::NodePtr screenAt(int index) const;
    bool started(const std::string& sound) const;
    bool stopped(const std::string& sound) const;

    rt::TraceCapture trace;
    std::shared_ptr<MainApplication> app;
};

}  // namespace hospital::test
