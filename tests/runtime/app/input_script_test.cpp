#include <gtest/gtest.h>

#include "runtime/app/input_script.h"

namespace {

using T = rt::ScriptEvent::Type;

TEST(InputScript, ReadsEveryKindOfLine) {
    auto r = rt::parseInputScript(
        "# a comment\n"
        "10 down 100 200\n"
        "11 move 110.5 200 mouse   # trailing comment\n"
        "12 up 120 200 3\n"
        "\n"
        "13 key back\n"
        "14 deactivate\n"
        "15 activate\n"
        "16 resize 800 600\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.events.size(), 7u);
    EXPECT_EQ(r.events[0].type, T::Down);
    EXPECT_EQ(r.events[0].finger, -1);
    EXPECT_DOUBLE_EQ(r.events[1].x, 110.5);
    EXPECT_EQ(r.events[2].finger, 3);
    EXPECT_EQ(r.events[3].type, T::KeyBack);
    EXPECT_EQ(r.events[4].type, T::Deactivate);
    EXPECT_EQ(r.events[5].type, T::Activate);
    EXPECT_EQ(r.events[6].width, 800);
    EXPECT_EQ(r.events[6].line, 9);
}

TEST(InputScript, BadLineIsRefusedWithItsNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 down 1 2\nx down 1 2\n", "line 2:"},
        {"1 down 1\n", "line 1:"},
        {"5 down 1 2\n4 up 1 2\n", "line 2:"},
        {"1 jump 1 2\n", "line 1:"},
        {"1 down 1 2 -4\n", "line 1:"},
        {"1 key menu\n", "line 1:"},
        {"1\n", "line 1:"},
        {"0 down 1 2\n", "line 1:"},
        {"1 down nan 2\n", "line 1:"},
    };
    for (auto [text, where] : cases) {
        auto r = rt::parseInputScript(text);
        EXPECT_EQ(r.error.rfind(where, 0), 0u) << text << " -> " << r.error;
        EXPECT_TRUE(r.events.empty());
    }
}

}  // namespace
