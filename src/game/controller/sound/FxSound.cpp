/*
 * Plays an effect as a chain: startPlaying() starts one playing, and its end notice leads to
 * playingEnded(), which starts the next or calls end(). playing_ is 0 while nothing plays, and
 * stop() and update() then do nothing.
 */
#include "game/controller/sound/FxSound.h"

#include <utility>

#include "game/Log.h"

namespace hospital::controller::sound {

FxSound::FxSound(rt::AudioBackend& backend, std::function<double()> volume, std::string name, int loop,
                 SoundCallback callback, int group, std::uint32_t startOffset)
    : sound_id(std::move(name)),
      groupId(group),
      backend_(backend),
      volume_(std::move(volume)),
      loop_(loop),
      callback_(std::move(callback)),
      startOffset_(startOffset) {}

FxSound::~FxSound() { stop(); }

bool FxSound::play() {
    if (startPlaying()) return true;
    end();
    return false;
}

void FxSound::stop() {
    if (playing_ != 0) backend_.stop(std::exchange(playing_, 0));
}

void FxSound::update() {
    if (playing_ != 0) backend_.setVolume(playing_, volume_());
}

bool FxSound::startPlaying() {
    // The notice may come after the effect is destroyed, so it holds only a weak reference. The
    // effect must be owned by a shared_ptr, or the lock fails and its ending goes unnoticed.
    std::weak_ptr<FxSound> self = weak_from_this();
    playing_ = backend_.play(sound_id, startOffset_, volume_(), [self] {
        if (auto fx = self.lock()) fx->playingEnded();
    });
    if (!backend_.failedToStart(playing_)) return true;
    // Its notice is due at the next pump; the effect ends now instead.
    backend_.stop(std::exchange(playing_, 0));
    log(this, "cannot play", sound_id);
    return false;
}

void FxSound::playingEnded() {
    playing_ = 0;
    ++played_;
    // With a loop_ of 3, the third ending makes played_ 3 and nothing more is started.
    if ((loop_ == 0 || played_ < loop_) && startPlaying()) return;
    end();
}

void FxSound::end() {
    if (callback_) callback_();
    if (notice_) notice_();
}

}  // namespace hospital::controller::sound
