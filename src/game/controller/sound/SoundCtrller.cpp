/*
 * Turns sound requests into FxSound players kept by key in fxList_, and lets queued effects
 * through one at a time. A queued request waits in appendList_ while queueHolder_ points at the
 * queued effect now sounding; completion, a stop or a replacement clears that pointer, and
 * startNextQueued() then takes the next request. Players and music read their volume through
 * callbacks into this object, so a change of volume or mute flag is stored first and then
 * announced with update().
 */
#include "game/controller/sound/SoundCtrller.h"

#include <utility>

#include "game/Log.h"
#include "runtime/base/random.h"

namespace hospital::controller::sound {

SoundCtrller& SoundCtrller::getInstance() {
    static SoundCtrller instance(rt::audio());
    return instance;
}

// music_ is the last member declared, so the volumes and flags its callback reads are already set
// when BgSound is constructed.
SoundCtrller::SoundCtrller(rt::AudioBackend& backend)
    : backend_(backend), music_(backend, [this] { return bgVolume(); }) {}

void SoundCtrller::showFx(const std::string& name, int loop, SoundCallback onComplete, bool parallel,
                          SoundCallback onStart, std::uint32_t startOffset) {
    Request request{name, loop, std::move(onComplete), std::move(onStart), parallel ? 1 : 0, startOffset, {}};
    if (parallel || (appendList_.empty() && !isFxPlaying()))
        start(request);
    else
        appendList_.push_back(std::move(request));
}

void SoundCtrller::showFxWithId(const std::string& key, const std::string& name, int loop,
                                SoundCallback onComplete) {
    start({name, loop, std::move(onComplete), {}, 1, 0, key});
}

void SoundCtrller::start(const Request& request) {
    traceValues("show fx", request.sound_id);
    auto fx = std::make_shared<FxSound>(backend_, [this] { return fxVolume(); }, request.sound_id, request.loop,
                                        request.onComplete, request.group, request.startOffset);
    // The notice holds a plain pointer: a shared one stored inside the player would make the
    // player own itself and never be freed.
    fx->setCompletionNotice([this, player = fx.get()] { onFxComplete(*player); });
    if (request.group == 0) queueHolder_ = fx.get();
    // Registered before it plays, so that one that cannot start leaves nothing under its key.
    if (std::shared_ptr<FxSound> old = std::exchange(fxList_[request.key()], fx)) {
        old->destroy();
        // If the replaced effect held the queue, this frees it, and startNextQueued() below lets
        // the next one in.
        release(*old);
    }
    if (fx->play() && request.onStart) request.onStart();
    startNextQueued();
}

void SoundCtrller::startNextQueued() {
    if (isFxPlaying() || appendList_.empty()) return;
    // Taken off the list before start(), which itself calls back here and must not find the same
    // request again.
    Request next = std::move(appendList_.front());
    appendList_.pop_front();
    start(next);
}

void SoundCtrller::onFxComplete(const FxSound& fx) {
    // Matched by player, not by key, since the key may already belong to a newer effect.
    std::erase_if(fxList_, [&fx](const auto& entry) { return entry.second.get() == &fx; });
    release(fx);
    startNextQueued();
}

void SoundCtrller::release(const FxSound& fx) {
    if (queueHolder_ == &fx) queueHolder_ = nullptr;
}

void SoundCtrller::stopFx(const std::string& key) {
    auto it = fxList_.find(key);
    if (it == fxList_.end()) return;
    it->second->stop();
    release(*it->second);
    startNextQueued();
}

void SoundCtrller::playQueen(const std::vector<std::string>& names, SoundCallback onComplete) {
    playNextOf(std::make_shared<std::deque<std::string>>(names.begin(), names.end()), onComplete);
}

// Each effect's completion calls this again with the shared remainder: for {a, b}, a plays, then
// b, then the empty deque leads to onComplete. A list empty from the start calls onComplete at
// once. An effect stopped or replaced on the way gives no callback, so the sequence ends there.
void SoundCtrller::playNextOf(const Sequence& rest, const SoundCallback& onComplete) {
    if (rest->empty()) {
        if (onComplete) onComplete();
        return;
    }
    std::string name = std::move(rest->front());
    rest->pop_front();
    showFx(name, 1, [this, rest, onComplete] { playNextOf(rest, onComplete); });
}

void SoundCtrller::showMusic(const std::string& name) { music_.changeSound(name); }

void SoundCtrller::autoMute(bool flag) {
    isAutoMute_ = flag;
    applyVolumes();
}

void SoundCtrller::videoMute(bool flag) {
    isVideoMute_ = flag;
    applyVolumes();
}

// At the starting values the music gets 0.8 × 0.8 = 0.64.
double SoundCtrller::bgVolume() const { return isAutoMute_ || isVideoMute_ ? 0 : bgVolume_ * bgMulti_; }

double SoundCtrller::fxVolume() const { return isAutoMute_ || isVideoMute_ ? 0 : fxVolume_; }

void SoundCtrller::setBgVolume(double volume) {
    bgVolume_ = volume;
    music_.update();
}

void SoundCtrller::setFxVolume(double volume) {
    fxVolume_ = volume;
    updateFxs();
}

void SoundCtrller::changeBgMulti(double multi) {
    bgMulti_ = multi;
    music_.update();
}

void SoundCtrller::toggleMusic() { setBgVolume(1 - bgVolume_); }

void SoundCtrller::toggleFx() { setFxVolume(1 - fxVolume()); }

void SoundCtrller::applyVolumes() {
    music_.update();
    updateFxs();
}

void SoundCtrller::updateFxs() {
    for (const auto& [key, fx] : fxList_) fx->update();
}

void SoundCtrller::stopAllFxs() {
    for (const auto& [key, fx] : fxList_) fx->stop();
    fxList_.clear();
    appendList_.clear();
    queueHolder_ = nullptr;
}

void SoundCtrller::tryShow(const std::string& name) {
    if (!hasFx(name)) showFx(name);
}

void SoundCtrller::showBalloon() { showFx("FX_BALLOON_BOMB_" + std::to_string(rt::random::between(1, 2))); }

}  // namespace hospital::controller::sound
