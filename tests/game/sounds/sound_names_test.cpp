// Every sound name the game code quotes must exist as assets/sounds/<NAME>.ogg.
// A quoted name ending in '_' is a prefix the code completes with a number or
// a word ("FX_ANIMAL_" + skin): at least one sound must start with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "runtime/base/file.h"

namespace fs = std::filesystem;

namespace {

// A literal's text without its quotes, each escape reduced to the character after the backslash,
// and the line it stands on, counted from 1.
struct Literal {
    std::string text;
    int line;
};

// The string literals of C++ source text, outside comments and character literals.
std::vector<Literal> stringLiterals(const std::string& src) {
    std::vector<Literal> out;
    int line = 1;
    // Each branch that skips text leaves i on the last character it consumed, because the loop's
    // own ++i then steps past it.
    for (size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        const char next = i + 1 < src.size() ? src[i + 1] : '\0';
        if (c == '\n') {
            ++line;
        } else if (c == '/' && next == '/') {
            // Stops just before the newline, so the next round meets it and counts the line. With
            // no newline left, find() gives npos, min() cuts that to the size, and the loop ends.
            i = std::min(src.find('\n', i), src.size()) - 1;
        } else if (c == '/' && next == '*') {
            const size_t end = std::min(src.find("*/", i + 2), src.size());
            // The jump below passes over the newlines inside the block, so they are counted here.
            // Otherwise later names would be reported on too low a line.
            line += static_cast<int>(std::count(src.begin() + i, src.begin() + end, '\n'));
            // end is the closing star, so end + 1 is its slash. For an unclosed block i lands
            // beyond the size and the loop ends.
            i = end + 1;
        } else if (c == '"' || c == '\'') {
            // Character literals are read the same way but not stored. Skipping them whole keeps
            // the quote in '"' from opening a string.
            std::string text;
            size_t j = i + 1;
            for (; j < src.size() && src[j] != c && src[j] != '\n'; ++j) {
                // Steps over the backslash and takes the next character as plain text, so an
                // escaped quote does not end the literal.
                if (src[j] == '\\' && j + 1 < src.size()) ++j;
                text += src[j];
            }
            if (c == '"') out.push_back({text, line});
            // In the unclosed case i stops before the newline, which the main loop must still see
            // to count the line.
            i = j < src.size() && src[j] == '\n' ? j - 1 : j;  // an unclosed literal ends at its line
        }
    }
    return out;
}

// The whole text must match, so "MY_FX_CLICK" and "not FX_CLICK" are no sound names. The star lets
// a bare prefix such as "sd_" through.
bool isSoundName(const std::string& s) {
    static const std::regex pattern("(FX_|BG_|en_sd_|sd_)[A-Za-z0-9_]*");
    return std::regex_match(s, pattern);
}

// Sound file names (without ".ogg") in a folder.
std::vector<std::string> soundsIn(const fs::path& dir) {
    // Subfolders are not entered, and the names come in no fixed order, so callers may search the
    // list but not rely on its sequence.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".ogg") names.push_back(entry.path().stem().string());
    return names;
}

// The name must not be empty, since back() reads its last character; missingSounds() ensures this
// by asking isSoundName() first. A prefix needs a longer sound: "FX_ANIMAL_" is met by
// "FX_ANIMAL_1" but would not be by a sound called just "FX_ANIMAL_".
bool exists(const std::string& name, const std::vector<std::string>& sounds) {
    if (name.back() != '_') return std::ranges::find(sounds, name) != sounds.end();
    return std::ranges::any_of(sounds, [&](const std::string& s) { return s.size() > name.size() && s.starts_with(name); });
}

// "file:line: NAME" for every quoted sound name in `src` without a sound.
std::vector<std::string> missingSounds(const std::string& src, const std::string& file,
                                       const std::vector<std::string>& sounds) {
    // A name quoted in several places is reported once for each place, in source order.
    std::vector<std::string> missing;
    for (const auto& lit : stringLiterals(src))
        if (isSoundName(lit.text) && !exists(lit.text, sounds))
            missing.push_back(file + ":" + std::to_string(lit.line) + ": " + lit.text);
    return missing;
}

TEST(SoundNames, FindsQuotedNamesAndPrefixesOnlyInCode) {
    const std::string src = R"src(
        sound.showFx("FX_CLICK");              // "FX_IN_COMMENT"
        sound.showFx("FX_ANIMAL_" + std::to_string(skin));
        /* "FX_IN_BLOCK"
           "BG_IN_BLOCK" */ sound.showMusic("BG_GAME");
        clock.say({"sd_time", "en_sd_" + w, "sd_"});
        char q = '"'; log("FX_AFTER_QUOTE_CHAR");
        log("not FX_CLICK"); log("MY_FX_CLICK"); log("fx_click"); log("ads_banner");
        log("esc \"FX_ESCAPED\"");
        log("unclosed
        log("FX_NEXT_LINE");
    )src";
    std::vector<std::string> found;
    for (const auto& lit : stringLiterals(src))
        if (isSoundName(lit.text)) found.push_back(std::to_string(lit.line) + " " + lit.text);
    EXPECT_EQ(found, (std::vector<std::string>{"2 FX_CLICK", "3 FX_ANIMAL_", "5 BG_GAME", "6 sd_time", "6 en_sd_",
                                               "6 sd_", "7 FX_AFTER_QUOTE_CHAR", "11 FX_NEXT_LINE"}));
}

TEST(SoundNames, ReportsEachMissingNameAndPrefixByName) {
    const std::vector<std::string> sounds = {"FX_CLICK", "FX_ANIMAL_1", "FX_ANIMAL_13", "sd_time"};
    const std::string src = "a(\"FX_CLICK\");\nb(\"FX_CLIK\");\nc(\"FX_ANIMAL_\" + n);\nd(\"FX_YA_\" + k);\n"
                            "e(\"FX_CLICK_\");\nf(\"sd_time\");\ng(\"FX_ANIMAL_1\");\n";
    // "FX_CLICK_" is missing although "FX_CLICK" exists: the final underscore makes it a prefix,
    // and no sound here goes on from it.
    EXPECT_EQ(missingSounds(src, "x.cpp", sounds),
              (std::vector<std::string>{"x.cpp:2: FX_CLIK", "x.cpp:4: FX_YA_", "x.cpp:5: FX_CLICK_"}));
}

TEST(SoundNames, EverySoundTheGameNamesHasItsFile) {
    const std::vector<std::string> sounds = soundsIn(fs::path(HOSPITAL_ASSETS_DIR) / "sounds");
    // Stops here when the folder is empty, since otherwise each name in the game would be reported
    // as missing.
    ASSERT_FALSE(sounds.empty()) << "no sounds in " << HOSPITAL_ASSETS_DIR << "/sounds";
    const fs::path game = fs::path(HOSPITAL_SOURCE_DIR) / "src" / "game";
    std::vector<std::string> missing;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        // The path is given relative to src/game, which keeps the entries short and the same on
        // each machine.
        const auto found = missingSounds(rt::readFile(entry.path().string()).value_or(""), fs::relative(entry.path(), game).string(), sounds);
        missing.insert(missing.end(), found.begin(), found.end());
    }
    // The misses of the whole tree are joined into one message, so a single run shows everything
    // there is to mend.
    std::string report;
    for (const auto& m : missing) report += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "sounds named in src/game without assets/sounds/<NAME>.ogg:" << report;
}

}  // namespace
