/*
 * Tests the command line from the words given to the options the program runs with. parseOptions()
 * returns both the options and an error text, which is empty when the line was accepted.
 * checkOutputs() is a second step on the parsed options that looks at the disk, so a bad
 * screenshot path is found before the run and not at its end. The help text is compared with a
 * list of options kept here.
 */
#include <gtest/gtest.h>

#include "runtime/app/options.h"

namespace {

rt::OptionsResult parse(std::vector<std::string> a) { return rt::parseOptions(a); }

TEST(Options, EveryOptionIsRead) {
    auto r = parse({"--headless", "--fast", "--frames", "48", "--fps", "30", "--size", "800x360", "--dpi", "160",
                    "--lang", "zh_CN.UTF-8", "--platform", "android", "--seed", "9", "--trace", "t.txt",
                    "--screenshot", "a.png", "--screenshot-at", "12:b.png", "--screenshot-at", "20:c.png", "--input",
                    "in.txt", "--show-damage", "--wall-clock", "07:05", "--census", "250"});
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless && o.fast && o.showDamage);
    EXPECT_EQ(o.frames, 48);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 360);
    EXPECT_EQ(o.dpi, 160);
    // The encoding after the dot is dropped and the underscore becomes a hyphen.
    EXPECT_EQ(o.lang, "zh-CN");
    EXPECT_EQ(o.platform, rt::Platform::Android);
    EXPECT_EQ(o.seed, 9u);
    ASSERT_EQ(o.screenshotsAt.size(), 2u);
    // --screenshot-at may be repeated, and the entries keep the order of the command line.
    EXPECT_EQ(o.screenshotsAt[1].frame, 20);
    EXPECT_EQ(o.screenshotsAt[1].path, "c.png");
    EXPECT_EQ(o.wallClock, (std::pair{7, 5}));
    EXPECT_EQ(o.censusEvery, 250);
    // Without the option the census interval is 0, a value that cannot be given by hand: "--census
    // 0" is among the refused lines below.
    EXPECT_EQ(parse({}).options.censusEvery, 0);
}

TEST(Options, BadOptionsAreRefusedWithAMessage) {
    // Besides missing values and unknown words this covers the edges: 0 is refused for the rate, a
    // width and a screenshot's frame, and a time needs two digits on both sides of the colon and
    // an hour below 24.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},        {"--frames", "x"},       {"--fps", "0"},           {"--size", "800"},
        {"--size", "0x10"},  {"--platform", "amiga"}, {"--screenshot-at", "a.png"}, {"--screenshot-at", "0:a.png"},
        {"--dpi", "-1"},     {"--wat"},               {"--wall-clock", "24:00"}, {"--wall-clock", "7:5"},
        {"--wall-clock", "12"},  {"--wall-clock", ":30"}, {"--census", "0"}, {"--census"},
    };
    for (const auto& a : bad) EXPECT_NE(parse(a).error, "") << a[0];
}

TEST(Options, SiteTakesOnlyAWebAddress) {
    EXPECT_EQ(parse({}).options.site, "");
    // The slash at the end is cut off, while the port is kept.
    EXPECT_EQ(parse({"--site", "http://127.0.0.1:8080/"}).options.site, "http://127.0.0.1:8080");
    EXPECT_EQ(parse({"--site", "https://example.invalid"}).options.site, "https://example.invalid");
    for (const char* bad : {"file:///tmp", "127.0.0.1:8080", "http://a/?x=1", "ftp://a", ""})
        EXPECT_NE(parse({"--site", bad}).error, "") << bad;
    EXPECT_NE(parse({"--site"}).error, "");
}

TEST(Options, AScreenshotAfterTheLastFrameIsRefused) {
    // The screenshot comes before --frames here, so the two can be compared only once the whole
    // line has been read.
    EXPECT_EQ(parse({"--screenshot-at", "30:a.png", "--frames", "29"}).error,
              "--screenshot-at 30 lies beyond the last frame (--frames 29)");
    // The last frame itself is allowed: with --frames 30 a screenshot at 30 can still be taken.
    EXPECT_EQ(parse({"--frames", "30", "--screenshot-at", "30:a.png"}).error, "");
    EXPECT_EQ(parse({"--screenshot-at", "3000:a.png"}).error, "");  // the run lasts until then
}

TEST(Options, AnUnknownOptionIsQuotedShort) {
    const std::string error = parse({"--" + std::string(100000, 'z')}).error;
    // The option is 100002 characters long, so a message under 120 must have cut the quote.
    EXPECT_LT(error.size(), 120u);
    EXPECT_EQ(error.rfind("unknown option '--zzz", 0), 0u);
}

TEST(Options, OutputsThatCannotBeWrittenAreFoundBeforeTheRun) {
    const std::string dir = ::testing::TempDir();
    auto outputs = [](std::vector<std::string> a) { return rt::checkOutputs(rt::parseOptions(a).options); };
    // The folder must exist but the pictures need not, as neither file has been written.
    EXPECT_EQ(outputs({"--screenshot", dir + "shot.png", "--screenshot-at", "2:" + dir + "two.png"}), "");
    EXPECT_EQ(outputs({"--screenshot", dir + "no-such-folder/shot.png"}),
              "cannot write the screenshot " + dir + "no-such-folder/shot.png: its folder " + dir +
                  "no-such-folder does not exist");
    // The path after "5:" is the temporary folder itself, which exists but cannot be written as a
    // picture.
    EXPECT_EQ(outputs({"--screenshot-at", "5:" + dir}), "cannot write the screenshot " + dir + ": is a folder");
}

TEST(Options, HelpListsEveryOption) {
    std::string help = rt::helpText();
    // "--screenshot " is searched with its space, because without it the entry for --screenshot-at
    // would match too. A new option has to be added to this list by hand.
    for (const char* opt : {"--headless", "--fast", "--frames", "--fps", "--size", "--dpi", "--lang", "--platform",
                            "--seed", "--trace", "--screenshot ", "--screenshot-at", "--input", "--assets", "--site",
                            "--show-damage", "--wall-clock", "--census"})
        EXPECT_NE(help.find(opt), std::string::npos) << opt;
}

}  // namespace
