// The advert configuration request: its address, its outcomes and its time
// limit on the frame clock.
#include "adverts_fixture.h"
#include "game/GDTConfig.h"
#include "game/core/Ticker.h"
#include "runtime/net/fake_http.h"

namespace hospital::test {
namespace {

// Runs the configuration request against a fake HTTP client. request() starts it, a reply or
// failure followed by pump() delivers an outcome, and frames() moves the frame clock that the time
// limit is measured on. Each answer raises `answers` and replaces `answer`, so a test can tell a
// missing answer from a repeated one. The client, the site root and the device's identity must be
// set before request() is called.
class Config : public AdvertsTest {
protected:
    Config() {
        auto client = std::make_unique<rt::FakeHttpClient>();
        // The raw pointer is kept for the tests; the runtime owns the client until the destructor
        // replaces it.
        http = client.get();
        rt::setHttp(std::move(client));
        rt::setSiteRoot("http://127.0.0.1:9");
        rt::device().appId = "air.com.hospital.game";
        rt::device().appVersion = "1.2.3";
        // The ticker is a singleton that outlives each test, so it is tied to this test's stage
        // and unpaused in case an earlier test ended while it was paused.
        core::Ticker::getInstance().init(*stage, 24);
        core::Ticker::getInstance().setPaused(false);
    }
    ~Config() override {
        // Cancelled first, since the pending callback captures this fixture and the client is
        // about to go.
        GDTConfig::getInstance().cancel();
        rt::setHttp(nullptr);
        rt::setSiteRoot("");
    }
    void request(bool test = false) {
        // Reset before init, because init answers a request that is still open with null. That
        // answer therefore counts towards the new total.
        answers = 0;
        answer = nullptr;
        GDTConfig::getInstance().init(rt::Callback<void(const rt::Value&)>([this](const rt::Value& v) {
                                          ++answers;
                                          answer = v;
                                      }),
                                      test);
    }
    const rt::Json* configuration() const { return GDTConfig::configuration(answer); }

    rt::FakeHttpClient* http = nullptr;
    int answers = 0;
    rt::Value answer;
};

TEST_F(Config, TheAddressCarriesTheIdentifierTheVersionAndAFreshRandomNumber) {
    request();
    request(true);  // ends the first with no configuration
    ASSERT_EQ(http->sent().size(), 2u);
    EXPECT_EQ(answers, 1) << "the first ended";
    EXPECT_TRUE(answer.isNull());
    for (int i = 0; i < 2; ++i) {
        const std::string& url = http->sent()[i].url;
        const std::string head = "http://127.0.0.1:9/getConfig.php?id=air.com.hospital.game&ver=1.2.3&_r=";
        ASSERT_EQ(url.rfind(head, 0), 0u) << url;
        const std::string rest = url.substr(head.size());
        // stod stops at the first character that is no part of a number, so a trailing
        // "&test=true" does no harm.
        const double r = std::stod(rest);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 1);
        EXPECT_EQ(rest.find("&test=true") != std::string::npos, i == 1) << url;
    }
    EXPECT_FALSE(http->isOpen(http->sent()[0].id));
}

// The answer comes inside request() itself: no pump and no frame is needed.
TEST_F(Config, WithoutASiteNothingIsAskedAndTheAnswerIsNone) {
    rt::setSiteRoot("");
    request();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(answer.isNull());
    EXPECT_TRUE(http->sent().empty());
}

// A successful status is not enough: the body must be a JSON object. An empty object still counts
// as a configuration, while an array, cut-off JSON and an empty body do not.
TEST_F(Config, EveryOutcomeGivesExactlyOneAnswer) {
    const struct {
        const char* body;
        int status;
        bool failed;
        bool configured;
    } cases[] = {
        {R"({"appId":"TEST_APP","limits":2,"bannerPosition":2})", 200, false, true},
        {R"({})", 200, false, true},
        {"<html><body>502 Bad Gateway</body></html>", 200, false, false},
        {R"({"appId":)", 200, false, false},
        {"[1, 2]", 200, false, false},
        {"", 200, false, false},
        {"", 404, true, false},
        {"", 0, true, false},
    };
    for (const auto& c : cases) {
        request();
        if (c.failed)
            http->fail(http->last(), c.status ? rt::HttpResponse::Error::Status : rt::HttpResponse::Error::Connect,
                       c.status);
        else
            http->reply(http->last(), c.body, c.status);
        http->pump();
        // 300 frames of 41 ms make 12300 ms, past the 10000 ms limit, so a time limit left running
        // after the outcome would show up as a second answer.
        frames(300);
        EXPECT_EQ(answers, 1) << c.body;
        EXPECT_EQ(configuration() != nullptr, c.configured) << c.body;
        if (c.configured) {
            EXPECT_EQ(*configuration(), *rt::parseJsonObject(c.body)) << "every key, its own type";
        }
    }
    EXPECT_TRUE(trace.contains(R"([GDTConfig] result {"appId":"TEST_APP","limits":2,"bannerPosition":2})"));
}

TEST_F(Config, AReplyCountsUntil10000msOfFrameClockTime) {
    request();
    frames(1, 9999);
    EXPECT_EQ(answers, 0);
    http->reply(http->last(), R"({"limits":1})");
    http->pump();
    EXPECT_EQ(answers, 1);
    ASSERT_NE(configuration(), nullptr);

    request();
    // The identifier is kept so that the dropped request can still be asked about later.
    const rt::HttpClient::Id late = http->last();
    frames(1, 9999);
    // 9999 + 1 = 10000: the limit itself is already too late.
    frames(1, 1);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(answer.isNull()) << "abandoned at 10000 ms";
    EXPECT_FALSE(http->isOpen(late)) << "the request is dropped";
    frames(300);
    EXPECT_EQ(answers, 1);
}

TEST_F(Config, TimeWhileTheFrameClockIsPausedDoesNotCount) {
    request();
    core::Ticker::getInstance().setPaused(true);
    // 50000 ms pass while paused. If they counted, the request would have been given up before the
    // check below; as it is, at most the 9000 ms that follow are counted.
    frames(10, 5000);
    core::Ticker::getInstance().setPaused(false);
    frames(1, 9000);
    EXPECT_EQ(answers, 0);
    EXPECT_LT(GDTConfig::getInstance().times(), GDTConfig::TIME_LIMIT_MS);
    // 30 frames of 41 ms add 1230 ms, and 9000 + 1230 = 10230 passes the limit.
    frames(30);
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace hospital::test
