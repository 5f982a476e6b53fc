#pragma once
// Playback through SDL2_mixer, one mixer channel per playing. The mixer's
// channel-finished callback runs on the audio thread (or inside a halt); it
// only queues (channel, generation), and pump() turns those into end notices
// on the main thread. Each start on a channel raises its generation, so a late
// callback of a playing that was stopped or replaced is never taken for the
// playing that holds the channel now. Without an audio device (traced once)
// every playing ends at once. One instance at a time.
#include <SDL_mixer.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "runtime/audio/audio_backend.h"
#include "runtime/audio/mixer.h"

namespace rt {

class SdlMixerBackend final : public AudioBackend {
public:
    explicit SdlMixerBackend(int channels = 32);
    ~SdlMixerBackend() override;

    // Whether an audio device is open.
    bool ready() const { return open_; }

    bool load(const std::string& name) override;
    void playMusic(const std::string& name, double volume) override;
    void setMusicVolume(double volume) override;
    void stopMusic() override;

protected:
    bool startPlaying(PlayingId id, const std::string& name, std::uint32_t offsetMs, double volume) override;
    void stopPlaying(PlayingId id) override;
    void changeVolume(PlayingId id, double volume) override;
    void masterVolumeChanged() override;
    std::vector<PlayingId> takeEnded() override;

private:
    struct Channel {
        PlayingId id = 0;         // 0: free
        Mix_Chunk* part = nullptr;  // the sound from the start offset on, sharing its samples
        double volume = 0;
    };
    static void channelFinished(int channel);
    Mix_Chunk* sound(const std::string& name);
    int channelOf(PlayingId id) const;
    void release(int channel);
    int mixerVolume(double volume) const;

    MixerDevice device_;
    bool open_ = false;
    std::vector<Channel> channels_;
    std::unique_ptr<std::atomic<std::uint32_t>[]> generations_;  // read by the audio thread
    std::mutex finishedMutex_;
    std::vector<std::pair<int, std::uint32_t>> finished_;  // (channel, generation), from the audio thread
    std::map<std::string, Mix_Chunk*> sounds_;           // null: missing
    Mix_Music* music_ = nullptr;
    double musicVolume_ = 1;
};

}  // namespace rt
