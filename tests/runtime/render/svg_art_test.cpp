// SVG drawings as art: drawn by librsvg, or nothing with a trace line.
#include <gtest/gtest.h>

#include "pixels.h"
#include "runtime/base/trace.h"
#include "runtime/render/raster_cache.h"
#include "runtime/render/svg_art.h"

namespace rt {
namespace {

// The drawing is wider than it is tall, so a mix-up of width and height would show in the bounds.
// Its square spans 2 to 6 on both axes.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="8"><rect x="2" y="2" width="4" height="4" fill="#00ff00"/></svg>)";

TEST(SvgArt, DrawsItsDocumentAtScale) {
    auto art = SvgArt::fromData(kSquare, "square");
    ASSERT_TRUE(art->ok());
    EXPECT_EQ((Rect{0, 0, 10, 8}), art->bounds());
    // Scale 3 turns the 10 units of width into 30 pixels.
    Raster r = rasterise(*art, {3, 3}, kMaxRasterPixels);
    ASSERT_TRUE(r.surface);
    EXPECT_EQ(30, r.width());
    // At three times the square covers pixels 6 to 17.
    EXPECT_EQ(test::kGreen, test::pixelAt(r.surface.get(), 6, 6));
    // The square's far edge falls at 6 * 3 = 18, which is exclusive: 17 is still green and 18
    // already clear.
    EXPECT_EQ(test::kGreen, test::pixelAt(r.surface.get(), 17, 17));
    EXPECT_EQ(test::kClear, test::pixelAt(r.surface.get(), 18, 10));
}

TEST(SvgArt, FallsBackToTheViewBox) {
    // With no width or height given, the size can come from nothing but the viewBox.
    auto art = SvgArt::fromData(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 20"/>)", "boxed");
    EXPECT_EQ((Rect{0, 0, 30, 20}), art->bounds());
}

TEST(SvgArt, UnreadableDrawingsTraceTheirNameAndDrawNothing) {
    struct Case {
        const char* what;
        std::shared_ptr<SvgArt> (*load)();
        const char* traced;
    };
    const Case cases[] = {
        {"not xml", [] { return SvgArt::fromData("<svg <<", "broken_art"); }, "cannot read SVG broken_art"},
        {"empty", [] { return SvgArt::fromData("", "empty_art"); }, "cannot read SVG empty_art"},
        {"missing file", [] { return SvgArt::fromFile("/nonexistent/ghost.svg"); },
         "cannot open SVG /nonexistent/ghost.svg"},
    };
    for (const Case& c : cases) {
        // Made before the load and anew for each case, so a line traced by an earlier case cannot
        // satisfy this one.
        TraceCapture trace;
        // A failed load still gives an object, and ok() carries the failure; the checks below
        // dereference it.
        auto art = c.load();
        EXPECT_FALSE(art->ok()) << c.what;
        EXPECT_TRUE(trace.contains(c.traced)) << c.what;
        EXPECT_TRUE(art->bounds().isEmpty()) << c.what;
        EXPECT_FALSE(rasterise(*art, {1, 1}, kMaxRasterPixels).surface) << c.what;
    }
}

}  // namespace
}  // namespace rt
