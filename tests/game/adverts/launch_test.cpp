// The launch of the whole application as on an Android device, against the
// fake maker's server on loopback: the configuration arrives in time, late,
// broken or not at all, and the start always goes on.
#include <chrono>
#include <thread>

#include "adverts_fixture.h"
#include "fake_site.h"
#include "game/GDTConfig.h"
#include "game/Game.h"
#include "game/MainApplication.h"
#include "game/adbridge/DemoGdtExtension.h"
#include "runtime/app/stage_host.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/audio_backend.h"
#include "runtime/net/http.h"
#include "runtime/render/renderer.h"
#include "runtime/tween/engine.h"

namespace hospital::test {
namespace {

using controller::GDTController;

// Launches the whole application through a stage host and follows it by its trace; this line marks
// the point where the start goes on to the loading screen. Two clocks run side by side: play time
// moves by a fixed step per frame, while the local server answers in real time, so the helpers can
// sleep between frames to let a reply arrive. A test sets its route first, then calls start(),
// then runs frames until an expected line appears or a frame limit is reached.
constexpr const char* LOADING = "[MainApplication] screen ui::Loading";

class Launch : public AdvertsTest {
protected:
    Launch() {
        android(true);
        rt::setNativeUi(nullptr);  // the host's overlays show the dialog and the demo's adverts
        rt::setHttp(nullptr);      // the libcurl client
        rt::tweens().reset();
        rt::assets().useForClasses();
        // Started before its root is read for the site address in the next line.
        EXPECT_TRUE(site.start());
        rt::setSiteRoot(site.root());
        rt::device().appId = "air.com.hospital.game";
        rt::device().appVersion = "1.0.0";
    }
    ~Launch() override {
        // The request is cancelled and the game stopped while the host and the server still exist;
        // the host and the server go afterwards.
        GDTConfig::getInstance().cancel();
        stopGame();
        host.reset();
        site.stop();
        rt::setSiteRoot("");
        rt::setHttp(nullptr);
        rt::tweens().reset();
    }

    void start() {
        host = std::make_unique<rt::StageHost>(stage, std::make_unique<rt::CairoRenderer>());
        startGame(stage);  // on Android it installs the demo of the ad network
    }
    // One frame as the loop runs it, then `sleepMs` of real time for the sockets.
    void frame(int sleepMs) {
        // 41 ms of play time whatever sleepMs is, so limits in play time can be counted in frames.
        clock.advance(FRAME_MS);
        host->frame();
        if (sleepMs) std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
    }
    // Frames until the trace holds `line`; false after `limit` frames.
    bool framesUntil(const std::string& line, int limit, int sleepMs = 0) {
        for (int i = 0; i < limit; ++i) {
            // Checked before the frame runs, so a line already in the trace costs no frame.
            if (trace.contains(line)) return true;
            frame(sleepMs);
        }
        return trace.contains(line);
    }
    // Gives the number of frames run before the line was seen, 0 if it was there already, or -1
    // when the limit is reached. The -1 fails the lower bounds that the tests set.
    int framesRun(const std::string& line, int limit, int sleepMs = 0) {
        for (int i = 0; i < limit; ++i) {
            if (trace.contains(line)) return i;
            frame(sleepMs);
        }
        return -1;
    }

    void tapAt(rt::Point p) {
        host->pointer({rt::PointerInput::Phase::Down, p.x, p.y, -1});
        host->pointer({rt::PointerInput::Phase::Up, p.x, p.y, -1});
        frame(0);
    }
    // The centre of the demo interstitial's close control on the window.
    rt::Point closeControl() {
        rt::Stage& layer = host->overlays().layer();
        auto screen = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(layer.getChildAt(0));
        // Without an open advert the point lies outside the window, so a tap there cannot hit a
        // control by chance.
        if (!screen || !screen->getChildByName("btnClose")) return {-1, -1};
        return screen->getChildByName("btnClose")->localToGlobal({0, 0});
    }

