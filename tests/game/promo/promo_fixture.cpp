/*
 * Builds a closed world for the promotion tests: time, sound, HTTP, links, web views and network
 * changes come from fakes put into the runtime's shared slots. The constructor fills these slots
 * and the destructor empties them again, since they outlive a single test. Nothing happens until
 * frames() moves the virtual clock and runs timers, HTTP, watches, tweens and the stage in that
 * order. startByHand() and answer() build on it to lead the app-info manager through its requests
 * one at a time, with replies and packages made by the functions at the end.
 */
#include "promo_fixture.h"

#include <chrono>
#include <thread>

#include "game/controller/NetworkMonitor.h"
#include "game/controller/ResourcePackage.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/net/http.h"
#include "runtime/net/network_watch.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"

namespace hospital::test {

PromoTest::PromoTest() {
    // The sound controller plays on a silent fake, made before its first use.
    [[maybe_unused]] static const bool silent = [] {
        rt::setAudio(rt::FakeAudioBackend::silentLibrary());
        controller::sound::SoundCtrller::getInstance();
        return true;
    }();
    // From here to the network changes, shared state is set back or replaced before a stage
    // exists, so nothing of an earlier test can act on the new one.
    rt::assets().useForClasses();
    rt::tweens().reset();
    rt::timers().reset();
    auto recording = std::make_unique<rt::RecordingLinkOpener>();
    // The runtime owns the opener after the move; this pointer is taken before it and stays good
    // until the destructor replaces the opener.
    links = recording.get();
    rt::setLinks(std::move(recording));
    // The factory captures this fixture, so it must not outlive it; the destructor removes it.
    // Each view goes to whoever asked for it, and only a plain pointer is kept here.
    rt::setWebViewFactory([this] {
        auto view = std::make_unique<rt::RecordingWebView>();
        webViews.push_back(view.get());
        return view;
    });
    rt::setNetworkChanges(std::make_unique<rt::FakeNetworkChanges>());
    controller::ExternalResManager::getInstance().reset();
    screen(1920, 1080);
}

// The manager is reset first, while the HTTP client it may have requests on still exists. The
// stage is emptied before the services are taken away, and the screen model goes back to the
// design size for the next test.
PromoTest::~PromoTest() {
    controller::ExternalResManager::getInstance().reset();
    stage->removeChildren();
    rt::setSiteRoot("");
    rt::setHttp(nullptr);
    rt::setLinks(nullptr);
    rt::setWebViewFactory(nullptr);
    rt::setNetworkChanges(nullptr);
    rt::tweens().reset();
    rt::timers().reset();
    controller::ScreenSolution::getInstance().update(1920, 1080);
}

// The first call makes the stage, later ones resize it, so what already stands on it sees a real
// resize. The design size is always 1920 × 1080; only the actual size varies.
void PromoTest::screen(int width, int height) {
    if (!stage)
        stage = std::make_shared<rt::Stage>(width, height);
    else
        stage->resize(width, height);
    controller::ScreenSolution& solution = controller::ScreenSolution::getInstance();
    solution.init(1920, 1080);
    solution.update(width, height);
    core::Ticker::getInstance().init(*stage);
}

// The clock moves first, so that timers and tweens see the new time. Replies come before the
// tweens and the stage, so what they change is part of the same frame.
void PromoTest::frames(int n, std::uint32_t ms) {
    for (int i = 0; i < n; ++i) {
        clock.advance(ms);
        rt::timers().advance();
        rt::pumpHttp();
        rt::pumpNetworkWatches();
        rt::tweens().advance();
        stage->advanceFrame();
    }
}

// The condition is tested before each frame and once more after the last. The sleep gives real
// sockets time to move, but virtual time runs on by 41 ms a round: the default limit is about 16
// virtual seconds, enough for a retry of 10 seconds to fire.
bool PromoTest::framesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

int PromoTest::count(const std::string& line) const {
    int n = 0;
    for (const auto& l : trace.lines()) n += l == line;
    return n;
}

// Can be called again within a test for a fresh start. The manager is reset before the old client
// is replaced, and the root is made only once. After init() the first request waits for a frame
// and an answer.
void PromoTest::startByHand() {
    controller::ExternalResManager::getInstance().reset();
    auto client = std::make_unique<rt::FakeHttpClient>();
    http = client.get();
    rt::setHttp(std::move(client));
    rt::setSiteRoot("http://127.0.0.1:9");
    if (!root) root = std::make_shared<rt::Sprite>();
    stage->addChild(root);
    controller::ExternalResManager::getInstance().init(*root);
}

// The requests come one after another, and each is sent only after the answer before it has been
// handled. That is why a frame runs before every reply: without it last() would still be the
// previous request. An empty package ends the sequence after the reply.
void PromoTest::answer(const std::string& reply, const std::string& package) {
    frames(1);
    http->reply(http->last(), "");
    frames(1);
    http->reply(http->last(), reply);
    frames(1);
    if (package.empty()) return;
    http->reply(http->last(), package);
    frames(1);
}

std::string PromoTest::rowsReply(int n) {
    std::string thumbs, info;
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(i);
        thumbs += std::string(i ? "," : "") + R"({"id":"r)" + k + R"(","view":"v)" + k + R"("})";
        info += std::string(i ? "," : "") + R"("r)" + k + R"(":{"link":"https://x.invalid/)" + k + R"("})";
    }
    return R"({"thumbs":[)" + thumbs + R"(],"info":{)" + info + R"(},"resURL":"http://127.0.0.1:9/p.pkg"})";
}

namespace {

// Cairo hands over the PNG in pieces, so each is added to the string behind closure.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string pngOf(int width, int height, std::uint32_t argb) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // Cairo takes channels from 0 to 1, so each byte of the colour is shifted out and divided by
    // 255.
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          (argb >> 24) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string bytes;
    cairo_surface_write_to_png_stream(surface, append, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

// The pictures keep the order of the names, and all of them have the same size and colour; only
// the name tells them apart.
std::string packageOf(const std::vector<std::string>& names, int side) {
    std::vector<std::pair<std::string, std::string>> pictures;
    for (const std::string& name : names) pictures.emplace_back(name, pngOf(side, side));
    return controller::ResourcePackage::write(pictures);
}

}  // namespace hospital::test
