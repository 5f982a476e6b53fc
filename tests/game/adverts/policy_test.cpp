// The advert policy: whether adverts run, the splash wait, interstitials on
// request, on idle and on returns, the rewarded video and the exit dialog.
#include "adverts_fixture.h"
#include "game/GDTConfig.h"

namespace hospital::test {
namespace {

using controller::GDTController;

// Every test drives the one GDTController instance, so a later launch() in a test starts from what
// the earlier ones stored. The grace test depends on this: forget() leaves the saved launch count
// in place, and it climbs from one launch to the next.
class Policy : public AdvertsTest {
protected:
    // One launch on Android with the configuration: how many times the start went on.
    int launch(const rt::Value& configuration) {
        // The counter is cleared before init() because the callback may run inside init() itself.
        // Cleared afterwards, a start that goes on at once would be lost. A result of 1 therefore
        // means the start went on at once, and 0 means it is still waiting for the splash.
        forget();
        splashes = 0;
        GDTController::getInstance().init(configuration, [this] { ++splashes; });
        return splashes;
    }
    GDTController& policy() { return GDTController::getInstance(); }
    // A launch on Android whose adverts run, with the splash over.
    void launchWithAdverts() {
        // Platform and connection are set before the launch because init() decides from them
        // whether adverts run. The ASSERT lines end only this helper when they fail, not the test
        // that called it.
        android(true);
        connect();
        launch(config(R"({"appId":"APP"})"));
        status(R"({"type":"splash","action":"closed"})");
        ASSERT_EQ(splashes, 1);
        ASSERT_TRUE(policy().adsOn());
    }
    // Gives nullopt both for a missing record and for a record without a count.
    // EXPECT_FALSE(count()) thus checks that nothing was stored; a stored 0 would still make the
    // optional true.
    std::optional<std::int64_t> count() {
        auto r = rt::records().load(GDTController::LIMITS_RECORD);
        if (!r || !r->contains("count")) return std::nullopt;
        return (*r)["count"].get<std::int64_t>();
    }