    fakesite::FakeSite site;
    std::unique_ptr<rt::StageHost> host;
};

TEST_F(Launch, AConfigurationInTimeShowsTheSplashAndTheStartFollowsItsEnd) {
    // The delay is real time. At 5 ms or more of sleep per frame it is over after about 40 frames,
    // roughly 1640 ms of play time and far inside the 10000 ms limit.
    site.route("/getConfig.php",
               {.body = R"({"appId":"TEST_APP","splashId":"S1","interstitialId":"I1"})", .delayMs = 200});
    start();
    ASSERT_TRUE(framesUntil("[adbridge::DemoGdtExtension] show splash", 400, 5)) << "the reply came in time";
    EXPECT_FALSE(trace.contains(LOADING)) << "the start waits for the splash";
    EXPECT_TRUE(host->overlays().modal()) << "the splash covers the window";
    const int waited = framesRun(LOADING, 200);
    // 70 frames of 41 ms are 2870 ms.
    EXPECT_GE(waited, 70) << "about three seconds of splash";
    EXPECT_TRUE(GDTController::getInstance().adsOn());

    ASSERT_EQ(site.count("/getConfig.php"), 1u);
    const fakesite::LoggedRequest asked = site.requests().front();
    // Checked first because the lines below index the query's first three entries.
    ASSERT_GE(asked.query.size(), 3u);
    EXPECT_EQ(asked.query[0], (std::pair<std::string, std::string>{"id", "air.com.hospital.game"}));
    EXPECT_EQ(asked.query[1], (std::pair<std::string, std::string>{"ver", "1.0.0"}));
    EXPECT_EQ(asked.query[2].first, "_r");
}

TEST_F(Launch, AConfigurationLaterThanTenSecondsOfPlayIsAbandoned) {
    // A real minute of delay, while the frames run without sleeping, so play time reaches its
    // limit long before the server replies.
    site.route("/getConfig.php", {.body = R"({"appId":"TEST_APP"})", .delayMs = 60000});
    start();
    const int waited = framesRun(LOADING, 400);
    // 10000 / 41 gives 243 whole frames; one less is allowed, so 242 is the least.
    EXPECT_GE(waited, 10000 / static_cast<int>(FRAME_MS) - 1);
    EXPECT_TRUE(trace.contains("[GDTConfig] no reply within 10000 ms"));
    EXPECT_TRUE(trace.contains("[controller::GDTController] adverts off: no configuration"));
    EXPECT_FALSE(trace.contains("show splash"));
}

TEST_F(Launch, ABrokenOrMissingConfigurationLeavesAdvertsOffAndStartsAtOnce) {
    const struct {
        const char* what;
        fakesite::Route route;
    } cases[] = {
        {"an HTML error page", {.body = "<html><body>Bad Gateway</body></html>", .contentType = "text/html"}},
        {"cut-off JSON", {.body = R"({"appId":"TEST_APP",)"}},
        {"no such page", {.status = 404, .body = "not found"}},
        {"a dropped connection", {.body = R"({"appId":"TEST_APP"})", .drop = true}},
    };
    for (const auto& c : cases) {
        site.route("/getConfig.php", c.route);
        start();
        EXPECT_TRUE(framesUntil(LOADING, 400, 2)) << c.what;
        EXPECT_FALSE(GDTController::getInstance().adsOn()) << c.what;
        EXPECT_FALSE(trace.contains("show splash")) << c.what;
        EXPECT_TRUE(records->saves().empty()) << "no configuration leaves the record alone";
        // Each case is a full launch, so the game, the host, the bridge and the policy are all
        // made anew. Clearing the trace matters just as much: the loading line of the previous
        // case would otherwise satisfy the next wait at once.
        stopGame();
        host.reset();
        forget();
        trace.clear();
    }
    site.stop();  // no server at all
    start();
    EXPECT_TRUE(framesUntil(LOADING, 400, 2));
    EXPECT_TRUE(trace.contains("[GDTConfig] failed"));
}

TEST_F(Launch, ASilentSplashEndsAtTheSafetyLimit) {
    site.route("/getConfig.php", {.body = R"({"appId":"TEST_APP"})"});
    // Set before start(), which installs the demo, and removed straight after it so that later
    // launches are not affected.
    setenv("HOSPITAL_DEMO_ADS", "silent", 1);
    start();
    unsetenv("HOSPITAL_DEMO_ADS");
    ASSERT_TRUE(framesUntil("[adbridge::DemoGdtExtension] closed splash", 600, 2));
    // The splash has gone from the screen, but no status reported its end, so the start is still
    // waiting.
    EXPECT_FALSE(trace.contains(LOADING));
    // With the 15000 ms named in the trace below, 15000 / 41 gives 365 frames, and 5 spare ones
    // make 370.
    EXPECT_TRUE(framesUntil(LOADING, GDTController::SPLASH_LIMIT_MS / FRAME_MS + 5));
    EXPECT_TRUE(trace.contains("[controller::GDTController] no splash status within 15000 ms: going on"));
}

TEST_F(Launch, ThePlayButtonAndIdleTimeShowInterstitialsThatTheCloseControlEnds) {
    site.route("/getConfig.php", {.body = R"({"appId":"TEST_APP"})"});
    start();
    ASSERT_TRUE(framesUntil("[adbridge::DemoGdtExtension] show splash", 400, 2));
    tapAt({960, 540});  // skips the splash
    // If the start scene is not reached, the function called here joins the whole trace into the
    // failure message.
    ASSERT_TRUE(framesUntil("[MainApplication] screen ui::StartScene", 200)) << [&] {
        std::string all;
        for (const auto& l : trace.lines()) all += l + "\n";
        return all;
    }();
    for (int i = 0; i < 60; ++i) frame(0);  // the intro

    auto app = std::dynamic_pointer_cast<MainApplication>(stage->getChildAt(0));
    auto start = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(app->container()->getChildAt(0));
    // The button's own origin converted to window coordinates, so the tap follows the layout.
    tapAt(start->getChildByName("btnPlay")->localToGlobal({0, 0}));
    ASSERT_TRUE(framesUntil("[adbridge::DemoGdtExtension] show interstitial", 5));
    EXPECT_TRUE(GDTController::getInstance().isAdShowed());
    // 300 frames are 12300 ms of play time, long enough to show that this advert does not close by
    // itself as the splash does.
    for (int i = 0; i < 300; ++i) frame(0);
    EXPECT_FALSE(trace.contains("[adbridge::DemoGdtExtension] closed interstitial"))
        << "it waits for its close control";

    tapAt(closeControl());
    EXPECT_TRUE(framesUntil("[adbridge::DemoGdtExtension] closed interstitial", 5));
    // The whole way back: the demo reports the closing, the bridge traces the status, and the
    // policy then no longer counts an advert as showing.
    EXPECT_TRUE(framesUntil(R"([AirGDT] {"type":"interstitial","action":"closed","complete":"true"})", 5));
    EXPECT_FALSE(GDTController::getInstance().isAdShowed());
    EXPECT_FALSE(host->overlays().modal());

    // Without this the earlier "show interstitial" line would end the next wait at frame 0.
    trace.clear();
    const int idle = framesRun("[adbridge::DemoGdtExtension] show interstitial", 400);
    const int beyond = static_cast<int>(GDTController::IDLE_MS / FRAME_MS) + 1;  // frames from the closing press
    EXPECT_LE(idle, beyond);
    // Idle time runs from the closing press, but counting starts here, after the frames already
    // spent on the tap and the waits above. The count may therefore fall short of `beyond` by up
    // to 5.
    EXPECT_GE(idle, beyond - 5);
}

}  // namespace
}  // namespace hospital::test
