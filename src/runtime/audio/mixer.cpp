/*
 * Opens and closes the SDL audio device and loads files for it. The device must be open before
 * sounds are loaded or measured, since SDL_mixer converts effects to the device's format and the
 * length is worked out from that format.
 */
#include "runtime/audio/mixer.h"

#include <SDL.h>

#include "runtime/audio/audio_backend.h"
#include "runtime/base/trace.h"

namespace rt {
namespace {

// The decoders are process-wide, so the first open device loads them and the last one closed
// unloads them.
int& openDevices() {
    static int count = 0;
    return count;
}

}  // namespace

MixerDevice::MixerDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        trace(std::string("[audio] no audio device: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        trace(std::string("[audio] no audio device: ") + Mix_GetError());
        // Undone here because the destructor does nothing for a device that didn't open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // A missing decoder is only traced; the device still counts as open.
    if (openDevices()++ == 0 && (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        trace(std::string("[audio] no OGG decoder: ") + Mix_GetError());
    open_ = true;
}

MixerDevice::~MixerDevice() {
    if (!open_) return;
    Mix_CloseAudio();
    if (--openDevices() == 0) Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::uint32_t MixerDevice::frameBytes() {
    int frequency = 0, outputs = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &outputs);
    // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes.
    return SDL_AUDIO_BITSIZE(format) / 8 * static_cast<std::uint32_t>(outputs);
}

std::uint32_t MixerDevice::lengthMs(const Mix_Chunk& chunk) {
    int frequency = 0, outputs = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &outputs) || frequency <= 0) return 0;
    const std::uint64_t frames = chunk.alen / frameBytes();
    // At 44100 Hz, 176400 bytes of 4-byte frames are 44100 frames, or 1000 ms. The product is
    // 64-bit so long sounds don't overflow it.
    return static_cast<std::uint32_t>(frames * 1000 / static_cast<std::uint64_t>(frequency));
}

MixerSound loadEffect(const std::string& name) {
    const std::string path = soundPath(name);
    if (path.empty()) return {nullptr, "not in the library"};
    if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) return {chunk, {}};
    return {nullptr, path + ": " + Mix_GetError()};
}

MixerMusic loadMusic(const std::string& name) {
    const std::string path = soundPath(name);
    if (path.empty()) return {nullptr, "not in the library"};
    if (Mix_Music* music = Mix_LoadMUS(path.c_str())) return {music, {}};
    return {nullptr, path + ": " + Mix_GetError()};
}

}  // namespace rt
