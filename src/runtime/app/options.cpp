/*
 * Turns the words of the command line into an Options, holds the help text and tests whether
 * screenshots can be written. parseOptions goes through the words once from left to right and
 * stops at the first one it refuses, so a result carries either one error or options that passed
 * each test. The small parsers above it judge the form and range of a value. checkOutputs is a
 * separate step that asks the file system about the paths parseOptions took as plain text.
 */
#include "runtime/app/options.h"

#include <unistd.h>

#include <filesystem>

#include "runtime/base/parse.h"
#include "runtime/net/url.h"

namespace rt {
namespace {

// Splits at the first 'x', so "1920x1080" gives 1920 and 1080. Each side must lie from 1 to 16384.
// A refusal can leave w or h already written, so callers pass scratch variables and copy them on
// success.
bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(s.substr(0, x), w) && parseNumber(s.substr(x + 1), h) && w > 0 && h > 0 && w <= 16384 &&
           h <= 16384;
}

// "HH:MM", 00:00 to 23:59.
bool parseTimeOfDay(const std::string& s, std::pair<int, int>& out) {
    // The hour may have one digit but the minutes need exactly two characters: "9:05" passes,
    // "9:5" and ":30" do not.
    auto colon = s.find(':');
    if (colon == std::string::npos || colon == 0 || s.size() - colon - 1 != 2) return false;
    int h = 0, m = 0;
    if (!parseNumber(std::string_view(s).substr(0, colon), h) || !parseNumber(std::string_view(s).substr(colon + 1), m))
        return false;
    // out is written only once both numbers are in range, so a refused text leaves it as it was.
    if (h < 0 || h > 23 || m < 0 || m > 59) return false;
    out = {h, m};
    return true;
}

// Why a file cannot be written at path, or empty.
std::string unwritable(const std::string& path) {
    namespace fs = std::filesystem;
    // With an error_code the queries below report a failure as false instead of throwing, so an
    // unreachable path ends as a message.
    std::error_code ec;
    const fs::path p(path);
    if (fs::is_directory(p, ec)) return "is a folder";
    // A file that is already there needs write permission of its own; its folder matters only when
    // a new file has to be created.
    if (fs::exists(p, ec)) return ::access(path.c_str(), W_OK) == 0 ? "" : "cannot be written";
    // A bare name such as "shot.png" has no parent path, which would fail the folder test, so the
    // current folder stands in for it.
    const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    if (!fs::is_directory(dir, ec)) return "its folder " + dir.string() + " does not exist";
    // Creating a file takes both rights on the folder: writing to add the entry and searching to
    // reach it.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return "its folder " + dir.string() + " takes no new files";
    return "";
}

}  // namespace

// Looks at the last-frame screenshot first, then at the numbered ones in the order given, and
// reports the first obstacle. It creates nothing while probing.
std::string checkOutputs(const Options& o) {
    std::vector<std::string> paths;
    if (o.screenshot) paths.push_back(*o.screenshot);
    for (const Screenshot& s : o.screenshotsAt) paths.push_back(s.path);
    for (const std::string& path : paths)
        if (std::string why = unwritable(path); !why.empty()) return "cannot write the screenshot " + path + ": " + why;
    return "";
}

// A raw string, so line breaks and columns appear as typed here. Defaults and option names are
// repeated by hand: a change in Options or parseOptions, such as another default fps than 24, has
// to be made here too.
std::string helpText() {
    return R"(Usage: hospital [OPTIONS]

A pretend-play hospital for young children.

Options:
  --headless              run without a window (no display needed)
  --fast                  virtual clock: exactly 1000/fps ms per frame, as fast as possible
  --frames N              quit after N frames
  --fps N                 frames per second (default 24)
  --size WxH              stage size in pixels (headless default 1920x1080; window default 1280x720)
  --dpi N                 screen DPI (default: what the display reports, else 72)
  --lang CODE             device language: en, zh-CN, zh-TW, ... (default: the system locale)
  --platform NAME         desktop | android | ios | windows (default desktop)
  --seed N                seed of the random source
  --trace FILE            write trace lines to FILE instead of standard output
  --screenshot FILE       write a PNG of the last frame
  --screenshot-at N:FILE  write a PNG after frame N (repeatable)
  --input FILE            replay scripted input (see README)
  --assets DIR            asset folder (default: the source tree's assets/)
  --show-damage           outline the rectangles each frame draws anew
  --site URL              the maker's web site, http or https (default none: nothing is requested)
  --wall-clock HH:MM      the local time of day when the run starts (under --fast
                          it is 10:10 unless given)
  --census N              trace every N frames where each character is
  --help                  show this text
)";
}

