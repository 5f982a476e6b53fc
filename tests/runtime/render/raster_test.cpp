// The pieces under the tree walk: rasterising art, compositing, blurring.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "pixels.h"
#include "runtime/render/blur.h"
#include "runtime/render/composite.h"
#include "runtime/render/raster_cache.h"

namespace rt {
namespace {

using test::Argb;
using test::pixelAt;
using test::RectArt;

// Checks the steps between a piece of art and the target surface one at a time, against pixels and
// counters worked out by hand. Art is painted at a RasterScale into a Raster, which carries its
// own pixel offset; the cache holds rasters per art and scale; a matrix that takes in the offset
// then places them on the target. The cache and the scratch surfaces measure time in endFrame()
// calls, so where a test calls it decides what is still held. The paint counter of RectArt tells a
// reused raster from a new one.
TEST(RasterScale, SignedAxesWithoutRotationAxisLengthsWith) {
    // Without rotation the diagonal is taken as it stands, sign included, so a mirrored axis keeps
    // its -3. The translation of 50, 60 plays no part.
    EXPECT_EQ((RasterScale{2, -3}), RasterScale::of({2, 0, 0, -3, 50, 60}));
    const double c = std::cos(0.5), s = std::sin(0.5);
    // With rotation each axis gives the length of its column: (2c, 2s) has length 2 and (-3s, 3c)
    // length 3, at whatever angle.
    RasterScale rotated = RasterScale::of({2 * c, 2 * s, -3 * s, 3 * c, 0, 0});
    EXPECT_NEAR(rotated.sx, 2, 1e-6);
    EXPECT_NEAR(rotated.sy, 3, 1e-6);
}

TEST(Rasterise, PaintsAtScaleWithItsOffset) {
    // Bounds of -2 to 2 by -3 to 3 at scale 2 span -4 to 4 by -6 to 6, hence 8 x 12 pixels. The
    // raster's x and y keep the negative corner, which the surface itself cannot express.
    RectArt art({-2, -3, 4, 6}, 1, 0, 0, 0.5);
    Raster r = rasterise(art, {2, 2});
    ASSERT_TRUE(r.surface);
    EXPECT_EQ(-4, r.x);
    EXPECT_EQ(-6, r.y);
    EXPECT_EQ(8, r.width());
    EXPECT_EQ(12, r.height());
    // Cairo premultiplies: red at half alpha is stored as 128 in both alpha and red.
    EXPECT_EQ((Argb{128, 128, 0, 0}), pixelAt(r.surface.get(), 0, 0));
    EXPECT_EQ((Argb{128, 128, 0, 0}), pixelAt(r.surface.get(), 7, 11));
}

TEST(Rasterise, OpaqueDrawingsBecomeOpaqueSurfaces) {
    // Art 3.5 wide still needs four columns, the last half covered. That column has alpha 128, so
    // the surface must keep its alpha channel although the paint is opaque.
    RectArt whole({0, 0, 4, 4}, 1, 0, 0), partial({0, 0, 3.5, 4}, 1, 0, 0);
    Raster r = rasterise(whole, {1, 1});
    EXPECT_EQ(CAIRO_FORMAT_RGB24, cairo_image_surface_get_format(r.surface.get()));
    EXPECT_EQ(test::kRed, pixelAt(r.surface.get(), 3, 3));
    Raster p = rasterise(partial, {1, 1});
    EXPECT_EQ(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_format(p.surface.get()));
    EXPECT_EQ(128, pixelAt(p.surface.get(), 3, 0).a);
}

TEST(Rasterise, NothingForEmptyArtZeroScaleOrTooManyPixels) {
    RectArt empty({0, 0, 0, 10}, 1, 0, 0), big({0, 0, 100, 100}, 1, 0, 0);
    EXPECT_FALSE(rasterise(empty, {1, 1}, kMaxRasterPixels).surface);
    EXPECT_FALSE(rasterise(big, {0, 1}, kMaxRasterPixels).surface);
    // The art needs 100 x 100 = 10000 pixels: a limit of 9999 refuses it, 10001 lets it through.
    EXPECT_FALSE(rasterise(big, {1, 1}, 100 * 100 - 1).surface);
    EXPECT_TRUE(rasterise(big, {1, 1}, 100 * 100 + 1).surface);
}

TEST(RasterCache, RedrawsOnScaleOrVersionChangeOnly) {
    auto art = std::make_shared<RectArt>(Rect{0, 0, 10, 10}, 0, 1, 0);
    RasterCache cache;
    const Raster* first = cache.get(art, {1, 1});
    ASSERT_NE(nullptr, first);
    // A hit returns the very same Raster, so comparing pointers shows that nothing was made anew.
    EXPECT_EQ(first, cache.get(art, {1, 1}));
    EXPECT_EQ(1, art->paints);

    cache.get(art, {2, 2});
    EXPECT_EQ(2, art->paints);
    cache.get(art, {1, 1});
    EXPECT_EQ(2, art->paints) << "each scale keeps its own raster";

    // The art stays the same object at the same scale but its content differs, so the {1, 1} entry
    // is stale. This is the third paint, after those for {1, 1} and {2, 2}.
    art->resize({0, 0, 20, 10});
    const Raster* resized = cache.get(art, {1, 1});
    EXPECT_EQ(3, art->paints);
    EXPECT_EQ(20, resized->width());
    EXPECT_EQ(3u, cache.rasterisations());
}

TEST(RasterCache, ReportsTooLargeArtAndDropsUnusedEntries) {
    auto huge = std::make_shared<RectArt>(Rect{0, 0, 1e5, 1e5}, 0, 1, 0);
    RasterCache cache;
    bool tooLarge = false;
    EXPECT_EQ(nullptr, cache.get(huge, {1, 1}, &tooLarge));
    EXPECT_TRUE(tooLarge);

    auto kept = std::make_shared<RectArt>(Rect{0, 0, 4, 4}, 0, 1, 0);
    cache.get(kept, {1, 1});
    // This drops the last reference. The cache must not keep the art alive, or its entry would
    // outlast it; `kept` is still held and recently used, so its entry stays.
    huge.reset();
    cache.endFrame();
    EXPECT_EQ(1u, cache.size()) << "the entry of a destroyed art goes at once";
    // The bound is inclusive: kKeepFrames + 1 more frames without a use carry the entry past its
    // keeping time.
    for (std::uint64_t i = 0; i <= RasterCache::kKeepFrames; ++i) cache.endFrame();
    EXPECT_EQ(0u, cache.size());
}

TEST(RasterCache, KeepsToItsBudgetDroppingIdleRastersFirstThenPaintingVectors) {
    auto a = std::make_shared<RectArt>(Rect{0, 0, 20, 20}, 0, 1, 0);
    auto b = std::make_shared<RectArt>(Rect{0, 0, 20, 20}, 1, 0, 0);
    auto c = std::make_shared<RectArt>(Rect{0, 0, 20, 20}, 0, 0, 1);
    RasterCache cache;
    cache.setBudget(1000);  // two rasters of 400 pixels fit, three do not
    ASSERT_NE(nullptr, cache.get(a, {1, 1}));
    cache.endFrame();
    ASSERT_NE(nullptr, cache.get(b, {1, 1}));
    ASSERT_NE(nullptr, cache.get(c, {1, 1})) << "a, idle since the frame before, makes room";
    EXPECT_EQ(800, cache.pixels());
    EXPECT_EQ(2u, cache.size());

    bool tooLarge = false;
    EXPECT_EQ(nullptr, cache.get(a, {1, 1}, &tooLarge)) << "b and c are drawn in this frame: a waits";
    EXPECT_TRUE(tooLarge) << "and is painted as vectors meanwhile";
    EXPECT_EQ(800, cache.pixels());

    // The first endFrame() closes the frame that used b and c, the second drops the entry of the
    // destroyed c. That leaves the 400 pixels of b, and a brings the sum back to 800.
    cache.endFrame();
    c.reset();
    cache.endFrame();
    EXPECT_NE(nullptr, cache.get(a, {1, 1}, &tooLarge)) << "c is gone: a fits again";
    EXPECT_FALSE(tooLarge);
    EXPECT_EQ(800, cache.pixels());
}

TEST(RasterCache, WarmingPaintsBandByBandAndAUseFinishesIt) {
    // Half alpha makes a bad seam visible in the comparison below: a row blended twice would have
    // alpha near 191 instead of 128, and a skipped row would be clear.
    auto art = std::make_shared<RectArt>(Rect{0, 0, 40, 300}, 1, 0, 0, 0.5);
    RasterCache cache;
    int asked = 0;
    // The callback is asked after a band, not before it, so a call makes progress even when time
    // is already up, as the next call shows.
    EXPECT_FALSE(cache.warm(art, {1, 1}, [&] { return ++asked >= 2; })) << "time ran out after two bands";
    EXPECT_EQ(2, art->paints);
    EXPECT_FALSE(cache.warm(art, {1, 1}, [] { return true; }));
    EXPECT_EQ(3, art->paints) << "the next band goes on where it stopped";

    const Raster* r = cache.get(art, {1, 1});
    ASSERT_TRUE(r);
    EXPECT_EQ(5, art->paints) << "a use paints the rest at once";
    // Five paints, yet one rasterisation: the bands of one raster are counted together.
    EXPECT_EQ(1u, cache.rasterisations());
    const Raster whole = rasterise(RectArt(Rect{0, 0, 40, 300}, 1, 0, 0, 0.5), {1, 1});
    for (int y : {0, 63, 64, 200, 299}) EXPECT_EQ(pixelAt(whole.surface.get(), 20, y), pixelAt(r->surface.get(), 20, y)) << y;
    EXPECT_TRUE(cache.warm(art, {1, 1}, [] { return true; })) << "a whole raster is only kept";
    EXPECT_EQ(5, art->paints);
}

TEST(ScratchSurfaces, GoWhenTooLargeForWhatTheFramesAsk) {
    ScratchSurfaces scratch;
    scratch.at(0, 4000, 10);
    scratch.at(1, 30, 30);
    EXPECT_EQ(4000 * 10 + 30 * 30, scratch.pixels());
    scratch.limit(100, 100);
    EXPECT_EQ(30 * 30, scratch.pixels()) << "wider than the stage: let go at once";

    // Slot 0 is asked for in each frame and slot 1 in none, so only the 30 x 30 surface ages out.
    for (std::uint64_t i = 0; i < 2 * ScratchSurfaces::kKeepFrames; ++i) {
        scratch.at(0, 20, 20);
        scratch.endFrame();
    }
    EXPECT_EQ(20 * 20, scratch.pixels()) << "unused for a while: let go";
    // One large request grows slot 0 to 40000 pixels, then each frame asks for 3600. The release
    // has to fall on the loop's last endFrame(): after an earlier one, the next at() would have
    // made a surface again and pixels() would not be 0. The number of rounds is therefore part of
    // the test.
    scratch.at(0, 200, 200);
    for (std::uint64_t i = 0; i < 2 * ScratchSurfaces::kKeepFrames; ++i) {
        scratch.at(0, 60, 60);
        scratch.endFrame();
    }
    EXPECT_EQ(0, scratch.pixels()) << "asked for much less for a while: let go";
    scratch.at(0, 60, 60);
    EXPECT_EQ(60 * 60, scratch.pixels()) << "and made again at the size asked";
}

TEST(Composite, TranslationSnapsToWholePixels) {
    auto target = test::stageSurface(8, 8);
    RectArt art({0, 0, 2, 2}, 0, 0, 1);
    Raster r = rasterise(art, {1, 1}, kMaxRasterPixels);
    CairoPtr cr(cairo_create(target.get()));
    // 3.4 and 2.6 both round to 3, so the 2 x 2 raster fills pixels 3 and 4 on each axis, with no
    // blended edge.
    compositeSurface(cr.get(), r.surface.get(), rasterToDevice({1, 0, 0, 1, 3.4, 2.6}, r));
    EXPECT_EQ(test::kBlue, pixelAt(target.get(), 3, 3));
    EXPECT_EQ(test::kBlue, pixelAt(target.get(), 4, 4));
    EXPECT_EQ(test::kClear, pixelAt(target.get(), 5, 4));
    EXPECT_EQ(test::kClear, pixelAt(target.get(), 3, 2));
}

TEST(Composite, RotationFiltersBilinearlyAndAlphaAndOperatorsApply) {
    auto target = test::stageSurface(16, 16);
    RectArt art({-4, -4, 8, 8}, 1, 1, 1);
    Raster r = rasterise(art, {1, 1}, kMaxRasterPixels);
    CairoPtr cr(cairo_create(target.get()));
    const double c = std::cos(M_PI / 4), s = std::sin(M_PI / 4);
    // Turned by 45 degrees about (8, 8), the square reaches 4 * sqrt(2), about 5.7 pixels, above
    // the centre, to y 2.3. So (8, 4) is covered.
    compositeSurface(cr.get(), r.surface.get(), rasterToDevice({c, s, -s, c, 8, 8}, r), {.alpha = 0.5});
    EXPECT_TRUE(test::near(Argb{128, 128, 128, 128}, pixelAt(target.get(), 8, 8)));
    EXPECT_TRUE(test::near(Argb{128, 128, 128, 128}, pixelAt(target.get(), 8, 4))) << "the diamond reaches up";
    EXPECT_EQ(test::kClear, pixelAt(target.get(), 3, 3)) << "the corner stays outside";

    // DEST_OUT removes the target in proportion to the source's alpha. The square is opaque here,
    // so the half-white below it goes entirely.
    compositeSurface(cr.get(), r.surface.get(), rasterToDevice({1, 0, 0, 1, 8, 8}, r),
                     {.op = CAIRO_OPERATOR_DEST_OUT});
    EXPECT_EQ(test::kClear, pixelAt(target.get(), 8, 8));
}

TEST(Composite, ATurnOfAFractionOfAPixelIsDroppedAroundTheCentre) {
    RectArt art({0.3, 0.6, 20.5, 15.2}, 1, 0.5, 0, 0.8);
    Raster r = rasterise(art, {1, 1}, kMaxRasterPixels);
    const double w = r.width(), h = r.height();
    auto drawn = [&](const Matrix& m) {
        SurfacePtr target = test::stageSurface(48, 48);
        CairoPtr cr(cairo_create(target.get()));
        compositeSurface(cr.get(), r.surface.get(), m);
        return target;
    };
    // Builds the matrix with the turn left out, solving the translation so that the raster's
    // centre stays put. For a 21 x 16 raster at 0.01 rad, the turn shifts the centre by -0.015 * 8
    // = -0.12 in x, so the translation becomes 10.13 rather than 10.25.
    auto sameCentre = [&](const Matrix& m) {
        const Point centre = m.apply({w / 2, h / 2});
        return Matrix{m.a, 0, 0, m.d, centre.x - m.a * w / 2, centre.y - m.d * h / 2};
    };
    struct Case {
        const char* what;
        double radians;
        bool dropped;
    };
    // At 1.5 times, 0.01 rad moves the corners by about a sixth of a pixel, 0.03 rad by half a pixel.
    for (const Case& c : {Case{"a hundredth of a radian", 0.01, true}, Case{"three hundredths", 0.03, false}}) {
        const Matrix turned{1.5 * std::cos(c.radians), 1.5 * std::sin(c.radians), -1.5 * std::sin(c.radians),
                            1.5 * std::cos(c.radians), 10.25, 6.5};
        SurfacePtr a = drawn(turned), b = drawn(sameCentre(turned));
        bool same = true;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) same = same && pixelAt(a.get(), x, y) == pixelAt(b.get(), x, y);
        // Checked both ways: the small turn must match the straight drawing in each pixel, the
        // larger one must differ somewhere.
        EXPECT_EQ(c.dropped, same) << c.what;
    }
}

TEST(Blur, SpreadsOpaquePixelsKeepingTheirSum) {
    auto src = test::stageSurface(9, 9);
    {
        CairoPtr cr(cairo_create(src.get()));
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_rectangle(cr.get(), 4, 4, 1, 1);
        cairo_fill(cr.get());
    }
    // One pass of width 3 reaches one pixel to each side, so 9 x 9 grows to 11 x 11 and the source
    // pixel (4, 4) lands on (5, 5).
    Blurred b = blurSurface(src.get(), 3, 3, 1);
    ASSERT_TRUE(b.surface);
    EXPECT_EQ(1, b.padX);
    EXPECT_EQ(1, b.padY);
    EXPECT_EQ(11, cairo_image_surface_get_width(b.surface.get()));
    int sum = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x) sum += pixelAt(b.surface.get(), x, y).a;
    // The nine pixels each hold about 255 / 9 = 28, which makes 252; the tolerance leaves room for
    // that rounding.
    EXPECT_NEAR(255, sum, 12);
    const Argb centre = pixelAt(b.surface.get(), 5, 5);
    EXPECT_EQ(pixelAt(b.surface.get(), 4, 6), centre) << "a 3-wide box spreads evenly";
    EXPECT_EQ(test::kClear, pixelAt(b.surface.get(), 7, 5));
    EXPECT_NEAR(255 / 9, centre.a, 1);
}

TEST(Blur, WidthOneLeavesAxisSharp) {
    auto src = test::stageSurface(5, 5);
    {
        CairoPtr cr(cairo_create(src.get()));
        cairo_set_source_rgb(cr.get(), 1, 0, 0);
        cairo_rectangle(cr.get(), 2, 2, 1, 1);
        cairo_fill(cr.get());
    }
    // Three passes of width 4 reach 3 * 2 = 6 rows, so the source pixel moves to (2, 8). Width 1
    // reaches nothing and adds no padding, which leaves column 1 clear.
    Blurred b = blurSurface(src.get(), 1, 4, 3);
    EXPECT_EQ(0, b.padX);
    EXPECT_EQ(6, b.padY);
    EXPECT_EQ(test::kClear, pixelAt(b.surface.get(), 1, 8));
    EXPECT_GT(pixelAt(b.surface.get(), 2, 8).a, 0);
}

}  // namespace
}  // namespace rt
