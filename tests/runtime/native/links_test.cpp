/*
 * These tests check which addresses openLink passes on and how the desktop opener starts the
 * program that shows them. The first swaps in a recording opener; the second puts a script named
 * xdg-open first on PATH and reads back what it wrote. The installed opener is process-wide, so
 * the fixture resets it after each test.
 */
#include "runtime/native/links.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "runtime/base/file.h"
#include "runtime/base/trace.h"

namespace {

namespace fs = std::filesystem;

class Links : public ::testing::Test {
protected:
    void TearDown() override { rt::setLinks(nullptr); }
};

TEST_F(Links, OnlyWebAddressesAreOpenedAndTheRestIsTraced) {
    auto rec = std::make_unique<rt::RecordingLinkOpener>();
    // Ownership moves into setLinks on the next line, so this plain pointer is valid only while
    // that opener stays installed.
    auto* opened = rec.get();
    rt::setLinks(std::move(rec));
    rt::TraceCapture trace;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "-help", "http://a b",
                            "smb://host/share", "http://x/\x1b[2J"}) {
        EXPECT_FALSE(rt::openLink(bad)) << bad;
    }
    EXPECT_TRUE(opened->opened().empty());
    EXPECT_TRUE(trace.contains("[link] refused file:///etc/passwd"));
    EXPECT_TRUE(trace.contains("[link] refused http://x/?[2J"));  // control characters never reach the trace
    EXPECT_TRUE(rt::openLink("https://example.invalid/a1?x=1&y=$(touch%20z)"));
    EXPECT_EQ(opened->opened(), (std::vector<std::string>{"https://example.invalid/a1?x=1&y=$(touch%20z)"}));
}

// The desktop opener hands the address to xdg-open as one argument: a stand-in
// xdg-open on PATH writes down what it got.
TEST_F(Links, TheDesktopOpenerPassesTheAddressAsOneArgument) {
    const fs::path dir = fs::temp_directory_path() / ("hospital-links-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "args.txt";
    {
        std::ofstream script(dir / "xdg-open");
        // The script writes to a .part file and renames it, so once args.txt exists its content is
        // complete. The first line is the argument count, the second the first argument.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".part'\nmv '" << out.string()
               << ".part' '" << out.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    // The value is copied because setenv may invalidate the pointer getenv returned.
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + savedPath).c_str(), 1);

    // If a shell ever read this address, the part after the semicolon would create the file
    // "pwned", whose absence is checked at the end.
    const std::string url = "https://example.invalid/p?a=1;touch${IFS}" + (dir / "pwned").string() + "&b=`id`";
    {
        rt::DesktopLinkOpener opener;
        EXPECT_TRUE(opener.open(url));
        // The script runs on its own time, so the test polls for its file, at most 500 times 10
        // ms, about five seconds.
        for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(rt::readFile(out.string()), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    fs::remove_all(dir);
}

}  // namespace
