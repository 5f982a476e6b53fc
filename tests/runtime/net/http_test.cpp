/*
 * Drives the HTTP client against a fake server on loopback and checks how requests end, what they
 * carry and what their callbacks may do. A test queues a request with get() and then pumps the
 * client until onDone has written into a local captured by reference. Two kinds of time are in
 * play: sockets and server delays run in real time, while timeouts and retry timers follow the
 * virtual clock, which stands still unless a test advances it. After the first outcome most tests
 * keep pumping for a while, so that a second one would show up.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "net_fixture.h"

namespace {

using Error = rt::HttpResponse::Error;

class Http : public nettest::SiteFixture {
protected:
    // Sends one request and collects its outcomes until the first, then a while longer.
    std::vector<rt::HttpResponse> fetch(rt::HttpRequest req) {
        // A list rather than a single response, so that a request reporting twice can be told from
        // one reporting once.
        std::vector<rt::HttpResponse> outcomes;
        req.onDone = [&](const rt::HttpResponse& r) { outcomes.push_back(r); };
        client.get(std::move(req));
        // ASSERT cannot be used in a function that returns a value. When the wait gives up after
        // ten seconds the list comes back empty, which the size checks in the tests catch before
        // they read outcomes[0].
        EXPECT_TRUE(pumpUntil([&] { return !outcomes.empty(); }));
        settle();
        return outcomes;
    }
    std::vector<rt::HttpResponse> fetch(const std::string& url, std::uint64_t maxBytes = 1 << 20) {
        rt::HttpRequest req;
        req.url = url;
        req.maxBytes = maxBytes;
        return fetch(std::move(req));
    }
};

TEST_F(Http, EveryRequestEndsWithExactlyOneOutcome) {
    const std::string big(5000, 'x');
    site.route("/ok", {.body = R"({"a":1})"});
    site.route("/missing", {.status = 404, .body = "<html>no</html>", .contentType = "text/html"});
    site.route("/moved", {.status = 301, .location = site.root() + "/ok"});
    site.route("/to-file", {.location = "file:///etc/passwd"});
    site.route("/to-ftp", {.location = "ftp://127.0.0.1/x"});
    site.route("/loop", {.location = site.root() + "/loop"});
    site.route("/broken", {.body = big, .drop = true});
    site.route("/big", {.body = big});
    site.route("/big-chunked", {.body = big, .noContentLength = true});
    site.route("/flaky", {.body = "fine"});
    // Only one failure is queued, so the two /flaky rows below depend on their order: the first
    // sees 503, the second 200.
    site.failNext("/flaky", 1, 503);

    // Starting and then stopping a server yields a port number that was free to bind and now
    // refuses connections.
    fakesite::FakeSite down;  // a port nobody listens on any more
    ASSERT_TRUE(down.start());
    const std::string closed = down.root() + "/x";
    down.stop();

    struct Case {
        // Status 0 goes with the rows where no HTTP response was received at all. A refused
        // redirect keeps the 302 of the response that carried it.
        std::string url;
        Error error;
        int status;
        std::uint64_t cap = 1 << 20;
    };
    const std::string r = site.root();
    // The body of /big is 5000 bytes, so a cap of 4096 fails and a cap of 5000 passes. The chunked
    // route announces no length, so there the limit can only be noticed by counting bytes as they
    // arrive.
    const Case cases[] = {
        {r + "/ok", Error::None, 200},
        {r + "/moved", Error::None, 200},  // a redirect on the same scheme is followed
        {r + "/missing", Error::Status, 404},
        {r + "/flaky", Error::Status, 503},
        {r + "/flaky", Error::None, 200},  // the failure was only the next one
        {r + "/to-file", Error::Refused, 302},
        {r + "/to-ftp", Error::Refused, 302},
        {r + "/loop", Error::Refused, 302},
        {r + "/broken", Error::Transfer, 200},
        {r + "/big", Error::TooLarge, 200, 4096},
        {r + "/big-chunked", Error::TooLarge, 200, 4096},
        {r + "/big", Error::None, 200, 5000},  // the cap itself still fits
        {closed, Error::Connect, 0},
        {"file:///etc/passwd", Error::BadAddress, 0},
        {"ftp://127.0.0.1/x", Error::BadAddress, 0},
        {"", Error::BadAddress, 0},
    };
    for (const Case& c : cases) {
        auto outcomes = fetch(c.url, c.cap);
        ASSERT_EQ(outcomes.size(), 1u) << c.url;
        EXPECT_EQ(outcomes[0].error, c.error) << c.url << ": " << outcomes[0].message;
        // For a transfer that breaks off only the error is compared; the 200 in that row is not
        // checked.
        if (c.error != Error::Transfer) {
            EXPECT_EQ(outcomes[0].status, c.status) << c.url;
        }
        // Holds even where the server did send content, as with the HTML of /missing or the first
        // bytes of /big.
        if (!outcomes[0].ok()) {
            EXPECT_TRUE(outcomes[0].body.empty()) << c.url;
        }
    }
    EXPECT_EQ(fetch(r + "/ok")[0].body, R"({"a":1})");
    EXPECT_EQ(fetch(r + "/big", 5000)[0].body, big);
    // The redirect to a file address must not have been turned into a request for that path on the
    // site either.
    EXPECT_EQ(site.count("/etc/passwd"), 0u);
    EXPECT_EQ(client.pending(), 0u);
}

// libcurl reads http_proxy from the environment. The variable points at a dead port, so a request
// sent through it could not come back with the body "direct". It is removed right after the fetch
// because the environment is shared by the whole test process.
TEST_F(Http, LoopbackNeverGoesThroughAProxy) {
    site.route("/ok", {.body = "direct"});
    ::setenv("http_proxy", "http://127.0.0.1:1", 1);  // nobody listens there
    auto outcomes = fetch(site.root() + "/ok");
    ::unsetenv("http_proxy");
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].body, "direct");
}

TEST_F(Http, ARequestWithoutReplyTimesOutOnTheApplicationClockAndTheLateReplyIsDropped) {
    // These 400 ms are real time and have to outlast the pumps below, or the reply would come in
    // before the virtual timeout does.
    site.route("/slow", {.body = "late", .delayMs = 400});
    std::vector<rt::HttpResponse> outcomes;
    rt::HttpRequest req;
    req.url = site.root() + "/slow";
    req.timeoutMs = 10000;
    req.onDone = [&](const rt::HttpResponse& r) { outcomes.push_back(r); };
    client.get(std::move(req));
    // Waits until the server has the request, so that the timeout hits one already under way.
    // pumpUntil leaves the clock alone, so the steps of 9999 and 1 add up to exactly the 10000 ms
    // limit.
    ASSERT_TRUE(pumpUntil([&] { return site.count("/slow") == 1; }));
    clock.advance(9999);
    client.pump();
    EXPECT_TRUE(outcomes.empty());  // the application clock has not reached the limit
    clock.advance(1);
    client.pump();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].error, Error::TimedOut);
    settleFor(700);  // past the real delay: the reply, had it been kept, would be here by now
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(Http, ProgressCountsTheBytesWithTheTotalOnlyWhenAnnounced) {
    const std::string body(300000, 'p');
    site.route("/pkg", {.body = body, .contentType = "application/octet-stream"});
    site.route("/pkg-chunked", {.body = body, .noContentLength = true});
    for (const char* path : {"/pkg", "/pkg-chunked"}) {
        std::vector<std::pair<std::uint64_t, std::optional<std::uint64_t>>> steps;
        rt::HttpRequest req;
        req.url = site.root() + path;
        req.onProgress = [&](std::uint64_t loaded, std::optional<std::uint64_t> total) {
            steps.emplace_back(loaded, total);
        };
        auto outcomes = fetch(std::move(req));
        ASSERT_EQ(outcomes.size(), 1u);
        ASSERT_TRUE(outcomes[0].ok());
        ASSERT_FALSE(steps.empty()) << path;
        // Strictly greater: a progress call that brings no new bytes fails here. With a single
        // step the loop has nothing to compare.
        for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i].first, steps[i - 1].first) << path;
        EXPECT_EQ(steps.back().first, body.size()) << path;
        const auto announced = std::string(path) == "/pkg" ? std::optional<std::uint64_t>(body.size()) : std::nullopt;
        EXPECT_EQ(steps.back().second, announced) << path;
    }
}

TEST_F(Http, HeadOfTheSiteRootAnswersByStatusAlone) {
    rt::HttpRequest req;
    req.url = site.root() + "/";
    req.head = true;
    // Passing req as an lvalue copies it, so fetch sets onDone on the copy and the same request
    // can be sent again below.
    auto up = fetch(req);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_TRUE(up[0].ok());
    EXPECT_TRUE(up[0].body.empty());
    site.setRootAvailable(false);
    auto down = fetch(req);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].error, Error::Status);
    EXPECT_EQ(down[0].status, 503);
    auto log = site.requests();
    // One log entry per fetch, so the failed HEAD was neither repeated nor followed by a GET.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].method, "HEAD");
}

TEST_F(Http, CallbacksMayCancelAndStartRequests) {
    site.route("/a", {.body = "a"});
    site.route("/b", {.body = "b", .delayMs = 200});
    std::vector<std::string> got;
    // Captured by reference and filled in only after the first request is queued. That works
    // because nothing pumps the client between the two get() calls.
    rt::HttpClient::Id slow = 0;
    rt::HttpRequest first;
    first.url = site.root() + "/a";
    first.onDone = [&](const rt::HttpResponse& r) {
        got.push_back(r.body);
        client.cancel(slow);  // gone: no outcome follows
        rt::HttpRequest next;
        next.url = site.root() + "/a";
        next.onDone = [&](const rt::HttpResponse& r2) { got.push_back("again " + r2.body); };
        client.get(std::move(next));
    };
    rt::HttpRequest second;
    second.url = site.root() + "/b";
    second.onDone = [&](const rt::HttpResponse& r) { got.push_back(r.body); };
    client.get(std::move(first));
    slow = client.get(std::move(second));
    // Two strings from three requests: "a" from the first and "again a" from the one its callback
    // starts. The cancelled one adds none.
    ASSERT_TRUE(pumpUntil([&] { return got.size() == 2; }));
    settle(60);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "again a"}));
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(Http, AFailedStepIsTriedAgainOnATimerOfTheApplicationClock) {
    site.route("/appinfo/getinfo/", {.body = "{}"});
    site.failNext("/appinfo/getinfo/", 2);
    std::vector<std::uint32_t> attempts;
    bool done = false;
    rt::Timer retry;
    std::function<void()> attempt = [&] {
        // The list holds the start time of each attempt, and its new size serves as the attempt
        // number in the address, so the third request carries _cache=3.
        attempts.push_back(clock.now());
        rt::HttpRequest req;
        req.url = site.root() + "/appinfo/getinfo/?_cache=" + std::to_string(attempts.size());
        req.onDone = [&](const rt::HttpResponse& r) {
            if (r.ok())
                done = true;
            else
                retry.once(10000, attempt);
        };
        client.get(std::move(req));
    };
    attempt();
    // Frames of 1/24 s on the virtual clock; the replies come in real time.
    ASSERT_TRUE(pumpUntil([&] {
        // Each check of the condition moves the clock by 250 ms, so a wait of 10000 ms takes 40
        // rounds. The clock moves first, then the timers are run against the new time.
        clock.advance(250);
        rt::timers().advance();
        return done;
    }));
    ASSERT_EQ(attempts.size(), 3u);
    // At least, not exactly: the timer is set when the reply arrives, some rounds after the
    // attempt began, and the clock moves in steps of 250.
    EXPECT_GE(attempts[1] - attempts[0], 10000u);
    EXPECT_GE(attempts[2] - attempts[1], 10000u);
    auto log = site.requests();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2].param("_cache"), "3");
}

}  // namespace