    int splashes = 0;
};

TEST_F(Policy, OffAndroidEveryCallbackComesAtOnceAndNothingIsAsked) {
    android(false);
    connect();
    EXPECT_EQ(launch(config(R"({"limits":2})")), 1);
    int done = 0;
    // Starts as true so that the false expected below can only have come from the callback.
    bool watched = true;
    policy().showInterstitial([&] { ++done; });
    policy().showVideo([&](bool complete) { watched = complete; });
    policy().showNative([&] { ++done; });
    // One call from the interstitial and one from the native advert, both made before
    // showInterstitial() and showNative() returned.
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(watched);
    EXPECT_TRUE(extension->calls().empty());
    EXPECT_FALSE(count()) << "the record is kept only on Android";
    key("back");
    EXPECT_TRUE(ui->alerts().empty()) << "no exit dialog";
}

TEST_F(Policy, WithoutConfigurationOrConnectionAdvertsAreOffAndTheStartGoesOnAtOnce) {
    android(true);
    EXPECT_EQ(launch(nullptr), 1) << "no extension, no configuration";
    EXPECT_FALSE(policy().adsOn());
    connect();
    EXPECT_EQ(launch(nullptr), 1);
    EXPECT_FALSE(policy().adsOn());
    EXPECT_EQ(callsOf("init"), 0);
    EXPECT_FALSE(count()) << "no configuration leaves the record alone";

    // The configuration in the next launch is complete, so the missing connection is the only
    // thing left that can turn adverts off.
    rt::resetExtensions();  // the native side is gone
    EXPECT_EQ(launch(config(R"({"appId":"APP"})")), 1) << "the wait never starts without a connection";
    EXPECT_FALSE(policy().adsOn());
    EXPECT_TRUE(trace.contains("adverts off: no connection to the ad network"));
    int done = 0;
    policy().showInterstitial([&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(Policy, TheStartWaitsForTheFirstSplashStatusAndPassesTheConfigurationOn) {
    android(true);
    connect();
    // 0 because the start is held back: adverts run here, and no splash status has come yet.
    EXPECT_EQ(launch(config(R"({"appId":"APP","interstitialId":"I1","custom":"kept"})")), 0);
    ASSERT_EQ(callsOf("init"), 1);
    // The configuration travels as JSON text in the first argument of init, which has to be the
    // first call the extension receives.
    const rt::Json sent = *rt::parseJsonObject(extension->calls()[0].args[0].asString());
    EXPECT_EQ(sent["appId"], "APP");
    EXPECT_EQ(sent["custom"], "kept");
    // A splashId left out of the configuration is sent as an empty string, while a key the policy
    // does not use, such as custom, passes through unchanged.
    EXPECT_EQ(sent["splashId"], "");
    EXPECT_FALSE(policy().isSplashComplete());
    status(R"({"type":"interstitial","action":"closed","complete":"true"})");
    EXPECT_EQ(splashes, 0) << "only a splash status ends the wait";
    // The skipped status already ends the wait. The closed one that follows must not call back
    // again, so the count stays at 1.
    status(R"({"type":"splash","action":"skipped"})");
    status(R"({"type":"splash","action":"closed"})");
    EXPECT_EQ(splashes, 1);
    EXPECT_TRUE(policy().isSplashComplete());
    EXPECT_FALSE(count()) << "no limits, no count";
}

TEST_F(Policy, ASplashNeverReportedEndsTheWaitAtTheSafetyLimitAndALateStatusIsIgnored) {
    android(true);
    connect();
    launch(config(R"({"appId":"APP"})"));
    // The clock is moved first and the timers are run after it, once 1 ms short of the limit and
    // once exactly on it. The wait must therefore end at the limit itself, not a step later.
    clock.advance(GDTController::SPLASH_LIMIT_MS - 1);
    rt::timers().advance();
    EXPECT_EQ(splashes, 0);
    clock.advance(1);
    rt::timers().advance();
    EXPECT_EQ(splashes, 1);
    EXPECT_TRUE(policy().isSplashComplete());
    EXPECT_TRUE(policy().adsOn()) << "adverts still run";
    // Neither a late status nor a second full waiting period may let the start go on twice.
    status(R"({"type":"splash","action":"closed"})");
    clock.advance(GDTController::SPLASH_LIMIT_MS);
    rt::timers().advance();
    EXPECT_EQ(splashes, 1);
}

TEST_F(Policy, GraceLaunchesAreCountedOnlyWithAPositiveLimits) {
    android(true);
    connect();
    // The rows run in order on one stored count. A launch with a positive limits adds 1, and
    // adverts run once the count is above limits: with 2, the counts 1 and 2 are grace launches
    // and 3 is not. Zero, negative, missing and text values leave the count at 3 and adverts on.
    // With 4 the count becomes 4, which is not above it; with 4.5 it becomes 5, which is.
    const struct {
        const char* configuration;
        bool adsOn;
        std::optional<std::int64_t> count;
    } launches[] = {
        {R"({"limits":2})", false, 1},
        {R"({"limits":2})", false, 2},
        {R"({"limits":2})", true, 3},
        {R"({"limits":0})", true, 3},
        {R"({})", true, 3},
        {R"({"limits":-1})", true, 3},
        {R"({"limits":"9"})", true, 3},
        {R"({"limits":4})", false, 4},
        {R"({"limits":4.5})", true, 5},
    };
    int n = 0;
    for (const auto& l : launches) {
        launch(config(l.configuration));
        EXPECT_EQ(policy().adsOn(), l.adsOn) << "launch " << ++n << " " << l.configuration;
        EXPECT_EQ(count(), l.count) << "launch " << n;
        // With adverts on the start still waits for the splash, hence 0; on a grace launch it goes
        // on inside init().
        EXPECT_EQ(splashes, l.adsOn ? 0 : 1) << "launch " << n;
    }
}

TEST_F(Policy, AnInterstitialCallsBackWhenItIsOverAndANewRequestReplacesThePendingOne) {
    launchWithAdverts();
    int first = 0, second = 0;
    policy().showInterstitial([&] { ++first; });
    EXPECT_TRUE(policy().isAdShowed());
    ASSERT_EQ(callsOf("showInterstitial"), 1);
    // An ordinary interstitial is asked for with true; one standing in for a rewarded video is
    // asked for with false.
    EXPECT_EQ(extension->calls().back().args, (std::vector<rt::Value>{true}));
    policy().showInterstitial([&] { ++second; });
    // The callback runs although complete is "false": for an interstitial it matters only that the
    // advert is over. The replaced first callback is never run.
    status(R"({"type":"interstitial","action":"closed","complete":"false"})");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(policy().isAdShowed());
    status(R"({"type":"interstitial","action":"closed","complete":"true"})");
    EXPECT_EQ(second, 1) << "nothing pending";
}

TEST_F(Policy, IdleTimeBeyond8000msAsksForAnInterstitial) {
    launchWithAdverts();
    frames(1);
    EXPECT_EQ(callsOf("showInterstitial"), 0) << "the watch has not started";
    // Started twice on purpose: two frames of 4000 ms must add up to 8000, not 16000.
    policy().startTick();
    policy().startTick();
    frames(1, 4000);
    frames(1, 4000);
    EXPECT_EQ(policy().idleTimes(), 8000u);
    EXPECT_EQ(callsOf("showInterstitial"), 0) << "exactly 8000 ms is not yet idle";
    // One more millisecond makes 8001, which is over the limit. The request also sets the idle
    // time back to 0.
    frames(1, 1);
    EXPECT_EQ(callsOf("showInterstitial"), 1);
    EXPECT_EQ(policy().idleTimes(), 0u);

    frames(1, 9000);
    EXPECT_EQ(callsOf("showInterstitial"), 1) << "time while an advert shows is not counted";
    status(R"({"type":"interstitial","action":"closed","complete":"true"})");
    frames(1, 7000);
    rt::InputInjector(*stage).tap(10, 10);
    EXPECT_EQ(policy().idleTimes(), 0u) << "a press starts the count again";
    // The 60000 ms pass while the stage is inactive. They bring the one advert for the return, and
    // the 8000 ms after it add no idle request.
    stage->activation(false);
    frames(1, 60000);
    stage->activation(true);
    frames(1, 8000);
    EXPECT_EQ(callsOf("showInterstitial"), 2) << "only the resume advert: time away is not idle";
}

TEST_F(Policy, IdleRequestsOffAndroidShowNothing) {
    android(false);
    launch(nullptr);
    // Each frame of 8001 ms is over the limit by itself. The second request shows that the first
    // one ended at once, because an advert still marked as showing would stop the idle count.
    policy().startTick();
    frames(1, 8001);
    frames(1, 8001);
    EXPECT_EQ(interstitialRequests(), 2);
}

TEST_F(Policy, AReturnAfterMoreThan1000msAwayAsksForAnInterstitial) {
    android(true);
    connect();
    launch(config(R"({"appId":"APP"})"));
    // Five seconds away would be enough for an advert, so only the unfinished splash holds it back
    // here.
    stage->activation(false);
    clock.advance(5000);
    stage->activation(true);
    EXPECT_EQ(callsOf("showInterstitial"), 0) << "the splash has not ended";
    status(R"({"type":"splash","action":"closed"})");

    // The asked values are running totals. 1000 ms is not enough, 1001 ms brings the first
    // request, 0 ms adds none and 30000 ms brings the second.
    const struct {
        std::uint32_t away;
        int asked;
    } returns[] = {{1000, 0}, {1001, 1}, {0, 1}, {30000, 2}};
    for (const auto& r : returns) {
        stage->activation(false);
        clock.advance(r.away);
        stage->activation(true);
        EXPECT_EQ(callsOf("showInterstitial"), r.asked) << r.away << " ms away";
        // An advert still showing would suppress the next return's request, so each one is closed
        // before the next row.
        if (policy().isAdShowed()) status(R"({"type":"interstitial","action":"closed","complete":"true"})");
    }
    policy().showInterstitial();
    stage->activation(false);
    clock.advance(5000);
    stage->activation(true);
    EXPECT_EQ(callsOf("showInterstitial"), 3) << "none while one is showing";

    launch(config(R"({"limits":5})"));  // a grace launch
    // With the splash reported closed, an unfinished wait cannot be the reason why no advert
    // comes.
    status(R"({"type":"splash","action":"closed"})");
    stage->activation(false);
    clock.advance(5000);
    stage->activation(true);
    EXPECT_EQ(interstitialRequests(), 3) << "no resume advert while adverts are off";
}

TEST_F(Policy, ARewardedVideoFallsBackToAReadyInterstitial) {
    android(true);
    connect();
    launch(config(R"({"limits":5})"));  // adverts off for the grace launch; videos still play
    // No video has been reported ready yet, so showVideo() has to turn to the interstitial.
    extension->answer("isInterstitialReady", true);
    std::optional<bool> watched;
    policy().showVideo([&](bool complete) { watched = complete; });
    ASSERT_EQ(callsOf("showInterstitial"), 1);
    EXPECT_EQ(extension->calls().back().args, (std::vector<rt::Value>{false}));
    EXPECT_FALSE(policy().isAdShowed());
    status(R"({"type":"interstitial","action":"closed","complete":"true"})");
    EXPECT_EQ(watched, true);

    extension->answer("isVideoReady", true);
    watched.reset();
    policy().showVideo([&](bool complete) { watched = complete; });
    EXPECT_EQ(callsOf("showVideo"), 1);
    // A progress status leaves the request pending; only the closing status settles it.
    status(R"({"type":"video","action":"progress","event":"start"})");
    EXPECT_FALSE(watched);
    // The result is taken from the complete field, not from the action's name: the action is
    // complete, yet the answer is false.
    status(R"({"type":"video","action":"complete","complete":"false"})");
    EXPECT_EQ(watched, false);

    extension->answer("isVideoReady", false);
    extension->answer("isInterstitialReady", false);
    // The callback stores the opposite of what it gets. watched is still false from the step
    // before, so it turns true only if the callback really ran with false.
    policy().showVideo([&](bool complete) { watched = !complete; });
    EXPECT_EQ(watched, true) << "nothing ready: false at once";
}

TEST_F(Policy, OnAndroidTheBackAndHomeKeysAskBeforeLeaving) {
    android(true);
    launch(nullptr);  // whether or not adverts run
    // Three keys but two dialogs: menu does not ask.
    for (const char* which : {"back", "home", "menu"}) key(which);
    ASSERT_EQ(ui->alerts().size(), 2u);
    const rt::AlertSpec& dialog = ui->alerts().front();
    EXPECT_EQ(dialog.title, "退出?");
    EXPECT_EQ(dialog.message, "你确定要退出游戏吗？");
    EXPECT_EQ(dialog.firstButton, "是的");
    EXPECT_EQ(dialog.secondButton, "不");
    // Buttons are numbered from 1, so 2 is the second button, which stays in the game, and 1 is
    // the one that leaves.
    ui->press(2);
    EXPECT_FALSE(rt::leaveRequested());
    key("back");
    ui->press(1);
    EXPECT_TRUE(rt::leaveRequested());
}

}  // namespace
}  // namespace hospital::test
