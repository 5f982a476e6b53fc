// The app-info request and the promotion package against the fake maker's
// server on loopback: the exact query, retries 10000 ms apart, a reply that is
// not JSON, the site found only after a network change; the rotation of rows
// and the progress view.
#include <cmath>

#include "fake_site.h"
#include "game/controller/NetworkMonitor.h"
#include "game/ui/CrossPromo.h"
#include "promo_fixture.h"
#include "runtime/base/device.h"
#include "runtime/display/text_field.h"
#include "runtime/net/fake_http.h"
#include "runtime/net/network_watch.h"

namespace hospital::test {
namespace {

using controller::ExternalResManager;
using controller::NetworkMonitor;

// Requests are counted and made to fail by these paths, so they have to match what the manager
// really asks for.
constexpr const char* INFO = "/appinfo/getinfo/";
constexpr const char* PACKAGE = "/res/promo.pkg";

// Fixture with a real HTTP client against a server on loopback. A test first arranges the server's
// failures and then calls start(). Two clocks are at work: retries wait on the virtual one, while
// the sockets need real time.
class Resources : public PromoTest {
protected:
    Resources() {
        saved_ = rt::device();
        // These two go into the query of the request. The id carries the packaging prefix on
        // purpose, to show that it is dropped.
        rt::device().appId = "air.com.hospital.game";
        rt::device().aspectRatio = "landscape";
        EXPECT_TRUE(site.start());
        fakesite::addSampleRoutes(site);
        site.file(PACKAGE, packageOf({"cp_a1", "cp_a2"}));
        // Read only after the server has started, and set before any test calls start().
        rt::setSiteRoot(site.root());
        root = std::make_shared<rt::Sprite>();
        stage->addChild(root);
    }
    // The order matters: the manager lets go of its requests, then the client goes, then the
    // server. The device record is shared by the process and is put back last.
    ~Resources() override {
        manager().reset();
        rt::setHttp(nullptr);  // closes the connections before the server goes
        site.stop();
        rt::device() = saved_;
    }
    static ExternalResManager& manager() { return ExternalResManager::getInstance(); }
    void start() { manager().init(*root); }
    // Virtual seconds in frames of one second (timers fire on them); real time for the sockets.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) {
            frames(1, 1000);
            // A request sent by a timer is finished before the next second passes. These waiting
            // frames add a little virtual time, up to 50 × 41 ms for each second with a request
            // open, so tests keep a margin around the 10 seconds of a retry.
            framesUntil([] { return rt::http().pending() == 0; }, 50);
        }
    }

    fakesite::FakeSite site;
    rt::DeviceInfo saved_;
};

TEST_F(Resources, TheRequestCarriesItsQueryInOrderWithAFreshCacheOnEveryAttempt) {
    // The first attempt fails with a server error, so that a second one exists to compare with it.
    site.failNext(INFO, 1, 500);
    start();
    // One request counted and none pending means that the failure has reached the manager and the
    // wait for the retry has begun.
    ASSERT_TRUE(framesUntil([&] { return site.count(INFO) == 1 && rt::http().pending() == 0; }));
    EXPECT_FALSE(manager().isResReady());
    // Eight seconds stay below the delay and three more pass it; the margins allow for the extra
    // frames spent waiting.
    seconds(8);
    EXPECT_EQ(site.count(INFO), 1u) << "no retry before 10000 ms";
    seconds(3);
    ASSERT_TRUE(framesUntil([&] { return manager().isResReady(); }));
    ASSERT_EQ(site.count(INFO), 2u);

    std::vector<std::string> caches;
    for (const fakesite::LoggedRequest& r : site.requests()) {
        if (r.path != INFO) continue;
        // The lines below index the query directly, so a different number of parameters has to end
        // the test here.
        ASSERT_EQ(r.query.size(), 5u);
        const std::vector<std::string> keys = {r.query[0].first, r.query[1].first, r.query[2].first, r.query[3].first,
                                               r.query[4].first};
        EXPECT_EQ(keys, (std::vector<std::string>{"version", "orien", "app_id", "platform", "_cache"}));
        EXPECT_EQ(r.param("version"), "2");
        EXPECT_EQ(r.param("orien"), "landscape");
        EXPECT_EQ(r.param("app_id"), "com.hospital.game") << "without the packaging prefix";
        EXPECT_EQ(r.param("platform"), "kelo");
        const double cache = std::stod(r.param("_cache"));
        EXPECT_TRUE(cache >= 0 && cache < 1);
        caches.push_back(r.param("_cache"));
    }
    // The value is drawn anew for each attempt. A retry that reused the old address could be
    // answered from a cache.
    EXPECT_NE(caches[0], caches[1]);
    EXPECT_EQ(manager().rows().size(), 2u);
    EXPECT_EQ(manager().rows()[0].link, "https://example.invalid/a1");
    ASSERT_TRUE(manager().getMoviesConfig());
    EXPECT_EQ(manager().getMoviesConfig()->size(), 1u);
    EXPECT_EQ(site.count("/"), 1u) << "the site was watched once: it answered";
}

