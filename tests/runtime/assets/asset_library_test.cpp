#include "runtime/assets/asset_library.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "art_folder.h"
#include "runtime/base/trace.h"
#include "runtime/display/bitmap.h"

namespace rt {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

int countLines(const TraceCapture& trace, const std::string& line) {
    return static_cast<int>(std::count(trace.lines().begin(), trace.lines().end(), line));
}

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
    std::filesystem::create_directories(folder.path("pictures"));
    writePng(folder.path("pictures/BG_SKY.png"), 3, 2);

    AssetLibrary library(folder.root());
    EXPECT_THAT(library.problems(), IsEmpty());
    EXPECT_THAT(library.symbolIds(), ElementsAre("Desk", "Lamp"));
    EXPECT_TRUE(library.hasSymbol("ui.f1.Desk"));
    EXPECT_EQ(library.symbol("ui.f1.Desk"), library.symbol("Desk"));
    EXPECT_FALSE(library.hasSymbol("desk"));

    EXPECT_EQ(library.soundPath("FX_CLICK"), folder.path("sounds/FX_CLICK.ogg"));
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
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(library.soundPath("FX_NONE"), "");
        EXPECT_NE(library.instantiate("TPL_NONE"), nullptr);
        std::shared_ptr<BitmapData> none = library.picture("PIC_NONE");
        EXPECT_EQ(none->width(), 64);
        EXPECT_EQ(none->getPixel32(10, 10) & 0x00FFFFFFu, 0xFF00FFu);
        EXPECT_EQ(library.picture("BROKEN")->width(), 64);
    }
    EXPECT_EQ(countLines(trace, "[assets] missing sound FX_NONE"), 1);
    EXPECT_EQ(countLines(trace, "[assets] missing symbol TPL_NONE"), 1);
    EXPECT_EQ(countLines(trace, "[assets] missing picture PIC_NONE"), 1);
    EXPECT_THAT(library.problems(), ElementsAre(folder.path("pictures/BROKEN.png") + ": cannot be read as PNG"));
}

TEST(AssetLibrary, ReportsBrokenFilesDuplicatesAndUnknownSymbolsAndKeepsTheRest) {
    test::ArtFolder folder;
    folder.writeArt("a.svg", "<symbol id=\"A\" data-class=\"ui.A\">\n<use href=\"#Nowhere\"/></symbol>");
    folder.writeArt("b.svg", "<symbol id=\"A\"/>\n<symbol id=\"ui.A\"/>\n<symbol id=\"B\"/>");
    folder.write("art/c.svg", "<svg><defs>\n<symbol id=\"C\"></defs></svg>");

    TraceCapture trace;
    AssetLibrary library(folder.root());
    std::string a = folder.path("art/a.svg"), b = folder.path("art/b.svg"), c = folder.path("art/c.svg");
    EXPECT_THAT(library.problems(), Contains(b + ":3: the name A is taken (" + a + ":3)"));
    EXPECT_THAT(library.problems(), Contains(b + ":4: the name ui.A is taken (" + a + ":3)"));
    EXPECT_THAT(library.problems(), Contains(a + ":4: unknown symbol Nowhere"));
    EXPECT_THAT(library.problems(), Contains(HasSubstr(c + ":2: malformed SVG")));
    EXPECT_EQ(library.problems().size(), 4u);
    EXPECT_TRUE(trace.contains("[assets] " + a + ":4: unknown symbol Nowhere"));
    EXPECT_TRUE(library.hasSymbol("B"));
    EXPECT_FALSE(library.hasSymbol("C"));

    EXPECT_FALSE(library.load(folder.path("nothing")));
    EXPECT_FALSE(library.hasSymbol("B"));
    EXPECT_THAT(library.problems(), ElementsAre(folder.path("nothing") + ": the asset folder does not exist"));
}

}  // namespace
}  // namespace rt
