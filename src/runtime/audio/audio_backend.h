#pragma once
// Sound playback behind a small interface. A playing is one run of a library
// sound from a start offset at a volume; it sends one end notice when it has
// played to its end, or at once when it cannot start (unknown name, no free
// channel, offset past the end), so nothing that waits on it stalls. A
// stopped playing sends none. Notices are delivered on the main thread by
// pump(), called once per frame. Repetitions are the caller's business; only
// the music stream loops by itself.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace rt {

using PlayingId = std::uint64_t;  // 0: none

// Where the file of a library sound lies; empty when there is no such sound.
using SoundResolver = std::function<std::string(const std::string& name)>;
// An empty resolver restores the default, <HOSPITAL_ASSETS_DIR>/sounds/<NAME>.ogg.
void setSoundResolver(SoundResolver resolver);
std::string soundPath(const std::string& name);

class AudioBackend {
public:
    AudioBackend() = default;
    virtual ~AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // Makes the sound ready now rather than at its first playing; false (traced
    // "[audio] missing sound NAME") when it cannot be had.
    virtual bool load(const std::string& name) = 0;

    // Volumes run from 0 to 1 and are scaled by the master volume.
    PlayingId play(const std::string& name, std::uint32_t offsetMs, double volume, std::function<void()> onEnd);
    void setVolume(PlayingId id, double volume);
    // Silences the playing at once; its end notice never comes.
    void stop(PlayingId id);
    // Whether the playing could not start; its end notice then comes with the next pump().
    bool failedToStart(PlayingId id) const { return std::ranges::find(failed_, id) != failed_.end(); }
    // Delivers the end notices that arrived since the last call.
    void pump();

    // The one music stream, repeated without end; a new name replaces the old.
    virtual void playMusic(const std::string& name, double volume) = 0;
    virtual void setMusicVolume(double volume) = 0;
    virtual void stopMusic() = 0;

    void setMasterVolume(double volume);
    double masterVolume() const { return master_; }

protected:
    // Starts the playing; false when it cannot.
    virtual bool startPlaying(PlayingId id, const std::string& name, std::uint32_t offsetMs, double volume) = 0;
    virtual void stopPlaying(PlayingId id) = 0;
    virtual void changeVolume(PlayingId id, double volume) = 0;
    virtual void masterVolumeChanged() = 0;
    // The playings that have played to their end since the last call.
    virtual std::vector<PlayingId> takeEnded() = 0;

    // Traces a missing sound once per name.
    void reportMissing(const std::string& name, const std::string& why);

private:
    std::map<PlayingId, std::function<void()>> notices_;  // every playing whose notice is still due
    std::vector<PlayingId> failed_;
    std::set<std::string> reported_;
    PlayingId next_ = 1;
    double master_ = 1;
};

// The active backend: the one set last, else an SdlMixerBackend made on first use.
AudioBackend& audio();
void setAudio(std::unique_ptr<AudioBackend> backend);

}  // namespace rt
