#pragma once
// One effect: a library sound played `loop` times (0: until stopped), every
// playing from the same start offset. When the last playing ends it calls its
// callback and then raises its completion notice; a playing that cannot start
// ends the effect the same way at once. Stopping it silences it without either.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/audio/audio_backend.h"

namespace hospital::controller::sound {

using SoundCallback = std::function<void()>;

class FxSound : public std::enable_shared_from_this<FxSound> {
public:
    // `volume` gives the effects volume of the moment each playing starts.
    FxSound(rt::AudioBackend& backend, std::function<double()> volume, std::string name, int loop = 1,
            SoundCallback callback = {}, int group = 0, std::uint32_t startOffset = 0);
    ~FxSound();
    FxSound(const FxSound&) = delete;
    FxSound& operator=(const FxSound&) = delete;

    // Starts the first playing; false when it could not start (the effect has then ended).
    bool play();
    // Silences the effect at once, without callback and without completion notice.
    void stop();
    void destroy() { stop(); }
    // Gives the current playing the effects volume of now.
    void update();

    void setCompletionNotice(SoundCallback notice) { notice_ = std::move(notice); }

    const std::string sound_id;
    const int groupId;

private:
    bool startPlaying();
    void playingEnded();
    void end();

    rt::AudioBackend& backend_;
    std::function<double()> volume_;
    int loop_;
    int played_ = 0;
    SoundCallback callback_;
    SoundCallback notice_;
    std::uint32_t startOffset_;
    rt::PlayingId playing_ = 0;
};

}  // namespace hospital::controller::sound
