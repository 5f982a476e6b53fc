#pragma once
// Command-line options of the executable.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/base/device.h"

namespace rt {

struct Screenshot {
    int frame = 0;  // taken after frame N is drawn
    std::string path;
};

struct Options {
    bool headless = false;
    bool fast = false;
    bool help = false;
    std::optional<int> frames;  // quit after this many frames
    int fps = 24;
    std::optional<int> width, height;  // stage size (headless default 1920x1080)
    std::optional<double> dpi;
    std::optional<std::string> lang;
    Platform platform = Platform::Desktop;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> tracePath;
    std::optional<std::string> screenshot;  // PNG of the last frame
    std::vector<Screenshot> screenshotsAt;
    std::optional<std::string> inputPath;
    std::string assetsDir;  // defaults to the source tree's assets/
    bool showDamage = false;  // outline the rectangles each frame draws
    std::string site;       // the maker's web site (scheme and host); "" requests nothing
    // Local time of day (hour, minute) at the start of the run; under --fast
    // without it the day starts at kFastWallClock.
    std::optional<std::pair<int, int>> wallClock;
    int censusEvery = 0;  // a census of the characters every N frames (0: none)
};

constexpr std::pair<int, int> kFastWallClock{10, 10};

struct OptionsResult {
    Options options;
    std::string error;  // non-empty when the command line is refused
};

OptionsResult parseOptions(const std::vector<std::string>& args);
// Whether every file the run will write can be written: the screenshots'
// folders exist and take files (the trace is opened before the run). Empty
// when they can, else what stands in the way.
std::string checkOutputs(const Options& options);
std::string helpText();

}  // namespace rt