TEST_F(Resources, APackageThatFailsTwiceIsAskedForThreeTimesAndTheTilesFollowTheThird) {
    // The shared bar, not one made for the test: the rebuild is expected on this instance once the
    // package has arrived.
    const std::shared_ptr<ui::CrossPromo>& bar = ui::CrossPromo::getInstance();
    stage->addChild(bar);
    bar->setAsGame(false);
    site.failNext(PACKAGE, 2, 503);
    start();
    ASSERT_TRUE(framesUntil([&] { return site.count(PACKAGE) == 1 && rt::http().pending() == 0; }));
    // Eleven seconds cover one delay of 10000 ms but not two, so each of these waits adds exactly
    // one request: 2, then 3.
    seconds(11);
    EXPECT_EQ(site.count(PACKAGE), 2u);
    EXPECT_FALSE(manager().isResReady());
    EXPECT_EQ(bar->cpItemsLayer()->numChildren(), 0);
    seconds(11);
    ASSERT_TRUE(framesUntil([&] { return manager().isResReady(); }));
    EXPECT_EQ(site.count(PACKAGE), 3u);
    EXPECT_EQ(site.count(INFO), 1u) << "the reply is not asked for again";
    // The reply has two rows, so four tiles mean that the rows were repeated to fill the column.
    EXPECT_EQ(bar->cpItemsLayer()->numChildren(), 4) << "the bar rebuilt its tiles";
    EXPECT_FALSE(NetworkMonitor::getInstance()->visible());
}

TEST_F(Resources, AReplyThatIsNotJsonEndsTheLaunchsPromotion) {
    site.route(INFO, {.body = "<html>maintenance</html>", .contentType = "text/html"});
    start();
    ASSERT_TRUE(framesUntil([&] { return trace.contains("parse error"); }));
    // Twenty-five seconds would cover two retries, so a count of 1 shows that none was planned. A
    // broken reply is final, unlike a failed request.
    seconds(25);
    EXPECT_EQ(site.count(INFO), 1u) << "no retry";
    EXPECT_EQ(site.count(PACKAGE), 0u);
    EXPECT_EQ(manager().loadStep(), 2);
    EXPECT_FALSE(manager().isResReady());
    EXPECT_FALSE(manager().getMoviesConfig());
    EXPECT_FALSE(manager().getMovieSetting());
    // Callers can still ask for a set after the failure; they get an empty one.
    EXPECT_TRUE(manager().getCrossPromoConfig(4).empty());
}

TEST_F(Resources, ASiteDownAtStartIsFoundAfterANetworkChangeAndAskedOnce) {
    // Replaces the fixture's own source of network changes to keep a pointer to it. It is in place
    // before start(), so the watch begins on this one.
    auto changes = std::make_unique<rt::FakeNetworkChanges>();
    rt::FakeNetworkChanges* network = changes.get();
    rt::setNetworkChanges(std::move(changes));
    // The watch asks for the root page first, and the info request waits for its answer. With the
    // root down, the hint appears and no info request is sent.
    site.setRootAvailable(false);
    start();
    const std::shared_ptr<NetworkMonitor>& monitor = NetworkMonitor::getInstance();
    ASSERT_TRUE(framesUntil([&] { return monitor->getChildByName("hintView")->visible(); }));
    EXPECT_EQ(site.count(INFO), 0u);
    EXPECT_FALSE(monitor->visible()) << "the hint stays inside the hidden overlay";

    site.setRootAvailable(true);
    // The change makes the monitor try the site again, the second request for "/". After that
    // success it stops watching, so the next change adds no request of either kind.
    network->change();
    ASSERT_TRUE(framesUntil([&] { return manager().isResReady(); }));
    EXPECT_TRUE(monitor->avaliable());
    EXPECT_FALSE(monitor->watching());
    network->change();
    seconds(3);
    EXPECT_EQ(site.count(INFO), 1u) << "NetworkOK comes once";
    EXPECT_EQ(site.count("/"), 2u);
}

