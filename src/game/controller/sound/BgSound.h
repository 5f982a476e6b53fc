#pragma once
// The background music: one library sound repeated without end on the
// backend's music stream.
#include <functional>
#include <string>

#include "runtime/audio/audio_backend.h"

namespace hospital::controller::sound {

class BgSound {
public:
    // `volume` gives the music volume of the moment.
    BgSound(rt::AudioBackend& backend, std::function<double()> volume);

    // Switches to `name`; the name already playing changes nothing.
    void changeSound(const std::string& name);
    // Gives the music the volume of now.
    void update();

private:
    rt::AudioBackend& backend_;
    std::function<double()> volume_;
    std::string current_;
};

}  // namespace hospital::controller::sound
