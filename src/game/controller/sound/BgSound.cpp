/*
 * Remembers the current name so that asking for it again does not restart the music, and asks for
 * the volume anew at each use.
 */
#include "game/controller/sound/BgSound.h"

namespace hospital::controller::sound {

BgSound::BgSound(rt::AudioBackend& backend, std::function<double()> volume)
    : backend_(backend), volume_(std::move(volume)) {}

void BgSound::changeSound(const std::string& name) {
    if (name == current_) return;
    current_ = name;
    backend_.playMusic(name, volume_());
}

void BgSound::update() {
    if (!current_.empty()) backend_.setMusicVolume(volume_());
}

}  // namespace hospital::controller::sound