// An option given twice keeps its last value, except --screenshot-at, which adds to a list. --help
// merely sets a flag and parsing goes on, so a bad option after it is still refused.
OptionsResult parseOptions(const std::vector<std::string>& args) {
    OptionsResult r;
    Options& o = r.options;
    // Returns a copy of the result, with the options read so far still in it; callers tell a
    // refusal by the non-empty error.
    auto fail = [&](const std::string& msg) {
        r.error = msg;
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word and moves i onto it, so that the loop does not read it again as an
        // option. The word is taken whatever it looks like: "--trace --fast" names a file
        // "--fast".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--frames") {
            int n = 0;
            // Zero is accepted and stored, which differs from leaving the optional empty, meaning
            // no limit.
            if (!value(v) || !parseNumber(v, n) || n < 0) return fail("--frames needs a number of frames >= 0");
            o.frames = n;
        } else if (a == "--fps") {
            int n = 0;
            if (!value(v) || !parseNumber(v, n) || n < 1 || n > 240) return fail("--fps needs a number from 1 to 240");
            o.fps = n;
        } else if (a == "--size") {
            int w = 0, h = 0;
            if (!value(v) || !parseSize(v, w, h)) return fail("--size needs WIDTHxHEIGHT, for example 1920x1080");
            o.width = w;
            o.height = h;
        } else if (a == "--dpi") {
            double d = 0;
            // Written as !(d > 0) because NaN fails every comparison: d <= 0 would let it through.
            if (!value(v) || !parseNumber(v, d) || !(d > 0) || d > 2000) return fail("--dpi needs a positive number");
            o.dpi = d;
        } else if (a == "--lang") {
            if (!value(v) || v.empty()) return fail("--lang needs a language code such as en or zh-CN");
            o.lang = normaliseLanguage(v);
        } else if (a == "--platform") {
            if (!value(v) || !parsePlatform(v, o.platform))
                return fail("--platform needs one of desktop, android, ios, windows");
        } else if (a == "--seed") {
            std::uint64_t s = 0;
            if (!value(v) || !parseNumber(v, s)) return fail("--seed needs a whole number");
            o.seed = s;
        } else if (a == "--trace") {
            if (!value(v) || v.empty()) return fail("--trace needs a file name");
            o.tracePath = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            o.screenshot = v;
        } else if (a == "--screenshot-at") {
            Screenshot s;
            // A missing value is folded into "no colon found" and fails the same way. The split is
            // at the first colon, so "12:a:b.png" means frame 12 and the file "a:b.png".
            auto colon = value(v) ? v.find(':') : std::string::npos;
            if (colon == std::string::npos || !parseNumber(v.substr(0, colon), s.frame) || s.frame < 1 ||
                colon + 1 >= v.size())
                return fail("--screenshot-at needs FRAME:FILE, with FRAME from 1 on");
            s.path = v.substr(colon + 1);
            o.screenshotsAt.push_back(s);
        } else if (a == "--input") {
            if (!value(v) || v.empty()) return fail("--input needs a file name");
            o.inputPath = v;
        } else if (a == "--show-damage") {
            o.showDamage = true;
        } else if (a == "--assets") {
            if (!value(v) || v.empty()) return fail("--assets needs a folder");
            o.assetsDir = v;
        } else if (a == "--site") {
            if (!value(v) || !isWebUrl(v) || v.find_first_of("?#") != std::string::npos)
                return fail("--site needs an http or https address such as http://127.0.0.1:8080");
            while (v.back() == '/') v.pop_back();
            o.site = v;
        } else if (a == "--wall-clock") {
            std::pair<int, int> time;
            if (!value(v) || !parseTimeOfDay(v, time)) return fail("--wall-clock needs a time of day HH:MM, 00:00 to 23:59");
            o.wallClock = time;
        } else if (a == "--census") {
            int n = 0;
            // Zero is refused because censusEvery uses it to mean no census.
            if (!value(v) || !parseNumber(v, n) || n < 1) return fail("--census needs a number of frames >= 1");
            o.censusEvery = n;
        } else {
            // Words without dashes end here too, as there are no positional arguments.
            return fail("unknown option " + quotedExcerpt(a) + " (see --help)");
        }
    }
    // Checked after the loop because --frames may follow --screenshot-at. With --frames 100, a
    // screenshot at frame 100 is accepted and one at 101 refused; without --frames there is no
    // upper bound.
    if (o.frames)
        for (const Screenshot& s : o.screenshotsAt)
            if (s.frame > *o.frames)
                return fail("--screenshot-at " + std::to_string(s.frame) + " lies beyond the last frame (--frames " +
                            std::to_string(*o.frames) + ")");
    return r;
}

}  // namespace rt
