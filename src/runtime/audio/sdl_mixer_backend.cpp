/*
 * Plays effects on SDL_mixer channels and music on its single stream. Each effect is decoded once
 * and cached, and a playing gets a small chunk of its own that points into the cached samples from
 * its offset on. When a channel finishes, the callback only queues the channel with its
 * generation; takeEnded later matches that pair against the channel table on the caller's thread,
 * frees the chunk and reports the id. A channel is therefore occupied until its end has been
 * collected.
 */
#include "runtime/audio/sdl_mixer_backend.h"

#include <SDL.h>

#include <algorithm>

#include <cmath>

#include "runtime/base/trace.h"

namespace rt {
namespace {

// The mixer's callback is a plain function without user data, so it finds the backend through this
// pointer.
std::atomic<SdlMixerBackend*> instance{nullptr};

}  // namespace

SdlMixerBackend::SdlMixerBackend(int channels) {
    if (!device_.open()) return;
    open_ = true;
    // The mixer may grant fewer channels than asked for; the tables follow the number it returns.
    channels = Mix_AllocateChannels(channels);
    channels_.resize(channels);
    generations_ = std::make_unique<std::atomic<std::uint32_t>[]>(channels);
    instance = this;
    Mix_ChannelFinished(&SdlMixerBackend::channelFinished);
}

SdlMixerBackend::~SdlMixerBackend() {
    if (!open_) return;
    // The callback is detached before the halt, so halting queues nothing on an object being
    // destroyed. Chunks are freed only once nothing plays them.
    Mix_ChannelFinished(nullptr);
    instance = nullptr;
    Mix_HaltChannel(-1);
    stopMusic();
    for (auto& c : channels_)
        if (c.part) Mix_FreeChunk(c.part);
    for (auto& [name, chunk] : sounds_)
        if (chunk) Mix_FreeChunk(chunk);
}

// Audio thread, or the thread of a halt: queue only.
void SdlMixerBackend::channelFinished(int channel) {
    SdlMixerBackend* self = instance;
    if (!self || channel < 0 || channel >= static_cast<int>(self->channels_.size())) return;
    std::lock_guard lock(self->finishedMutex_);
    self->finished_.emplace_back(channel, self->generations_[channel].load());
}

Mix_Chunk* SdlMixerBackend::sound(const std::string& name) {
    auto cached = sounds_.find(name);
    if (cached != sounds_.end()) return cached->second;
    MixerSound loaded = loadEffect(name);
    if (!loaded.chunk) reportMissing(name, loaded.why);
    // A failure is cached as null, so a missing file is tried only once.
    sounds_[name] = loaded.chunk;
    return loaded.chunk;
}

bool SdlMixerBackend::load(const std::string& name) {
    if (!open_) return false;
    return sound(name) != nullptr;
}

bool SdlMixerBackend::startPlaying(PlayingId id, const std::string& name, std::uint32_t offsetMs, double volume) {
    if (!open_) return false;
    Mix_Chunk* chunk = sound(name);
    if (!chunk) return false;
    // Id 0 marks a free channel, so this finds the first one.
    int channel = channelOf(0);
    if (channel < 0) {
        trace("[audio] no free channel for " + name);
        return false;
    }
    int frequency = 0, outputs = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &outputs);
    // 500 ms at 44100 Hz is 22050 frames, or 88200 bytes at 4 bytes each. Rounding to whole frames
    // before multiplying keeps the start from falling inside a sample.
    const Uint64 skip = Uint64{offsetMs} * frequency / 1000 * MixerDevice::frameBytes();
    if (skip >= chunk->alen) return false;  // starts past its end: over at once
    // Borrows the cached samples without copying them; freeing the part leaves them alone, and
    // they must outlive it.
    Mix_Chunk* part = Mix_QuickLoad_RAW(chunk->abuf + skip, static_cast<Uint32>(chunk->alen - skip));
    if (!part) return false;
    // A new generation before the start, so the callback of this playing already carries it.
    generations_[channel].fetch_add(1);
    channels_[channel] = {id, part, volume};
    // Set before the start, or the sound could begin at the volume of the channel's last playing.
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, part, 0) < 0) {
        trace("[audio] cannot play " + name + ": " + Mix_GetError());
        release(channel);
        return false;
    }
    return true;
}

void SdlMixerBackend::stopPlaying(PlayingId id) {
    int channel = channelOf(id);
    if (channel < 0) return;
    channels_[channel].id = 0;  // the halt's own callback finds nobody
    // Halting runs the callback, which queues this channel. takeEnded drops that entry because the
    // id is 0 or, if the channel has been reused by then, because the generation has moved on, say
    // from 5 to 6.
    Mix_HaltChannel(channel);
    release(channel);
}

void SdlMixerBackend::changeVolume(PlayingId id, double volume) {
    int channel = channelOf(id);
    if (channel < 0) return;
    channels_[channel].volume = volume;
    Mix_Volume(channel, mixerVolume(volume));
}

void SdlMixerBackend::masterVolumeChanged() {
    if (!open_) return;
    for (std::size_t c = 0; c < channels_.size(); ++c)
        if (channels_[c].id) Mix_Volume(static_cast<int>(c), mixerVolume(channels_[c].volume));
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

std::vector<PlayingId> SdlMixerBackend::takeEnded() {
    std::vector<std::pair<int, std::uint32_t>> finished;
    {
        std::lock_guard lock(finishedMutex_);
        // Takes the queue and lets go of the mutex before any mixer call. The callback takes this
        // mutex while the mixer's audio lock is held, so freeing chunks under it could deadlock.
        finished.swap(finished_);
    }
    std::vector<PlayingId> ended;
    for (auto [channel, generation] : finished) {
        if (!channels_[channel].id || generations_[channel].load() != generation) continue;
        ended.push_back(channels_[channel].id);
        release(channel);
    }
    return ended;
}

void SdlMixerBackend::playMusic(const std::string& name, double volume) {
    if (!open_) return;
    // The old music stops even if the new one then can't be loaded.
    stopMusic();
    MixerMusic loaded = loadMusic(name);
    if (!(music_ = loaded.music)) {
        reportMissing(name, loaded.why);
        return;
    }
    setMusicVolume(volume);
    if (Mix_PlayMusic(music_, -1) != 0) trace("[audio] cannot play music " + name + ": " + Mix_GetError());
}

void SdlMixerBackend::setMusicVolume(double volume) {
    // Kept without the master volume, so a later master change can scale it afresh.
    musicVolume_ = std::clamp(volume, 0.0, 1.0);
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SdlMixerBackend::stopMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

int SdlMixerBackend::channelOf(PlayingId id) const {
    for (std::size_t c = 0; c < channels_.size(); ++c)
        if (channels_[c].id == id) return static_cast<int>(c);
    return -1;
}

void SdlMixerBackend::release(int channel) {
    if (channels_[channel].part) Mix_FreeChunk(channels_[channel].part);
    channels_[channel] = {};
}

int SdlMixerBackend::mixerVolume(double volume) const {
    // Half volume under a half master gives 0.5 * 0.5 * 128 = 32.
    return static_cast<int>(std::lround(volume * masterVolume() * MIX_MAX_VOLUME));
}

}  // namespace rt
