#pragma once
// The SDL2_mixer device and the loading of library sounds as the mixer plays
// them, shared by the real backend and the silent stand-in of --fast runs, so
// that both take and refuse the same files for the same reasons.
#include <SDL_mixer.h>

#include <cstdint>
#include <string>

namespace rt {

// Opens the mixer (44.1 kHz stereo) while alive, on whatever device SDL's
// audio driver gives; traces "[audio] no audio device: ..." when it cannot.
class MixerDevice {
public:
    MixerDevice();
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    bool open() const { return open_; }
    // The playing time of a decoded sound.
    static std::uint32_t lengthMs(const Mix_Chunk& chunk);
    // Bytes of one sample frame in the mixer's format.
    static std::uint32_t frameBytes();

private:
    bool open_ = false;
};

// A library sound decoded for playing (the caller frees it), or why it
// cannot be: "not in the library" or "PATH: the decoder's reason".
struct MixerSound {
    Mix_Chunk* chunk = nullptr;
    std::string why;
};
MixerSound loadEffect(const std::string& name);

// The music stream of a library sound, opened for playing (the caller frees
// it), or why it cannot be, as above.
struct MixerMusic {
    Mix_Music* music = nullptr;
    std::string why;
};
MixerMusic loadMusic(const std::string& name);

}  // namespace rt
