#pragma once
// The voice-hint idle watch: once a hint is registered and the watch runs, the
// hint plays as a queued effect after `times` ms without a press or a move on
// the stage, and again after every further idle delay.
#include <cstdint>
#include <memory>
#include <string>

#include "game/controller/sound/FxSound.h"
#include "runtime/base/value.h"
#include "runtime/display/event.h"

namespace hospital::core {
class Ticker;
}

namespace hospital::controller::sound {

class SoundCtrller;

class SoundHintController {
public:
    static SoundHintController& getInstance();

    SoundHintController(SoundCtrller& sound, core::Ticker& ticker);
    ~SoundHintController();
    SoundHintController(const SoundHintController&) = delete;
    SoundHintController& operator=(const SoundHintController&) = delete;

    // Every press and move on the stage counts as input from now on (on this
    // stage alone: a stage watched before is left).
    void init(rt::EventDispatcher& stage);
    // Counts now as the last input (the return from the background).
    void reactive();
    // Stores the hint and its idle delay; the watch stays stopped until restart().
    void registerHint(const std::string& name, SoundCallback onStart, SoundCallback onComplete,
                      std::uint32_t delay = 5000);
    void restart();
    void pause();
    // Stops the hint's sound and the watch and forgets the callbacks.
    void clear();

private:
    void onInput(rt::Event&);
    void leaveStage();
    void onTick(const rt::RecordPtr&);
    void onHintComplete();

    SoundCtrller& sound_;
    core::Ticker& ticker_;
    std::string soundId_;
    SoundCallback onStart_;
    SoundCallback onComplete_;
    std::uint32_t times_ = 5000;
    std::uint32_t lastActive_ = 0;
    std::weak_ptr<rt::EventDispatcher> stage_;
};

}  // namespace hospital::controller::sound
