/*
 * This test sends real HTTP requests to the fake site on the local machine and checks its sample
 * replies, its byte ranges and its request log. The log is read after the requests it describes,
 * and its entries follow their order.
 */
#include "fake_site.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

// The fake server's own controls that the client tests do not show.
TEST(FakeSite, LogsTheQueryInOrderAndServesRangesOfFiles) {
    fakesite::FakeSite site;
    ASSERT_TRUE(site.start());
    fakesite::addSampleRoutes(site);
    site.file("/v/1zh.webm", "0123456789", "video/webm");
    httplib::Client c("127.0.0.1", site.port());

    // The id is given twice: the log must keep both in place, while param returns the first.
    auto cfg = c.Get("/getConfig.php?id=air.com.x&ver=1.0.0&_r=0.25&id=second");
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->status, 200);
    EXPECT_NE(cfg->body.find("\"limits\":2"), std::string::npos);
    auto info = c.Get("/appinfo/getinfo/?version=2&orien=landscape&app_id=com%2Ex&platform=kelo&_cache=0.5");
    ASSERT_TRUE(info);
    EXPECT_NE(info->body.find("\"resURL\":\"" + site.root() + "/res/promo.pkg\""), std::string::npos);

    auto part = c.Get("/v/1zh.webm", {{"Range", "bytes=2-4"}});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->status, 206);
    EXPECT_EQ(part->body, "234");
    EXPECT_EQ(part->get_header_value("Content-Range"), "bytes 2-4/10");
    // A range of -3 means the last three bytes and 7- means from offset 7 on; with ten bytes both
    // give "789".
    EXPECT_EQ(c.Get("/v/1zh.webm", {{"Range", "bytes=-3"}})->body, "789");
    EXPECT_EQ(c.Get("/v/1zh.webm", {{"Range", "bytes=7-"}})->body, "789");
    EXPECT_EQ(c.Get("/v/1zh.webm", {{"Range", "bytes=20-30"}})->status, 416);

    auto log = site.requests();
    // Two route requests and four range requests make six, the refused range included.
    ASSERT_EQ(log.size(), 6u);
    using Q = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(log[0].query, (Q{{"id", "air.com.x"}, {"ver", "1.0.0"}, {"_r", "0.25"}, {"id", "second"}}));
    EXPECT_EQ(log[0].param("id"), "air.com.x");
    EXPECT_EQ(log[1].param("app_id"), "com.x");
    EXPECT_EQ(log[2].range, "bytes=2-4");
    EXPECT_EQ(c.Get("/nothing-here")->status, 404);
}

}  // namespace
