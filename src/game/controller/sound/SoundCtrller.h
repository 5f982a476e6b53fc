#pragma once
// Every sound of the game goes through the one controller: effects by library
// name, at most one per key (the sound name unless the caller gives a key), a
// new one under a key replacing the old without its callback; queued effects
// played one at a time; sequences; the endless music; two mute flags.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/controller/sound/BgSound.h"
#include "game/controller/sound/FxSound.h"
#include "runtime/audio/audio_backend.h"

namespace hospital::controller::sound {

class SoundCtrller {
public:
    // The application's controller, on the audio backend active at its first use.
    static SoundCtrller& getInstance();

    explicit SoundCtrller(rt::AudioBackend& backend);
    SoundCtrller(const SoundCtrller&) = delete;
    SoundCtrller& operator=(const SoundCtrller&) = delete;

    // Plays `name` `loop` times (0: until stopped) under the key `name`, every
    // playing `startOffset` ms into the sound. A parallel effect starts at once;
    // a queued one waits until no queued effect sounds and those before it have played.
    void showFx(const std::string& name, int loop = 1, SoundCallback onComplete = {}, bool parallel = true,
                SoundCallback onStart = {}, std::uint32_t startOffset = 0);
    // A parallel effect under a key of its own.
    void showFxWithId(const std::string& key, const std::string& name, int loop = 1, SoundCallback onComplete = {});
    // Silences the effect under `key` without its callback; the key stays registered.
    void stopFx(const std::string& key);
    // Plays the names one after another as parallel effects, then calls `onComplete`.
    void playQueen(const std::vector<std::string>& names, SoundCallback onComplete = {});
    void showMusic(const std::string& name);

    void autoMute(bool flag);
    void videoMute(bool flag);

    // Effective volumes: 0 while either mute flag is set, else the stored
    // volume (the music's times its multiplier, 0.8 × 0.8 at start).
    double bgVolume() const;
    double fxVolume() const;
    // Store the volume and give it to the music or every registered effect.
    void setBgVolume(double volume);
    void setFxVolume(double volume);
    void changeBgMulti(double multi);
    // Stored music volume becomes 1 − itself; stored effects volume 1 − the effective one.
    void toggleMusic();
    void toggleFx();

    void stopAllFxs();
    bool hasFx(const std::string& key) const { return fxList_.contains(key); }
    // Plays `name` once unless an effect is registered under it.
    void tryShow(const std::string& name);
    void showBalloon();

    // A queued effect is sounding.
    bool isFxPlaying() const { return queueHolder_ != nullptr; }

private:
    struct Request {
        std::string sound_id;
        int loop = 1;
        SoundCallback onComplete;
        SoundCallback onStart;
        int group = 1;  // 1 parallel, 0 queued
        std::uint32_t startOffset = 0;
        std::string id;
        const std::string& key() const { return id.empty() ? sound_id : id; }
    };
    using Sequence = std::shared_ptr<std::deque<std::string>>;

    void start(const Request& request);
    void startNextQueued();
    void onFxComplete(const FxSound& fx);
    // The queued effect no longer sounds: the next one may start.
    void release(const FxSound& fx);
    void playNextOf(const Sequence& rest, const SoundCallback& onComplete);
    void applyVolumes();
    void updateFxs();

    rt::AudioBackend& backend_;
    std::map<std::string, std::shared_ptr<FxSound>> fxList_;
    std::deque<Request> appendList_;
    const FxSound* queueHolder_ = nullptr;  // the queued effect sounding now
    double bgVolume_ = 0.8;
    double bgMulti_ = 0.8;
    double fxVolume_ = 1;
    bool isAutoMute_ = false;
    bool isVideoMute_ = false;
    BgSound music_;
};

}  // namespace hospital::controller::sound
