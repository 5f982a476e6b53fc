// frame_bench: the real frame loop under SDL's dummy video driver (no display
// needed) at 1920 x 1080 on the virtual clock, from launch through loading and
// the start screen into the game screen. It measures the main thread's CPU
// time of every frame (input, frame, drawing, upload and present) and prints
//   static_ms      a frame of the still game screen
//   start_loop_ms  a frame of the start screen's idle loop
//   worst_frame_ms the worst frame after the first of the whole run
//   full_ms        a frame of the start screen's loop drawn whole
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

#include "game/Game.h"
#include "runtime/app/loop.h"
#include "runtime/app/stage_host.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/audio_backend.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/trace.h"
#include "runtime/render/renderer.h"

namespace {

// Frames of the run (the loading animation ends at 135, the start screen's
// intro 48 frames later; the fade into the game takes 48 frames).
constexpr int kLoopFrom = 200, kWholeFrom = 250, kPlay = 300, kStaticFrom = 380, kFrames = 430;
constexpr int kWindow = 48;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The stage host, timing each whole loop iteration from one frame() to the next.
class TimedHost final : public rt::FrameHost {
public:
    TimedHost(std::unique_ptr<rt::StageHost> host, rt::CairoRenderer* renderer, std::vector<double>& ms)
        : host_(std::move(host)), renderer_(renderer), ms_(ms) {}

    void pointer(const rt::PointerInput& in) override { host_->pointer(in); }
    void key(rt::KeyInput k) override { host_->key(k); }
    void activation(bool active) override { host_->activation(active); }
    void resize(int w, int h) override { host_->resize(w, h); }
    void frame() override {
        const double now = cpuMs();
        if (started_) ms_.push_back(now - last_);
        started_ = true;
        last_ = now;
        const int frame = static_cast<int>(ms_.size()) + 1;  // the one starting now
        renderer_->setWholeFrames(frame >= kWholeFrom && frame < kWholeFrom + kWindow);
        host_->frame();
    }
    rt::Damage render(cairo_surface_t* target) override { return host_->render(target); }

private:
    std::unique_ptr<rt::StageHost> host_;
    rt::CairoRenderer* renderer_;
    std::vector<double>& ms_;
    bool started_ = false;
    double last_ = 0;
};

double mean(const std::vector<double>& ms, int from) {
    const auto first = ms.begin() + (from - 1);
    return std::accumulate(first, first + kWindow, 0.0) / kWindow;
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rt::traceToFile("/dev/null");
    std::vector<double> ms;  // ms[i]: CPU time of frame i + 1

    rt::LoopSetup setup;
    setup.options.fast = true;
    setup.options.frames = kFrames;
    setup.options.width = 1920;
    setup.options.height = 1080;
    const double playX = 1450, playY = 790;  // the start screen's play button
    setup.script.push_back({kPlay, rt::ScriptEvent::Type::Down, playX, playY});
    setup.script.push_back({kPlay + 1, rt::ScriptEvent::Type::Up, playX, playY});
    setup.makeHost = [&](int width, int height) -> std::unique_ptr<rt::FrameHost> {
        rt::assets().useForClasses();
        rt::setSoundResolver([](const std::string& name) { return rt::assets().soundPath(name); });
        rt::setAudio(rt::FakeAudioBackend::silentLibrary());
        auto stage = std::make_shared<rt::Stage>(width, height, 24);
        auto renderer = std::make_unique<rt::CairoRenderer>();
        rt::CairoRenderer* drawing = renderer.get();
        auto host = std::make_unique<rt::StageHost>(stage, std::move(renderer));
        hospital::startGame(stage);
        return std::make_unique<TimedHost>(std::move(host), drawing, ms);
    };
    setup.shutdown = [] {
        hospital::stopGame();
        rt::setAudio(nullptr);
    };
    const int rc = rt::runLoop(std::move(setup));
    if (rc != 0 || ms.size() + 1 < kFrames) {
        std::fprintf(stderr, "frame_bench: the loop ended early (exit %d after %zu frames)\n", rc, ms.size());
        return 1;
    }
    double worst = 0;
    int worstFrame = 0;
    for (int f = 2; f <= static_cast<int>(ms.size()); ++f) {
        if (f >= kWholeFrom && f < kWholeFrom + kWindow) continue;
        if (ms[f - 1] > worst) worst = ms[f - 1], worstFrame = f;
    }
    std::printf("frame_bench: first_frame_ms=%.2f worst_frame=%d\n", ms[0], worstFrame);
    std::printf("frame_bench: static_ms=%.3f start_loop_ms=%.3f worst_frame_ms=%.2f full_ms=%.3f\n",
                mean(ms, kStaticFrom), mean(ms, kLoopFrom), worst, mean(ms, kWholeFrom));
    return 0;
}