// The rows of the reply by hand, on the recording HTTP client.
class Rows : public PromoTest {
protected:
    // Each test begins with the manager started and its watch request still to be answered.
    Rows() { startByHand(); }
    static std::vector<std::string> ids(const std::vector<controller::PromoRow>& set) {
        std::vector<std::string> out;
        for (const auto& row : set) out.push_back(row.id);
        return out;
    }
};

// Each set starts where the last one ended: with five rows and sets of four the starts are 0, 4
// and 8 mod 5 = 3. A set that reaches the last row goes on with the first.
TEST_F(Rows, SetsRotateThroughTheRowsAndRepeatRowsWhenThereAreFewer) {
    answer(rowsReply(5), packageOf({"v0", "v1", "v2", "v3", "v4"}));
    ExternalResManager& m = ExternalResManager::getInstance();
    ASSERT_TRUE(m.isResReady());
    EXPECT_EQ(ids(m.getCrossPromoConfig(4)), (std::vector<std::string>{"r0", "r1", "r2", "r3"}));
    EXPECT_EQ(ids(m.getCrossPromoConfig(4)), (std::vector<std::string>{"r4", "r0", "r1", "r2"}));
    EXPECT_EQ(ids(m.getCrossPromoConfig(4)), (std::vector<std::string>{"r3", "r4", "r0", "r1"}));
    EXPECT_EQ(m.rows()[1].picture, m.getCrossPromoConfig(5)[1].picture);
}

// A row with a missing link or picture stays in the list with that field empty, so the rows keep
// their places. Thumbs that are an object count as no rows, and the package still makes the
// manager ready.
TEST_F(Rows, RowsWithoutALinkOrAPictureAndThumbsThatAreNoArray) {
    answer(R"({"thumbs":[{"id":"a","view":"va"},{"id":"lost","view":"vb"},{"id":"c","view":"gone"}],)"
           R"("info":{"a":{"link":"https://x.invalid/a"},"c":{"link":"https://x.invalid/c"}},)"
           R"("resURL":"http://127.0.0.1:9/p.pkg"})",
           packageOf({"va", "vb"}));
    const auto& rows = ExternalResManager::getInstance().rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].link, "") << "an id without an entry in info has no link";
    EXPECT_TRUE(rows[1].picture);
    EXPECT_FALSE(rows[2].picture) << "a picture the package does not hold";
    EXPECT_TRUE(ExternalResManager::getInstance().isResReady());

    // A second reply needs a manager started afresh; the rows of the first are gone with the
    // reset.
    startByHand();
    answer(R"({"thumbs":{"id":"a"},"resURL":"http://127.0.0.1:9/p.pkg"})", packageOf({"va"}));
    EXPECT_TRUE(ExternalResManager::getInstance().isResReady());
    EXPECT_TRUE(ExternalResManager::getInstance().getCrossPromoConfig(4).empty());
}

