#pragma once
// A deterministic backend for tests: it knows only the sounds it is given,
// records every start, stop and volume, and ends a playing when the test says
// so or once the sound's length has passed on the platform clock (a virtual
// one in tests).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/audio_backend.h"

#include <set>

namespace rt {

class MixerDevice;

class FakeAudioBackend final : public AudioBackend {
public:
    FakeAudioBackend();
    // A silent stand-in for the real backend on a virtual clock (--fast runs):
    // it takes and refuses the library's sounds (through soundPath) as the
    // real backend does, decoding them on the mixer (SDL's dummy driver is
    // enough), plays each for its real length and records nothing.
    static std::unique_ptr<FakeAudioBackend> silentLibrary();
    ~FakeAudioBackend() override;

    struct Event {
        enum class Kind { Start, Stop, Volume, Music, MusicVolume, MusicStop, MasterVolume };
        Kind kind;
        PlayingId id = 0;  // of a playing's events
        std::string name;  // of a start and of music
        std::uint32_t offsetMs = 0;
        double volume = 0;
        friend bool operator==(const Event&, const Event&) = default;
    };

    // A sound the fake can play; one without a length plays until finish().
    void addSound(const std::string& name, std::uint32_t lengthMs = 0);
    // Ends a sounding playing as if it had played to its end.
    void finish(PlayingId id);

    const std::vector<Event>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    // The playings sounding now, oldest first.
    std::vector<PlayingId> sounding() const;
    double volumeOf(PlayingId id) const;
    const std::string& music() const { return music_; }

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
    struct Playing {
        std::uint32_t startedAt;
        std::uint32_t remainingMs;  // 0: until finish()
        double volume;
        bool finished = false;
    };
    std::map<std::string, std::uint32_t> lengths_;
    std::map<PlayingId, Playing> playings_;
    std::vector<Event> events_;
    std::string music_;
    bool fromLibrary_ = false;
    std::unique_ptr<MixerDevice> mixer_;  // of a silent library
    std::set<std::string> refused_;       // library sounds that cannot be had
    std::set<std::string> musicTaken_;    // library music that can

    // Whether the real backend would play the library sound as music.
    bool takesMusic(const std::string& name);

    void record(Event e) {
        if (!fromLibrary_) events_.push_back(std::move(e));
    }
};

}  // namespace rt
