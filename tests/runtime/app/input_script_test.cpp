/*
 * Tests the reader of input scripts, in which a line gives a frame number, an event and its
 * arguments. parseInputScript() turns text into events or an error that begins with the line
 * number, and readInputScript() does the same for a file, putting the path in front. A script is
 * taken whole or not at all: on an error the list of events is empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
        "16 resize 800 600\n"
        "17 memory\n"
        "18 visit door-2_a\n");
    ASSERT_EQ(r.error, "");
    // Eleven lines give nine events, as the comment line and the blank one yield none.
    ASSERT_EQ(r.events.size(), 9u);
    EXPECT_EQ(r.events[0].type, T::Down);
    // A line that names no finger gets -1, while "up 120 200 3" below carries finger 3.
    EXPECT_EQ(r.events[0].finger, -1);
    EXPECT_DOUBLE_EQ(r.events[1].x, 110.5);
    EXPECT_EQ(r.events[2].finger, 3);
    EXPECT_EQ(r.events[3].type, T::KeyBack);
    EXPECT_EQ(r.events[4].type, T::Deactivate);
    EXPECT_EQ(r.events[5].type, T::Activate);
    EXPECT_EQ(r.events[6].width, 800);
    EXPECT_EQ(r.events[6].line, 9);
    EXPECT_EQ(r.events[7].type, T::Memory);
    EXPECT_EQ(r.events[8].type, T::Visit);
    EXPECT_EQ(r.events[8].place, "door-2_a");
}

TEST(InputScript, BadLineIsRefusedWithItsNumber) {
    // Frames start at 1 and may not go backwards, coordinates must be real numbers, a finger may
    // not be negative, and a place is a single plain word, for which 41 characters are too many.
    const std::pair<std::string, const char*> cases[] = {
        {"1 down 1 2\nx down 1 2\n", "line 2:"},
        {"1 down 1\n", "line 1:"},
        {"5 down 1 2\n4 up 1 2\n", "line 2:"},
        {"1 jump 1 2\n", "line 1:"},
        {"1 down 1 2 -4\n", "line 1:"},
        {"1 key menu\n", "line 1:"},
        {"1\n", "line 1:"},
        {"0 down 1 2\n", "line 1:"},
        {"1 down nan 2\n", "line 1:"},
        {"1 visit\n", "line 1:"},
        {"1 visit a b\n", "line 1:"},
        {"1 visit ../room\n", "line 1:"},
        {"1 visit " + std::string(41, 'x') + "\n", "line 1:"},
    };
    for (auto [text, where] : cases) {
        auto r = rt::parseInputScript(text);
        // rfind() from position 0 can match only at the start, so this asks whether the error
        // begins with the line number.
        EXPECT_EQ(r.error.rfind(where, 0), 0u) << text << " -> " << r.error;
        EXPECT_TRUE(r.events.empty());
    }
}

TEST(InputScript, AByteOrderMarkIsSkipped) {
    // The literal is split after \xBF because a hex escape takes in all hex digits that follow,
    // and would swallow the 3.
    auto r = rt::parseInputScript("\xEF\xBB\xBF" "3 down 1 2\n4 up 1 2");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[0].frame, 3);
    EXPECT_EQ(r.events[1].line, 2);  // a last line without a newline counts
}

TEST(InputScript, TheBadLineIsQuotedShortAndPrintable) {
    const std::string huge = "7 jump " + std::string(10'000'000, 'x') + "\n";
    auto r = rt::parseInputScript(huge);
    EXPECT_EQ(r.error.rfind("line 1: unknown event 'jump'", 0), 0u) << r.error.substr(0, 200);
    // The message must stay short however long the line is, here ten million characters.
    EXPECT_LT(r.error.size(), 200u);
    EXPECT_NE(r.error.find("...'"), std::string::npos);

    r = rt::parseInputScript(std::string("1 down 1 \x01\x1b[2J\n"));
    // Control bytes appear as written-out hex, so printing the error cannot send an escape
    // sequence to the terminal.
    EXPECT_NE(r.error.find("\\x01\\x1B[2J"), std::string::npos) << r.error;
    // A cut never splits a character: 59 ASCII bytes, then a 3-byte one across the limit.
    r = rt::parseInputScript("x" + std::string(58, ' ') + "\xE5\xAE\x9D" + std::string(10, 'y') + "\n");
    // The three-byte character would fill bytes 60 to 62, so it is dropped whole and the quote
    // ends after the 58 spaces.
    EXPECT_NE(r.error.find(std::string(58, ' ') + "...'"), std::string::npos) << r.error;
}

class InputScriptFile : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = ::testing::TempDir() + name;
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the path is returned. Binary mode keeps the line ends as given.
        std::ofstream(path, std::ios::binary) << text;
        written_.push_back(path);
        return path;
    }
    // Runs after a failed assertion as well, so the written files do not stay behind.
    ~InputScriptFile() override {
        for (const auto& p : written_) std::filesystem::remove(p);
    }
    std::vector<std::string> written_;
};

TEST_F(InputScriptFile, WhatIsNotAReadableScriptFileIsRefusedByName) {
    const std::pair<std::string, std::string> cases[] = {
        {::testing::TempDir(), "is a folder, not an input script"},
        {"/dev/zero", "is not a regular file"},
        {::testing::TempDir() + "no-such-script.txt", "no such file"},
    };
    for (const auto& [path, why] : cases) {
        auto r = rt::readInputScript(path);
        EXPECT_EQ(r.error, path + ": " + why);
        EXPECT_TRUE(r.events.empty());
    }
    // A fault in the content keeps its line number, and the file's path goes before it.
    auto bad = rt::readInputScript(write("bad-script.txt", "1 down 1 2\n2 fly\n"));
    EXPECT_NE(bad.error.find("bad-script.txt: line 2: unknown event 'fly'"), std::string::npos) << bad.error;
    auto good = rt::readInputScript(write("good-script.txt", "1 down 1 2\n"));
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.events.size(), 1u);
}

TEST_F(InputScriptFile, AScriptBeyondTheSizeLimitIsRefusedUnread) {
    // Created empty through write(), so that the teardown removes it, and then grown to one byte
    // over the limit.
    const std::string path = write("huge-script.txt", "");
    std::filesystem::resize_file(path, rt::kMaxInputScriptBytes + 1);  // sparse: nothing is written
    EXPECT_EQ(rt::readInputScript(path).error, path + ": is larger than 256 MiB");
}

}  // namespace
