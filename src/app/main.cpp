// The executable: options, trace, scripted input, the platform services, then
// the frame loop driving the game's stage.
#include <iostream>
#include <optional>

#include "game/Game.h"
#include "runtime/app/loop.h"
#include "runtime/app/stage_host.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/audio_backend.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/device.h"
#include "runtime/base/file.h"
#include "runtime/base/trace.h"
#include "runtime/native/links.h"
#include "runtime/net/http.h"
#include "runtime/render/renderer.h"

namespace {

// Everything the game needs of the platform before its first frame.
std::unique_ptr<rt::FrameHost> startPlatform(const rt::Options& o, int width, int height) {
    if (!o.assetsDir.empty() && !rt::assets().load(o.assetsDir))
        rt::trace("[runtime] no asset folder at " + o.assetsDir);
    rt::assets().useForClasses();
    rt::setSoundResolver([](const std::string& name) { return rt::assets().soundPath(name); });
    // A virtual clock needs sound that keeps its time; otherwise the real mixer
    // (SDL's dummy driver when headless).
    if (o.fast) rt::setAudio(rt::FakeAudioBackend::silentLibrary());

    auto stage = std::make_shared<rt::Stage>(width, height, o.fps);
    auto renderer = std::make_unique<rt::CairoRenderer>();
    renderer->setShowDamage(o.showDamage);
    auto host = std::make_unique<rt::StageHost>(stage, std::move(renderer));
    hospital::startGame(stage);
    return host;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    rt::OptionsResult parsed = rt::parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "hospital: " << parsed.error << "\n";
        return 2;
    }
    rt::LoopSetup setup;
    setup.options = parsed.options;
    if (setup.options.help) {
        std::cout << rt::helpText();
        return 0;
    }
    if (setup.options.inputPath) {
        std::optional<std::string> text = rt::readFile(*setup.options.inputPath);
        if (!text) {
            std::cerr << "hospital: cannot read input script " << *setup.options.inputPath << "\n";
            return 2;
        }
        rt::ScriptResult script = rt::parseInputScript(*text);
        if (!script.error.empty()) {
            std::cerr << "hospital: " << *setup.options.inputPath << ": " << script.error << "\n";
            return 2;
        }
        setup.script = std::move(script.events);
    }
    const std::string descriptor =
        (setup.options.assetsDir.empty() ? std::string(HOSPITAL_ASSETS_DIR) : setup.options.assetsDir) + "/app.json";
    if (std::string why = rt::loadAppDescriptor(descriptor); !why.empty()) {
        std::cerr << "hospital: the application descriptor " << descriptor << " is broken: " << why << "\n";
        return 2;
    }
    rt::setSiteRoot(setup.options.site);
    // A run without a window opens no browser: links go to the trace.
    if (setup.options.headless) rt::setLinks(std::make_unique<rt::RecordingLinkOpener>());
    if (setup.options.tracePath && !rt::traceToFile(*setup.options.tracePath)) {
        std::cerr << "hospital: cannot write trace file " << *setup.options.tracePath << "\n";
        return 2;
    }
    setup.makeHost = [o = setup.options](int width, int height) { return startPlatform(o, width, height); };
    setup.shutdown = [] {
        hospital::stopGame();
        rt::setAudio(nullptr);
    };
    return rt::runLoop(std::move(setup));
}
