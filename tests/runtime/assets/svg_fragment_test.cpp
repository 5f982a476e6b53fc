/*
 * Checks that a piece of SVG, joined to a shared prologue, can be measured and painted with cairo.
 * A test builds the fragment, moves the origin to a known pixel, paints, and compares single
 * pixels. Input that cannot be parsed must leave the surface untouched and show up in the trace.
 */
#include "runtime/assets/svg_fragment.h"

#include <gtest/gtest.h>

#include "runtime/base/trace.h"
#include "runtime/render/surface.h"
#include "../render/pixels.h"

namespace rt {
namespace {

// The <svg> element is left open because the drawing's own elements follow it. Both stops of the
// gradient are red, so a filled area has one colour wherever a pixel is read.
std::shared_ptr<const std::string> prologue() {
    return std::make_shared<const std::string>(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" overflow=\"visible\"><defs>"
        "<linearGradient id=\"red\"><stop offset=\"0\" stop-color=\"#f00\"/><stop offset=\"1\" stop-color=\"#f00\"/>"
        "</linearGradient></defs>");
}

TEST(SvgFragment, MeasuresAndPaintsAroundTheRegistrationPoint) {
    SvgFragment art(prologue(), "<rect x=\"-20\" y=\"-10\" width=\"40\" height=\"20\" fill=\"url(#red)\" "
                                "stroke=\"#00f\" stroke-width=\"4\"/>",
                    "t.svg:1");
    EXPECT_EQ(art.bounds(false), (Rect{-20, -10, 40, 20}));
    // Half of the stroke's width of 4 lies outside the shape, which adds 2 on every side: -20
    // becomes -22 and 40 becomes 44.
    EXPECT_EQ(art.bounds(true), (Rect{-22, -12, 44, 24}));

    SurfacePtr s = makeSurface(64, 64);
    cairo_t* cr = cairo_create(s.get());
    cairo_translate(cr, 32, 32);
    art.paint(cr);
    cairo_destroy(cr);
    EXPECT_TRUE(test::near(test::pixelAt(s.get(), 32, 32), test::kRed)) << "the shared gradient is found";
    // Pixel 11 is x = -21 in the drawing, inside the left stroke that runs from -22 to -18.
    EXPECT_TRUE(test::near(test::pixelAt(s.get(), 11, 32), test::kBlue)) << "left of the origin is drawn";
    EXPECT_EQ(test::pixelAt(s.get(), 5, 5), test::kClear);
}

TEST(SvgFragment, ATranslucentPartIsDrawnAtAHugeScale) {
    TraceCapture trace;
    SvgFragment art(prologue(), "<circle cx=\"10\" cy=\"10\" r=\"8\" fill=\"#f00\" opacity=\"0.5\"/>", "huge.svg:3");
    for (double scale : {1.0, 40.0, 400.0}) {
        SurfacePtr s = makeSurface(16, 16);
        cairo_t* cr = cairo_create(s.get());
        cairo_translate(cr, 8 - 10 * scale, 8 - 10 * scale);  // the circle's centre on pixel (8, 8)
        // Scaling after the translation leaves the offset in pixels: at 400 the centre lands on
        // -3992 + 4000 = 8. The circle is then 6400 pixels across on a surface of 16.
        cairo_scale(cr, scale, scale);
        art.paint(cr);
        cairo_destroy(cr);
        // cairo stores premultiplied colour, so half-transparent red has 128 in red as well as in
        // alpha.
        EXPECT_TRUE(test::near(test::pixelAt(s.get(), 8, 8), {128, 128, 0, 0})) << "at " << scale;
    }
    EXPECT_FALSE(trace.contains("cannot draw"));
}

TEST(SvgFragment, ABrokenDrawingIsTracedAndDrawsNothing) {
    TraceCapture trace;
    SvgFragment art(prologue(), "<rect width=\"10\" height=\"10\">", "broken.svg:7");
    EXPECT_TRUE(art.bounds().isEmpty());
    SurfacePtr s = makeSurface(8, 8);
    cairo_t* cr = cairo_create(s.get());
    art.paint(cr);
    cairo_destroy(cr);
    EXPECT_EQ(test::pixelAt(s.get(), 2, 2), test::kClear);
    EXPECT_TRUE(trace.contains("[assets] cannot read drawing broken.svg:7"));
}

}  // namespace
}  // namespace rt
