/*
 * Compares the URL helpers and the JSON parser with fixed inputs and expected answers; no client
 * or server takes part. The URL tests cover which addresses are accepted, how the scheme is read
 * and how text is escaped, the JSON tests that values keep their types and that bad text gives a
 * reason.
 */
#include <gtest/gtest.h>

#include "runtime/net/json.h"
#include "runtime/net/url.h"

namespace {

TEST(Url, OnlyAbsoluteWebAddressesPass) {
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8080/x?a=1", true},
        {"HTTPS://example.invalid", true},
        {"https://user@example.invalid/p", true},
        {"ftp://example.invalid/f", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"http:/example.invalid", false},
        {"http://", false},
        {"http://:80/", false},
        {"http://a b/", false},
        {"http://a/\nb", false},
        {"-http://a/", false},
        {"", false},
    };
    for (auto [url, ok] : cases) EXPECT_EQ(rt::isWebUrl(url), ok) << url;
    // Refused for its length: 9 + 9000 = 9009 characters.
    EXPECT_FALSE(rt::isWebUrl("http://a/" + std::string(9000, 'x')));
    EXPECT_EQ(rt::urlScheme("HtTp://x"), "http");
    EXPECT_EQ(rt::urlScheme("1http://x"), "");
}

TEST(Url, PercentEncodingLeavesOnlyUnreservedCharacters) {
    EXPECT_EQ(rt::percentEncode("air.com.a-b_c~1"), "air.com.a-b_c~1");
    // Escaping works on bytes: é is two bytes in UTF-8, C3 and A9, and each gets its own escape.
    EXPECT_EQ(rt::percentEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
}

TEST(Json, KeepsEveryKeyWithItsOwnType) {
    auto j = rt::parseJsonObject(R"({"complete":"true","flag":true,"n":2,"zz_unknown":{"x":[1,"2"]}})");
    ASSERT_TRUE(j);
    EXPECT_TRUE((*j)["complete"].is_string());
    EXPECT_TRUE((*j)["flag"].is_boolean());
    // The string "true" and the boolean true must stay distinct, with no conversion between them.
    EXPECT_NE((*j)["complete"], (*j)["flag"]);
    EXPECT_EQ((*j)["zz_unknown"]["x"][1], "2");
    // Written back, nothing is lost.
    EXPECT_EQ(rt::parseJson(j->dump()), j);
}

TEST(Json, MalformedTextAndOtherKindsAreRefusedWithAReason) {
    // The fourth text is a complete object with one brace too many, so the parser has to use up
    // the whole input. The last is a byte that cannot occur in UTF-8.
    for (const char* text : {"<html><body>502</body></html>", "{\"a\":", "", "{\"a\":1}}", "\xff"}) {
        std::string error;
        EXPECT_FALSE(rt::parseJson(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_TRUE(rt::parseJson("[1,2]"));
    EXPECT_FALSE(rt::parseJsonObject("[1,2]", &error));
    EXPECT_EQ(error, "not a JSON object");
}

}  // namespace