TEST_F(Rows, APackageAddressThatIsNoWebAddressIsNotFetched) {
    // No package is handed to answer(), since no request for one may exist to be answered.
    answer(R"({"thumbs":[],"resURL":"file:///etc/passwd"})");
    EXPECT_TRUE(trace.contains("no package address"));
    EXPECT_EQ(http->pending(), 0u);
    // Five virtual minutes, many times the retry delay, so a refused address that was merely put
    // off would show as a third request.
    frames(300, 1000);
    EXPECT_EQ(http->sent().size(), 2u) << "the watch and the reply only";
}

TEST(StoreAppId, ThePackagingPrefixAloneIsDropped) {
    // Only "air." at the very start is cut. The third case has it in the middle and stays whole.
    EXPECT_EQ(ExternalResManager::storeAppId("air.com.hospital.game"), "com.hospital.game");
    EXPECT_EQ(ExternalResManager::storeAppId("com.hospital.game"), "com.hospital.game");
    EXPECT_EQ(ExternalResManager::storeAppId("com.air.game"), "com.air.game");
}

TEST_F(Rows, TheProgressViewShowsBytesAndPercentAndIgnoresUnknownTotals) {
    NetworkMonitor& monitor = *NetworkMonitor::getInstance();
    auto* view = monitor.getChildByName("loadingProgressView")->asContainer();
    auto text = [&](const char* name) { return dynamic_cast<rt::TextField&>(*view->getChildByName(name)).text(); };
    auto* bar = dynamic_cast<rt::MovieClip*>(view->getChildByName("progressBar").get());
    ASSERT_TRUE(bar);
    EXPECT_EQ(text("progressTxt"), "0%");
    // 0 / 0 is not a number, so neither the texts nor the bar may change.
    monitor.setProgress(0, 0);
    EXPECT_EQ(text("loadedTxt"), "");
    monitor.setProgress(300, 600);
    EXPECT_EQ(text("loadedTxt"), "300");
    EXPECT_EQ(text("totalTxt"), "/600");
    EXPECT_EQ(text("progressTxt"), "50%");
    EXPECT_EQ(bar->currentFrame(), 50);
    // Zero progress still needs a frame to stand on, and a clip's frames count from 1.
    monitor.setProgress(0, 600);
    EXPECT_EQ(text("progressTxt"), "0%");
    EXPECT_EQ(bar->currentFrame(), 1);
    // 10 / 0 is infinite. The view keeps what it showed before, which is the 0% of the previous
    // step.
    monitor.setProgress(10, 0);
    EXPECT_EQ(text("progressTxt"), "0%") << "an infinite ratio is ignored";
}

TEST_F(Rows, TheRetryButtonShowsTheWaitingSignForFiveSecondsOrUntilTheSiteAnswers) {
    auto changes = std::make_unique<rt::FakeNetworkChanges>();
    rt::FakeNetworkChanges* network = changes.get();
    rt::setNetworkChanges(std::move(changes));
    NetworkMonitor& monitor = *NetworkMonitor::getInstance();
    // The overlay has to be on show for the taps; otherwise the hint and its button would stay out
    // of reach inside it.
    monitor.show();
    auto shown = [&](const char* part) { return monitor.getChildByName(part)->visible(); };
    frames(1);
    // The watch's request fails to connect, which brings up the hint with the retry button.
    http->fail(http->last(), rt::HttpResponse::Error::Connect);
    frames(1);
    ASSERT_TRUE(shown("hintView"));
    auto* hint = monitor.getChildByName("hintView")->asContainer();
    const rt::Point retry = hint->getChildByName("retryBtn")->localToGlobal({0, 0});
    rt::InputInjector(*stage).tap(retry.x, retry.y);
    EXPECT_TRUE(shown("waitView"));
    EXPECT_FALSE(shown("hintView"));
    EXPECT_EQ(http->pending(), 0u) << "the button itself checks nothing";
    // Five frames of one second reach the end of the wait exactly; with no report by then, the
    // hint returns.
    frames(5, 1000);
    EXPECT_FALSE(shown("waitView"));
    EXPECT_TRUE(shown("hintView"));

    // The hint is back in the same place, so the point computed earlier still hits the button.
    // This time a network change starts a check, and its answer ends the wait early.
    rt::InputInjector(*stage).tap(retry.x, retry.y);
    network->change();
    frames(1);
    http->reply(http->last(), "");
    frames(1);
    EXPECT_FALSE(shown("waitView")) << "a report ends the wait";
    EXPECT_FALSE(shown("hintView"));
    EXPECT_TRUE(shown("loadingProgressView"));
    // Runs past the moment when the second wait would have ended, to show that its timer no longer
    // brings the hint back.
    frames(6, 1000);
    EXPECT_FALSE(shown("hintView"));
}

}  // namespace
}  // namespace hospital::test
