/*
 * Checks how a loaded asset library is measured against the artwork a program demands. Each case
 * writes a small art folder, loads it and hands the library, the result of loading and the demand
 * to checkArt(), which answers with the missing names and a refusal text. A missing piece alone is
 * just listed, while a missing root or an art folder without artwork also brings a refusal.
 */
#include <gtest/gtest.h>

#include "runtime/app/art_check.h"
#include "runtime/assets/asset_library.h"
#include "runtime/assets/art_folder.h"

namespace {

// The first list is what is looked for, the second what the program cannot do without: losing
// game.Panel is reported, losing game.Root is refused.
const rt::ArtDemand kDemand{{"game.Root", "game.Panel", "LIB_SPARK"}, {"game.Root"}};

struct Case {
    const char* what;
    std::string symbols;  // empty: no art file at all
    std::vector<std::string> missing;
    std::string refusal;
};

TEST(ArtCheck, NamesEveryMissingPieceAndRefusesAFolderThatCannotServe) {
    const std::string root = R"(<symbol id="Root" data-class="game.Root"><rect width="9" height="9"/></symbol>)";
    const std::string panel = R"(<symbol id="Panel" data-class="game.Panel"><rect width="9" height="9"/></symbol>)";
    // A class linked by a group drawn in place inside another symbol.
    const std::string inlinePanel =
        R"(<symbol id="Room"><g data-name="p" data-class="game.Panel"><rect width="9" height="9"/></g></symbol>)";
    // Has no data-class, so it can be found only by its id.
    const std::string spark = R"(<symbol id="LIB_SPARK"><rect width="9" height="9"/></symbol>)";
    const Case cases[] = {
        {"all there", root + panel + spark, {}, ""},
        {"a class linked in place", root + inlinePanel + spark, {}, ""},
        {"a linked class and a named symbol gone", root, {"game.Panel", "LIB_SPARK"}, ""},
        {"the root gone", panel + spark, {"game.Root"}, "the artwork of game.Root is missing"},
        {"no art at all", "", {}, "its art/ folder holds no artwork"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder and library for each case, so symbols from an earlier one cannot satisfy a
        // later one.
        rt::test::ArtFolder folder;
        if (!c.symbols.empty()) folder.writeArt("game.svg", c.symbols);
        else folder.write("art/README", "nothing here");
        rt::AssetLibrary library;
        const bool loaded = library.load(folder.root());
        const rt::ArtCheck check = rt::checkArt(library, loaded, kDemand);
        // With no artwork at all this list stays empty, and the refusal alone tells what is wrong.
        EXPECT_EQ(check.missing, c.missing);
        EXPECT_EQ(check.refusal, c.refusal);
    }
}

TEST(ArtCheck, NoFolderIsRefused) {
    rt::AssetLibrary library;
    const bool loaded = library.load(::testing::TempDir() + "no-such-assets");
    EXPECT_EQ(rt::checkArt(library, loaded, kDemand).refusal,
              "there is no asset folder at " + ::testing::TempDir() + "no-such-assets");
}

}  // namespace
