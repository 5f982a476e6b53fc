#pragma once
// A controller on the fake backend, with the backend's record read by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/controller/sound/SoundCtrller.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/clock.h"
#include "runtime/base/trace.h"

namespace hospital::test {

class SoundTest : public ::testing::Test {
protected:
    using Kind = rt::FakeAudioBackend::Event::Kind;

    SoundTest() {
        for (const char* name : {"FX_CLICK", "FX_A", "FX_B", "FX_C", "FX_SHOWER", "en_sd_12", "en_sd_pm", "BG_START",
                                 "BG_GAME"})
            fake.addSound(name);
        fake.addSound("FX_SHORT", 100);
    }

    // The starts of the fake so far, by sound name.
    std::vector<std::string> started() const {
        std::vector<std::string> names;
        for (const auto& e : fake.events())
            if (e.kind == Kind::Start) names.push_back(e.name);
        return names;
    }
    // The latest playing of `name`, 0 when it never started.
    rt::PlayingId playingOf(const std::string& name) const {
        rt::PlayingId id = 0;
        for (const auto& e : fake.events())
            if (e.kind == Kind::Start && e.name == name) id = e.id;
        return id;
    }
    bool isSounding(rt::PlayingId id) const {
        for (rt::PlayingId s : fake.sounding())
            if (s == id) return true;
        return false;
    }
    // Plays the latest playing of `name` to its end and delivers the notices.
    void finish(const std::string& name) {
        fake.finish(playingOf(name));
        fake.pump();
    }

    rt::TraceCapture trace;  // keeps the run quiet; tests read it
    rt::clock::VirtualClock clock;
    rt::FakeAudioBackend fake;
    controller::sound::SoundCtrller sound{fake};
};

}  // namespace hospital::test
