/*
 * Simulates playback with a table of sound lengths and the clock, without sounding anything.
 * Starting a playing stores its start time and remaining length, and takeEnded, reached through
 * the base class's pump, removes those whose time is up or that were marked finished. In library
 * mode the lengths come from decoding the real files, and events are not recorded.
 */
#include "runtime/audio/fake_audio_backend.h"

#include "runtime/audio/mixer.h"
#include "runtime/base/clock.h"

#include <algorithm>

namespace rt {

void FakeAudioBackend::addSound(const std::string& name, std::uint32_t lengthMs) { lengths_[name] = lengthMs; }

void FakeAudioBackend::finish(PlayingId id) {
    // Only marks the playing; its notice goes out with the next pump.
    if (auto it = playings_.find(id); it != playings_.end()) it->second.finished = true;
}

std::vector<PlayingId> FakeAudioBackend::sounding() const {
    std::vector<PlayingId> ids;
    for (const auto& [id, p] : playings_) ids.push_back(id);
    return ids;
}

double FakeAudioBackend::volumeOf(PlayingId id) const {
    auto it = playings_.find(id);
    return it == playings_.end() ? 0 : it->second.volume;
}

FakeAudioBackend::FakeAudioBackend() = default;
// Defined here, where MixerDevice is a complete type, as the unique_ptr needs to delete it.
FakeAudioBackend::~FakeAudioBackend() = default;

std::unique_ptr<FakeAudioBackend> FakeAudioBackend::silentLibrary() {
    auto backend = std::make_unique<FakeAudioBackend>();
    backend->fromLibrary_ = true;
    backend->mixer_ = std::make_unique<MixerDevice>();
    return backend;
}

// Known lengths answer at once. In library mode a sound is decoded the first time, and a failure
// is remembered so the file isn't tried again.
bool FakeAudioBackend::load(const std::string& name) {
    if (lengths_.contains(name)) return true;
    if (!fromLibrary_) {
        reportMissing(name, "not in the library");
        return false;
    }
    // Without a device the real backend plays nothing either.
    if (!mixer_->open() || refused_.contains(name)) return false;
    MixerSound loaded = loadEffect(name);
    if (!loaded.chunk) {
        refused_.insert(name);
        reportMissing(name, loaded.why);
        return false;
    }
    // At least 1, because a length of 0 would mean playing until finish().
    lengths_[name] = std::max<std::uint32_t>(MixerDevice::lengthMs(*loaded.chunk), 1);
    Mix_FreeChunk(loaded.chunk);
    return true;
}

bool FakeAudioBackend::startPlaying(PlayingId id, const std::string& name, std::uint32_t offsetMs, double volume) {
    if (!load(name)) return false;
    std::uint32_t length = lengths_[name];
    if (length > 0 && offsetMs >= length) return false;  // starts past its end: over at once
    // A sound of 1000 ms started at 300 has 700 left. Without a length the offset is ignored and
    // the remainder stays 0.
    playings_[id] = {clock::now(), length > 0 ? length - offsetMs : 0, volume};
    record({Event::Kind::Start, id, name, offsetMs, volume});
    return true;
}

void FakeAudioBackend::stopPlaying(PlayingId id) {
    if (playings_.erase(id)) record({Event::Kind::Stop, id});
}

void FakeAudioBackend::changeVolume(PlayingId id, double volume) {
    auto it = playings_.find(id);
    if (it == playings_.end()) return;
    it->second.volume = volume;
    record({Event::Kind::Volume, id, {}, 0, volume});
}

void FakeAudioBackend::masterVolumeChanged() {
    record({Event::Kind::MasterVolume, 0, {}, 0, masterVolume()});
}

std::vector<PlayingId> FakeAudioBackend::takeEnded() {
    const std::uint32_t now = clock::now();
    std::vector<PlayingId> ended;
    for (auto it = playings_.begin(); it != playings_.end();) {
        const Playing& p = it->second;
        // The unsigned difference stays right when the clock wraps round. Started at 500 with 700
        // left, a playing ends at 1200.
        if (p.finished || (p.remainingMs > 0 && now - p.startedAt >= p.remainingMs)) {
            ended.push_back(it->first);
            it = playings_.erase(it);
        } else {
            ++it;
        }
    }
    return ended;
}

void FakeAudioBackend::playMusic(const std::string& name, double volume) {
    // A refused name leaves no current music, but the request is recorded either way.
    music_ = (fromLibrary_ ? takesMusic(name) : load(name)) ? name : std::string();
    record({Event::Kind::Music, 0, name, 0, volume});
}

// Opens the stream once to see whether it loads, then frees it. The refusals are shared with load,
// so a name refused there is refused here too.
bool FakeAudioBackend::takesMusic(const std::string& name) {
    if (musicTaken_.contains(name)) return true;
    if (!mixer_->open() || refused_.contains(name)) return false;
    MixerMusic loaded = loadMusic(name);
    if (!loaded.music) {
        refused_.insert(name);
        reportMissing(name, loaded.why);
        return false;
    }
    Mix_FreeMusic(loaded.music);
    musicTaken_.insert(name);
    return true;
}

void FakeAudioBackend::setMusicVolume(double volume) {
    record({Event::Kind::MusicVolume, 0, {}, 0, volume});
}

void FakeAudioBackend::stopMusic() {
    music_.clear();
    record({Event::Kind::MusicStop});
}

}  // namespace rt
