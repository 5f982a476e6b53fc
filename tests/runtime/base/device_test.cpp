#include <gtest/gtest.h>

#include "runtime/base/device.h"
#include "runtime/base/random.h"

namespace {

TEST(Device, LanguageIsNormalised) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh-CN"}, {"zh_TW", "zh-TW"}, {"en_GB.UTF-8@euro", "en-GB"},
        {"C", "en"},              {"", "en"},        {"ZH-cn", "zh-CN"},
        {"fr", "fr"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(rt::normaliseLanguage(in), out) << in;
}

TEST(Random, SeedMakesTheSequenceRepeatable) {
    rt::random::seed(7);
    double a = rt::random::next();
    int b = rt::random::between(1, 3);
    rt::random::seed(7);
    EXPECT_EQ(rt::random::next(), a);
    EXPECT_EQ(rt::random::between(1, 3), b);
    for (int i = 0; i < 1000; ++i) {
        int v = rt::random::between(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
    }
}

}  // namespace
