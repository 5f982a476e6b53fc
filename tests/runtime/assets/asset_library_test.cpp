/*
 * Checks the library that indexes a folder of art, pictures and sounds by name and builds nodes
 * from it. A test writes files into a temporary folder, loads it, then asks for names and reads
 * back the problem list and the trace. Faults in files end up in problems, while names that do not
 * exist are only traced, and in both cases the caller gets something usable back. TraceCapture has
 * to exist before the calls whose lines are examined, so its place relative to the library's
 * construction matters.
 */
#include "runtime/assets/asset_library.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "art_folder.h"
#include "runtime/base/trace.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/movie_clip.h"

namespace rt {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Counts lines equal to the whole text, not lines containing it, so a repeated or altered message
// shows up in the number.
int countLines(const TraceCapture& trace, const std::string& line) {
    return static_cast<int>(std::count(trace.lines().begin(), trace.lines().end(), line));
}

// Writes an opaque green picture. RGB24 has no alpha, which lets the caller check that a picture
// read back gets an alpha channel all the same.
void writePng(const std::string& path, int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

TEST(AssetLibrary, IndexesSymbolsPicturesAndSoundsByName) {
    test::ArtFolder folder;
    folder.writeArt("ui/f1/desk.svg", R"svg(<symbol id="Desk" data-class="ui.f1.Desk"><rect width="5" height="5"/></symbol>)svg");
    folder.writeArt("ui/lamp.svg", R"svg(<symbol id="Lamp"/>)svg");
    folder.write("sounds/FX_CLICK.ogg", "");
    folder.write("sounds/readme.txt", "");
    // writePng goes straight through cairo, which creates no folders, so this one has to be there
    // first.
    std::filesystem::create_directories(folder.path("pictures"));
    writePng(folder.path("pictures/BG_SKY.png"), 3, 2);

    AssetLibrary library(folder.root());
    EXPECT_THAT(library.problems(), IsEmpty());
    // Only ids are listed. The linked class name ui.f1.Desk finds the same symbol below but does
    // not appear as an entry of its own.
    EXPECT_THAT(library.symbolIds(), ElementsAre("Desk", "Lamp"));
    EXPECT_TRUE(library.hasSymbol("ui.f1.Desk"));
    EXPECT_EQ(library.symbol("ui.f1.Desk"), library.symbol("Desk"));
    // Names are case sensitive and come from the symbol's id; the file name desk.svg gives no
    // name.
    EXPECT_FALSE(library.hasSymbol("desk"));

    EXPECT_EQ(library.soundPath("FX_CLICK"), folder.path("sounds/FX_CLICK.ogg"));
    // The text file in the sounds folder is passed over without a problem, since the list was
    // empty above.
    EXPECT_FALSE(library.hasSound("readme"));
    EXPECT_EQ(library.picturePath("BG_SKY"), folder.path("pictures/BG_SKY.png"));

    std::shared_ptr<BitmapData> sky = library.picture("BG_SKY");
    EXPECT_EQ(sky->width(), 3);
    EXPECT_EQ(sky->height(), 2);
    EXPECT_EQ(sky->getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_EQ(cairo_image_surface_get_format(sky->surface()), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(library.picture("BG_SKY"), sky) << "read once";
}

TEST(AssetLibrary, AMissingNameIsTracedOnceAndGivesAPlaceholder) {
    test::ArtFolder folder;
    folder.write("pictures/BROKEN.png", "not a png");
    AssetLibrary library(folder.root());
    TraceCapture trace;
    // The second round asks for the same names again and must add neither a trace line nor a
    // problem.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(library.soundPath("FX_NONE"), "");
        EXPECT_NE(library.instantiate("TPL_NONE"), nullptr);
        std::shared_ptr<BitmapData> none = library.picture("PIC_NONE");
        EXPECT_EQ(none->width(), 64);
        // The mask drops the alpha byte, so only the magenta colour of the placeholder is
        // compared.
        EXPECT_EQ(none->getPixel32(10, 10) & 0x00FFFFFFu, 0xFF00FFu);
        EXPECT_EQ(library.picture("BROKEN")->width(), 64);
    }
    EXPECT_EQ(countLines(trace, "[assets] missing sound FX_NONE"), 1);
    EXPECT_EQ(countLines(trace, "[assets] missing symbol TPL_NONE"), 1);
    EXPECT_EQ(countLines(trace, "[assets] missing picture PIC_NONE"), 1);
    // The broken picture is the only entry: names that are merely missing are traced but are not
    // problems of the library.
    EXPECT_THAT(library.problems(), ElementsAre(folder.path("pictures/BROKEN.png") + ": cannot be read as PNG"));
}

TEST(AssetLibrary, ReportsBrokenFilesDuplicatesAndUnknownSymbolsAndKeepsTheRest) {
    test::ArtFolder folder;
    folder.writeArt("a.svg", "<symbol id=\"A\" data-class=\"ui.A\">\n<use href=\"#Nowhere\"/></symbol>");
    folder.writeArt("b.svg", "<symbol id=\"A\"/>\n<symbol id=\"ui.A\"/>\n<symbol id=\"B\"/>");
    folder.write("art/c.svg", "<svg><defs>\n<symbol id=\"C\"></defs></svg>");

    // Created before the library because loading happens in its constructor and the problem lines
    // are traced there.
    TraceCapture trace;
    AssetLibrary library(folder.root());
    std::string a = folder.path("art/a.svg"), b = folder.path("art/b.svg"), c = folder.path("art/c.svg");
    // The first file to claim a name keeps it. Ids and class names share one set of names, so the
    // id ui.A in b.svg clashes with the class of A in a.svg.
    EXPECT_THAT(library.problems(), Contains(b + ":3: the name A is taken (" + a + ":3)"));
    EXPECT_THAT(library.problems(), Contains(b + ":4: the name ui.A is taken (" + a + ":3)"));
    EXPECT_THAT(library.problems(), Contains(a + ":4: unknown symbol Nowhere"));
    EXPECT_THAT(library.problems(), Contains(HasSubstr(c + ":2: malformed SVG")));
    // The exact count shows that the clashes and the malformed file cause no follow-up problems.
    EXPECT_EQ(library.problems().size(), 4u);
    EXPECT_TRUE(trace.contains("[assets] " + a + ":4: unknown symbol Nowhere"));
    EXPECT_TRUE(library.hasSymbol("B"));
    EXPECT_FALSE(library.hasSymbol("C"));

    // A failed load still empties the library: the old symbols are gone and the problem list holds
    // just the new failure.
    EXPECT_FALSE(library.load(folder.path("nothing")));
    EXPECT_FALSE(library.hasSymbol("B"));
    EXPECT_THAT(library.problems(), ElementsAre(folder.path("nothing") + ": the asset folder does not exist"));
}

// Hostile art: each kind is refused with a problem naming the file, the symbol and the limit, is built as the
// placeholder, and leaves the rest of the library usable.
TEST(AssetLibrary, RefusesArtThatContainsItselfNestsTooDeepOrMakesTooManyInstances) {
    test::ArtFolder folder;
    // Ping and Pong reach each other, the second time through a group. UsesPing leads into the
    // cycle without being part of it, so it must stay usable.
    folder.writeArt("cycle.svg",
                    "<symbol id=\"Ping\"><use href=\"#Pong\"/></symbol>\n"
                    "<symbol id=\"Pong\"><g data-name=\"g\"><use href=\"#Ping\"/></g></symbol>\n"
                    "<symbol id=\"UsesPing\"><rect width=\"4\" height=\"4\"/><use href=\"#Ping\"/></symbol>");
    std::string nested = "<symbol id=\"Nested\">";
    // 5000 groups against a limit of 100. Fine stands in the same file and shows that the refusal
    // hits the symbol, not its file.
    for (int i = 0; i < 5000; ++i) nested += "<g data-name=\"n\">";
    nested += "<rect width=\"1\" height=\"1\"/>";
    for (int i = 0; i < 5000; ++i) nested += "</g>";
    folder.writeArt("nested.svg", nested + "</symbol>\n<symbol id=\"Fine\"><rect width=\"1\" height=\"1\"/></symbol>");
    std::string chain;
    // Each symbol uses the next, so C0 would nest 20001 levels deep. The id C<i> stands on line i
    // + 3 of the file.
    for (int i = 0; i < 20000; ++i)
        chain += "<symbol id=\"C" + std::to_string(i) + "\"><use href=\"#C" + std::to_string(i + 1) + "\"/></symbol>\n";
    folder.writeArt("chain.svg", chain + "<symbol id=\"C20000\"><rect width=\"1\" height=\"1\"/></symbol>");
    std::string fan;  // L0 would make 10^8 instances
    for (int level = 0; level < 8; ++level) {
        fan += "<symbol id=\"L" + std::to_string(level) + "\">";
        for (int i = 0; i < 10; ++i) fan += "<use href=\"#L" + std::to_string(level + 1) + "\"/>";
        fan += "</symbol>\n";
    }
    folder.writeArt("fan.svg", fan + "<symbol id=\"L8\"><rect width=\"1\" height=\"1\"/></symbol>");

    TraceCapture trace;
    AssetLibrary library(folder.root());
    const std::vector<std::string>& problems = library.problems();
    std::string cycle = folder.path("art/cycle.svg");
    EXPECT_THAT(problems, Contains(cycle + ":3: the symbol Ping is refused: it contains itself"));
    EXPECT_THAT(problems, Contains(cycle + ":4: the symbol Pong is refused: it contains itself"));
    EXPECT_THAT(problems, Contains(folder.path("art/nested.svg") +
                                   ":3: the symbol Nested is refused: its elements nest more than 100 levels deep "
                                   "(the limit)"));
    // From C19900 to C20000 there are 101 symbols, one too many; C19901 has exactly 100 levels and
    // is accepted.
    EXPECT_THAT(problems,
                Contains(folder.path("art/chain.svg") +
                         ":19903: the symbol C19900 is refused: it nests 101 levels deep (the limit is 100)"));
    // Below L3 there are 10 + 100 + 1000 + 10000 + 100000 = 111110 symbol instances, which alone
    // would pass. The rect in each of the 100000 L8 brings the total to 211110. L4 has a tenth of
    // that and is built.
    EXPECT_THAT(problems, Contains(folder.path("art/fan.svg") +
                                   ":6: the symbol L3 is refused: it makes more than 200000 instances (the limit)"));
    // The messages put a space after the id, so searching with one finds a complete id and not the
    // beginning of a longer one.
    for (const std::string& p : problems)
        for (const char* fine : {"UsesPing", "Fine", "C19901", "L4"})
            EXPECT_THAT(p, Not(HasSubstr(fine + std::string(" "))));

    for (const char* refused : {"Ping", "Nested", "C0", "L0"}) {
        SCOPED_TRACE(refused);
        NodePtr node = library.instantiate(refused);
        // The placeholder can be told from built art by its type, as it is not a MovieClip.
        EXPECT_FALSE(nodeAs<MovieClip>(node)) << "the placeholder";
        EXPECT_FALSE(node->getBounds(node.get()).isEmpty()) << "visible";
    }
    auto usesPing = nodeAs<MovieClip>(library.instantiate("UsesPing"));
    ASSERT_TRUE(usesPing);
    // Child 0 is the rect and child 1 the use of Ping. Only that child is replaced, and the clip
    // around it stays real.
    EXPECT_FALSE(nodeAs<MovieClip>(usesPing->getChildAt(1))) << "the refused part is the placeholder";
    for (const char* fine : {"Fine", "C19901", "L4"}) EXPECT_TRUE(nodeAs<MovieClip>(library.instantiate(fine))) << fine;
}

}  // namespace
}  // namespace rt
