/*
 * Keeps the bookkeeping common to the backends: ids, end notices and volume limits. A playing's
 * notice is stored before the derived class starts it, and leaves the map either through stop,
 * unsent, or through pump, which calls it. The resolver and the active backend are process-wide
 * and replaceable.
 */
#include "runtime/audio/audio_backend.h"

#include <algorithm>

#include "runtime/audio/sdl_mixer_backend.h"
#include "runtime/base/trace.h"

namespace rt {
namespace {

SoundResolver& resolver() {
    static SoundResolver r;
    return r;
}

std::unique_ptr<AudioBackend>& active() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

}  // namespace

void setSoundResolver(SoundResolver r) { resolver() = std::move(r); }

std::string soundPath(const std::string& name) {
    if (resolver()) return resolver()(name);
    return std::string(HOSPITAL_ASSETS_DIR) + "/sounds/" + name + ".ogg";
}

PlayingId AudioBackend::play(const std::string& name, std::uint32_t offsetMs, double volume,
                             std::function<void()> onEnd) {
    PlayingId id = next_++;
    notices_[id] = std::move(onEnd);
    // A failed start is only queued, so onEnd doesn't run inside play, before the caller has the
    // id.
    if (!startPlaying(id, name, offsetMs, std::clamp(volume, 0.0, 1.0))) failed_.push_back(id);
    return id;
}

void AudioBackend::setVolume(PlayingId id, double volume) {
    if (notices_.contains(id)) changeVolume(id, std::clamp(volume, 0.0, 1.0));
}

void AudioBackend::stop(PlayingId id) {
    if (notices_.erase(id)) stopPlaying(id);
}

// Works on a local list and removes each notice before calling it, so a notice may itself play or
// stop sounds. A start that fails in a notice waits for the next pump.
void AudioBackend::pump() {
    std::vector<PlayingId> ended = std::move(failed_);
    failed_.clear();
    auto natural = takeEnded();
    ended.insert(ended.end(), natural.begin(), natural.end());
    for (PlayingId id : ended) {
        auto it = notices_.find(id);
        if (it == notices_.end()) continue;  // stopped meanwhile
        auto notice = std::move(it->second);
        notices_.erase(it);
        if (notice) notice();
    }
}

void AudioBackend::setMasterVolume(double volume) {
    master_ = std::clamp(volume, 0.0, 1.0);
    masterVolumeChanged();
}

void AudioBackend::reportMissing(const std::string& name, const std::string& why) {
    if (reported_.insert(name).second) trace("[audio] missing sound " + name + " (" + why + ")");
}

AudioBackend& audio() {
    if (!active()) active() = std::make_unique<SdlMixerBackend>();
    return *active();
}

// The previous backend is destroyed here, along with its undelivered notices; a null one makes the
// next audio() create the default.
void setAudio(std::unique_ptr<AudioBackend> backend) { active() = std::move(backend); }

}  // namespace rt
