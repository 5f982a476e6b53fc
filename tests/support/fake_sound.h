#pragma once
// Sound for tests on the fake backend: putting the fake in place once per
// executable, and asking it what was started and what sounds now.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/controller/sound/SoundCtrller.h"
#include "runtime/audio/fake_audio_backend.h"

namespace testsupport {

// Puts a new fake in place of the audio backend, knowing `names` (each
// `lengthMs` long; 0 plays until finished), and makes the sound controller on
// it. For a function-local static: the controller keeps the backend it met.
inline rt::FakeAudioBackend* installFakeAudio(const std::vector<std::string>& names, std::uint32_t lengthMs = 0) {
    auto owned = std::make_unique<rt::FakeAudioBackend>();
    rt::FakeAudioBackend* raw = owned.get();
    for (const std::string& name : names) raw->addSound(name, lengthMs);
    rt::setAudio(std::move(owned));
    hospital::controller::sound::SoundCtrller::getInstance();
    return raw;
}

// The names of the sounds started since the events were last cleared, in order; then clears them.
inline std::vector<std::string> takeStarted(rt::FakeAudioBackend& fake) {
    std::vector<std::string> names;
    for (const auto& e : fake.events())
        if (e.kind == rt::FakeAudioBackend::Event::Kind::Start) names.push_back(e.name);
    fake.clearEvents();
    return names;
}

// Whether `sound` was started since the events were last cleared.
inline bool wasStarted(const rt::FakeAudioBackend& fake, const std::string& sound) {
    for (const auto& e : fake.events())
        if (e.kind == rt::FakeAudioBackend::Event::Kind::Start && e.name == sound) return true;
    return false;
}

// Whether the latest playing of `sound` is sounding now.
inline bool isSounding(const rt::FakeAudioBackend& fake, const std::string& sound) {
    rt::PlayingId latest = 0;
    for (const auto& e : fake.events())
        if (e.kind == rt::FakeAudioBackend::Event::Kind::Start && e.name == sound) latest = e.id;
    if (!latest) return false;
    for (rt::PlayingId id : fake.sounding())
        if (id == latest) return true;
    return false;
}

// How many playings of `sound` are sounding now.
inline int soundingCount(const rt::FakeAudioBackend& fake, const std::string& sound) {
    int count = 0;
    for (rt::PlayingId id : fake.sounding())
        for (const auto& e : fake.events())
            if (e.kind == rt::FakeAudioBackend::Event::Kind::Start && e.id == id && e.name == sound) ++count;
    return count;
}

}  // namespace testsupport
