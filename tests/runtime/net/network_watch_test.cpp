/*
 * Checks when a network watch asks its site for a sign of life and what it then reports. The first
 * group runs on a recording client and a hand-operated source of network changes, so each test
 * decides when a reply or a change happens; the last test uses libcurl against the fake server.
 * Client and change source are installed globally, which has to happen before start(). A frame
 * pumps the watches first and the client after them.
 */
#include "runtime/net/network_watch.h"

#include <gtest/gtest.h>

#include <vector>

#include "net_fixture.h"
#include "runtime/net/fake_http.h"

namespace {

// The watch's own rules, on the recording client.
class NetworkWatchRules : public ::testing::Test {
protected:
    // Ownership moves to the runtime, so the raw pointers are taken before the move and are good
    // only while these objects stay installed.
    void SetUp() override {
        auto f = std::make_unique<rt::FakeHttpClient>();
        http = f.get();
        rt::setHttp(std::move(f));
        auto c = std::make_unique<rt::FakeNetworkChanges>();
        changes = c.get();
        rt::setNetworkChanges(std::move(c));
    }
    void TearDown() override {
        rt::setHttp(nullptr);
        rt::setNetworkChanges(nullptr);
    }
    void frame() {
        rt::pumpNetworkWatches();
        http->pump();
    }

    rt::FakeHttpClient* http = nullptr;
    rt::FakeNetworkChanges* changes = nullptr;
    std::vector<bool> reports;
};

TEST_F(NetworkWatchRules, ChecksAtStartAndAgainOnEveryNetworkChangeUntilStopped) {
    rt::NetworkWatch watch;
    watch.start("http://127.0.0.1:9/", [&](bool ok) { reports.push_back(ok); });
    ASSERT_EQ(http->sent().size(), 1u);
    EXPECT_TRUE(http->sent()[0].head);
    http->fail(http->last(), rt::HttpResponse::Error::Connect);
    frame();
    frame();  // no change, no check
    EXPECT_EQ(http->sent().size(), 1u);
    changes->change();
    frame();
    ASSERT_EQ(http->sent().size(), 2u);
    // An empty reply with status 204 counts as reachable; no body is needed.
    http->reply(http->last(), "", 204);
    frame();
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
    watch.stop();
    changes->change();
    frame();
    EXPECT_EQ(http->sent().size(), 2u);
}

// A 405 to the HEAD request is not reported as a failure. It leads to a second request with GET,
// and only the answer to that one is reported.
TEST_F(NetworkWatchRules, AServerWithoutHeadIsAskedWithGet) {
    rt::NetworkWatch watch;
    watch.start("http://127.0.0.1:9/", [&](bool ok) { reports.push_back(ok); });
    http->reply(http->last(), "", 405);
    frame();
    ASSERT_EQ(http->sent().size(), 2u);
    EXPECT_FALSE(http->sent()[1].head);
    http->reply(http->last(), "<html></html>");
    frame();
    EXPECT_EQ(reports, (std::vector<bool>{true}));
}

TEST_F(NetworkWatchRules, AChangeDuringACheckMakesItsAnswerStale) {
    rt::NetworkWatch watch;
    watch.start("http://127.0.0.1:9/", [&](bool ok) { reports.push_back(ok); });
    changes->change();
    frame();
    EXPECT_EQ(http->sent().size(), 1u);  // one check at a time
    // This failure belongs to the check the change has overtaken, so it is not reported. Its end
    // makes room for a second check, whose success is the only report.
    http->fail(http->last(), rt::HttpResponse::Error::Connect);
    frame();
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(http->sent().size(), 2u);
    http->reply(http->last(), "");
    frame();
    EXPECT_EQ(reports, (std::vector<bool>{true}));
}

TEST_F(NetworkWatchRules, TheReportMayDestroyTheWatch) {
    auto watch = std::make_unique<rt::NetworkWatch>();
    watch->start("http://127.0.0.1:9/", [&](bool ok) {
        reports.push_back(ok);
        // Destroys the watch while it is still calling this function, so the watch must not touch
        // its own members after reporting. The change below shows that a destroyed watch is no
        // longer pumped.
        watch.reset();
    });
    http->reply(http->last(), "");
    frame();
    changes->change();
    frame();
    EXPECT_EQ(reports, (std::vector<bool>{true}));
    EXPECT_EQ(http->sent().size(), 1u);
}

// Against the fake server: down at start, then up and a network change.
class NetworkWatchSite : public nettest::SiteFixture {};

TEST_F(NetworkWatchSite, FindsTheSiteOnceItIsUpAfterANetworkChange) {
    // The watch uses the installed client, not the one in the fixture, so this test pumps its own
    // in frameUntil instead of calling pumpUntil.
    auto owned = std::make_unique<rt::CurlHttpClient>();
    rt::CurlHttpClient* curl = owned.get();
    rt::setHttp(std::move(owned));
    auto c = std::make_unique<rt::FakeNetworkChanges>();
    rt::FakeNetworkChanges* changes = c.get();
    rt::setNetworkChanges(std::move(c));

    site.setRootAvailable(false);
    std::vector<bool> reports;
    rt::NetworkWatch watch;
    watch.start(site.root(), [&](bool ok) {
        reports.push_back(ok);
        if (ok) watch.stop();
    });
    auto frameUntil = [&](std::size_t n, int frames = 2000) {
        // The cap on rounds makes a missing report end in a failed comparison, not an endless
        // loop.
        for (int i = 0; i < frames && reports.size() < n; ++i) {
            curl->waitForActivity(5);
            rt::pumpNetworkWatches();
            curl->pump();
        }
    };
    frameUntil(1);
    // The site has to be up before the change is signalled, since the change is what sets off the
    // next check.
    site.setRootAvailable(true);
    changes->change();
    frameUntil(2);
    changes->change();
    frameUntil(3, 40);  // stopped: no further check
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
    auto log = site.requests();
    // Two checks, two requests: unlike a 405, the 503 of the first check is reported at once with
    // no GET after it.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].method, "HEAD");
    EXPECT_EQ(log[0].path, "/");
    rt::setHttp(nullptr);
    rt::setNetworkChanges(nullptr);
}

}  // namespace
