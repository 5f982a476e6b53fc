// The executable: options, trace, scripted input, the asset folder, the
// platform services, then the frame loop driving the game's stage.
#include <cstdlib>
#include <iostream>

#include "game/Census.h"
#include "game/Game.h"
#include "runtime/app/art_check.h"
#include "runtime/app/loop.h"
#include "runtime/app/stage_host.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/audio_backend.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/device.h"
#include "runtime/base/trace.h"
#include "runtime/native/links.h"
#include "runtime/native/photo_album.h"
#include "runtime/native/web_view.h"
#include "runtime/net/http.h"
#include "runtime/render/renderer.h"
#include "runtime/video/mpv_video.h"

namespace {

int refuse(const std::string& why) {
    std::cerr << "hospital: " << why << "\n";
    return 2;
}

// Checks the loaded asset folder against what the game asks for: a missing
// piece is named on standard error; false when the folder cannot serve the
// game at all.
bool servesTheGame(bool loaded) {
    const rt::ArtCheck check = rt::checkArt(rt::assets(), loaded, hospital::artDemand());
    for (const std::string& name : check.missing)
        std::cerr << "hospital: missing artwork " << name << " in " << rt::assets().root() << "/art\n";
    if (!check.refusal.empty()) {
        std::cerr << "hospital: the asset folder " << rt::assets().root() << " cannot serve the game: " << check.refusal
                  << "\n";
        return false;
    }
    return true;
}

// Everything the game needs of the platform before its first frame.
std::unique_ptr<rt::FrameHost> startPlatform(const rt::Options& o, int width, int height) {
    rt::assets().useForClasses();
    rt::setSoundResolver([](const std::string& name) { return rt::assets().soundPath(name); });
    // A virtual clock needs sound that keeps its time: a silent stand-in that
    // decodes on SDL's dummy driver. Otherwise the real mixer (the dummy driver
    // too when headless).
    if (o.fast) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        rt::setAudio(rt::FakeAudioBackend::silentLibrary());
    }

    auto stage = std::make_shared<rt::Stage>(width, height, o.fps);
    auto renderer = std::make_unique<rt::CairoRenderer>();
    renderer->setShowDamage(o.showDamage);
    auto host = std::make_unique<rt::StageHost>(stage, std::move(renderer));
    hospital::startGame(stage);
    if (o.censusEvery > 0) hospital::startCensus(stage, o.censusEvery);
    return host;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    rt::OptionsResult parsed = rt::parseOptions(args);
    if (!parsed.error.empty()) return refuse(parsed.error);
    rt::LoopSetup setup;
    setup.options = parsed.options;
    const rt::Options& o = setup.options;
    if (o.help) {
        std::cout << rt::helpText();
        return 0;
    }
    if (o.inputPath) {
        rt::ScriptResult script = rt::readInputScript(*o.inputPath);
        if (!script.error.empty()) return refuse(script.error);
        setup.script = std::move(script.events);
    }
    if (std::string why = rt::checkOutputs(o); !why.empty()) return refuse(why);
    if (o.tracePath && !rt::traceToFile(*o.tracePath)) return refuse("cannot write the trace file " + *o.tracePath);
    const bool loaded = o.assetsDir.empty() || rt::assets().load(o.assetsDir);
    if (loaded) {
        const std::string descriptor = rt::assets().root() + "/app.json";
        if (std::string why = rt::loadAppDescriptor(descriptor); !why.empty())
            return refuse("the application descriptor " + descriptor + " is broken: " + why);
    }
    if (!servesTheGame(loaded)) return 2;
    rt::setSiteRoot(o.site);
    // A run without a window opens no browser: links go to the trace.
    if (o.headless) rt::setLinks(std::make_unique<rt::RecordingLinkOpener>());
    // Nor a web view (nor one on SDL's dummy driver, which has no display): the page goes to the trace.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (o.headless || (driver && std::string(driver) == "dummy"))
        rt::setWebViewFactory([] { return std::make_unique<rt::RecordingWebView>(); });
    // Nor does it write into the user's pictures.
    if (o.headless) rt::setPhotoAlbum(std::make_unique<rt::RecordingAlbum>());
    // Videos on libmpv where the build has it, silent without a window or on the virtual clock.
    if (auto mpv = rt::makeMpvVideo({.plane = true, .audio = !o.headless && !o.fast})) rt::setVideo(std::move(mpv));
    setup.makeHost = [o](int width, int height) { return startPlatform(o, width, height); };
    setup.visit = [](const std::string& place) { hospital::visitPlace(place); };
    setup.shutdown = [] {
        hospital::stopGame();
        rt::setAudio(nullptr);
        rt::setVideo(nullptr);
    };
    return rt::runLoop(std::move(setup));
}
