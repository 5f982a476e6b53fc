/*
 * Tests how the runtime learns about its surroundings: the language from environment variables,
 * the app's identity from a JSON descriptor, and random numbers from a seed. Most checks are
 * tables of input and expected output. The environment and the device record are shared by the
 * whole process, so the tests that save them put them back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/device.h"
#include "runtime/base/random.h"

namespace {

TEST(Device, LanguageIsNormalised) {
    // The encoding after the dot and the modifier after the @ are dropped, and the case is made
    // uniform: "ZH-cn" gives "zh-CN". "C" and an empty text name no language and fall back to
    // "en".
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh-CN"}, {"zh_TW", "zh-TW"}, {"en_GB.UTF-8@euro", "en-GB"},
        {"C", "en"},              {"", "en"},        {"ZH-cn", "zh-CN"},
        {"fr", "fr"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(rt::normaliseLanguage(in), out) << in;
}

TEST(Device, SystemLanguageReadsLanguageFirst) {
    struct Env {
        // A null pointer means the variable is unset, which is a different case from an empty
        // string.
        const char *language, *lcAll, *lang;
        const char* expected;
    };
    // LANGUAGE is a colon-separated list whose first non-empty entry wins, so ":zh_CN" gives
    // zh-CN. Without such an entry LC_ALL decides, then LANG, and "en" is left when none is set.
    const Env cases[] = {
        {"zh_TW:zh_CN:en", "en_US.UTF-8", "en_US.UTF-8", "zh-TW"},
        {":zh_CN", nullptr, "en_GB.UTF-8", "zh-CN"},
        {"", "zh_CN.UTF-8", "en_GB.UTF-8", "zh-CN"},  // empty: the locale
        {nullptr, nullptr, "en_GB.UTF-8", "en-GB"},
        {nullptr, nullptr, nullptr, "en"},
    };
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    // The values are copied into strings because later setenv() calls may invalidate the pointers
    // getenv() returned. nullopt remembers that a variable was unset, so that it can be unset
    // again.
    for (const char* n : names) saved.emplace_back(n, std::getenv(n) ? std::optional<std::string>(std::getenv(n)) : std::nullopt);
    auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    for (const Env& e : cases) {
        set("LANGUAGE", e.language);
        set("LC_ALL", e.lcAll);
        set("LC_MESSAGES", nullptr);
        set("LANG", e.lang);
        EXPECT_EQ(rt::systemLanguage(), e.expected) << (e.language ? e.language : "(unset)");
    }
    for (const auto& [n, v] : saved) set(n, v ? v->c_str() : nullptr);
}

TEST(Random, SeedMakesTheSequenceRepeatable) {
    rt::random::seed(7);
    double a = rt::random::next();
    int b = rt::random::between(1, 3);
    rt::random::seed(7);
    // Exact comparison of doubles is right here: the same seed must give the very same value, not
    // a close one.
    EXPECT_EQ(rt::random::next(), a);
    EXPECT_EQ(rt::random::between(1, 3), b);
    for (int i = 0; i < 1000; ++i) {
        int v = rt::random::between(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
    }
}

}  // namespace

namespace {

TEST(AppDescriptor, TheProjectsOwnDescriptorIsSound) {
    // device() gives access to the shared record that loading a descriptor fills in, so a copy is
    // kept and written back below.
    rt::DeviceInfo saved = rt::device();
    EXPECT_EQ(rt::loadAppDescriptor(HOSPITAL_ASSETS_DIR "/app.json"), "");
    EXPECT_EQ(rt::device().appId, "air.com.hospital.game");
    EXPECT_EQ(rt::device().appVersion, "1.0.0");
    EXPECT_EQ(rt::device().aspectRatio, "landscape");
    rt::device() = saved;
}

TEST(AppDescriptor, ABrokenDescriptorIsRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id":"air.a.b","versionNumber":"2.10.3","aspectRatio":"portrait","extra":1})", ""},
        {R"({"id":"com.b","versionNumber":"7"})", ""},
        {R"({"id":"com.b","versionNumber":"1.0","aspectRatio":""})", ""},
        {R"({"versionNumber":"1.0.0"})", "no \"id\""},
        {R"({"id":"a.b"})", "no \"versionNumber\""},
        {R"({"id":7,"versionNumber":"1.0.0"})", "\"id\" is not a text"},
        {R"({"id":"a b","versionNumber":"1.0.0"})", "\"id\" is not a dotted identifier"},
        {R"({"id":"a..b","versionNumber":"1.0.0"})", "\"id\" is not a dotted identifier"},
        {R"({"id":"a.b&x=1","versionNumber":"1.0.0"})", "\"id\" is not a dotted identifier"},
        {R"({"id":"a.b","versionNumber":"1.0.0.0"})", "\"versionNumber\" is not"},
        {R"({"id":"a.b","versionNumber":"1.x"})", "\"versionNumber\" is not"},
        {R"({"id":"a.b","versionNumber":"1000"})", "\"versionNumber\" is not"},
        {R"({"id":"a.b","versionNumber":"1.0.0","aspectRatio":"sideways"})", "\"aspectRatio\" is none of"},
        {R"({"id":"a.b","versionNumber":1})", "\"versionNumber\" is not a text"},
        {R"(["id"])", "not a JSON object"},
        {R"({"id":"a.b",)", "not valid JSON"},
    };
    for (auto [text, error] : cases) {
        std::string got = rt::parseAppDescriptor(text).error;
        // rfind() from position 0 tests for a prefix, so messages may go on with more detail. An
        // empty prefix matches any message, which is why the next line also requires the error to
        // be empty exactly when none is expected.
        EXPECT_EQ(got.rfind(error, 0), 0u) << text << " gave " << got;
        EXPECT_EQ(got.empty(), *error == '\0') << text;
    }
    EXPECT_EQ(rt::loadAppDescriptor("/nonexistent/app.json"), "cannot be read");
    // This path exists but is a folder, so opening alone cannot count as success.
    EXPECT_EQ(rt::loadAppDescriptor(HOSPITAL_ASSETS_DIR), "cannot be read");
}

}  // namespace
