// Pixel tests of the tree walk on a 64 x 64 stage (cleared to opaque black).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "pixels.h"
#include "runtime/base/trace.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/container.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/render/ahead.h"
#include "runtime/render/png.h"
#include "runtime/render/renderer.h"
#include "runtime/render/svg_art.h"

namespace rt {
namespace {

using test::Argb;

// Builds small display trees, draws them with CairoRenderer and compares single pixels and the
// renderer's counters with values worked out by hand. A fixture keeps one stage, target and
// renderer for a whole test, so caches and counters carry over from frame to frame. Reading a
// pixel through the fixture draws a frame first, which makes the order and number of reads part of
// the tests about reuse, skipping and settling. Layers with erased holes are also compared with a
// second, fresh renderer. The last tests leave the stage walk aside and take snapshots of
// subtrees.
constexpr Argb kBlack{255, 0, 0, 0};

// The rectangle lies in the shape's own coordinates, so a position or scale set later on the node
// comes on top of x and y.
std::shared_ptr<Shape> box(std::uint32_t color, double x, double y, double w, double h, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// GoogleTest makes a new fixture object for each test, so caches are empty and counters stand at
// zero at the start.
class RendererTest : public ::testing::Test {
protected:
    // Draws a frame before it reads, so two calls in a row are two frames. To look at more pixels
    // of the same frame, read `target` directly.
    Argb at(int x, int y) {
        renderer.render(*stage, target.get());
        return test::pixelAt(target.get(), x, y);
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(64, 64);
    // Kept for the whole test: a frame drawn to a different target cannot build on the frame
    // before.
    SurfacePtr target = test::stageSurface();
    CairoRenderer renderer;
};

TEST_F(RendererTest, NestedTransformsPlaceContent) {
    auto outer = stage->addChild(std::make_shared<Sprite>());
    outer->setPosition(10, 10);
    outer->setScale(2);
    auto inner = outer->addChild(box(0xff0000, 0, 0, 5, 5));
    // The inner offset is scaled by its parent: 10 + 2 * 3 = 16. The box thus covers x 16 to 26
    // and y 10 to 20, and the pixels read lie just inside and just outside.
    inner->setX(3);
    EXPECT_EQ(test::kRed, at(16, 10));
    EXPECT_EQ(test::kRed, at(25, 19));
    EXPECT_EQ(kBlack, at(15, 10));
    EXPECT_EQ(kBlack, at(26, 19));

    outer->setRotation(90);  // (x, y) -> (-y, x): the box now spans x 0..10, y 16..26
    EXPECT_EQ(test::kRed, at(5, 20));
    EXPECT_EQ(kBlack, at(16, 10));
}

TEST_F(RendererTest, AlphaMultipliesDownTheTree) {
    auto outer = stage->addChild(std::make_shared<Sprite>());
    outer->setAlpha(0.5);
    auto inner = outer->addChild(box(0xffffff, 0, 0, 32, 32));
    inner->setAlpha(0.5);
    stage->addChild(box(0xffffff, 32, 0, 32, 32, 0.5));
    // 0.5 * 0.5 leaves a quarter of white over black, 64; the single 0.5 beside it gives 128.
    EXPECT_TRUE(test::near(Argb{255, 64, 64, 64}, at(10, 10)));
    EXPECT_TRUE(test::near(Argb{255, 128, 128, 128}, at(40, 10)));
}

TEST_F(RendererTest, HiddenAndFullyTransparentNodesAreNotDrawn) {
    stage->addChild(box(0xff0000, 0, 0, 64, 64))->setVisible(false);
    auto parent = stage->addChild(std::make_shared<Sprite>());
    // The child is opaque and visible itself; the zero alpha of its parent is enough to keep it
    // off the stage.
    parent->setAlpha(0);
    parent->addChild(box(0x00ff00, 0, 0, 64, 64));
    EXPECT_EQ(kBlack, at(10, 10));
}

TEST_F(RendererTest, EachFrameStartsFromBlackWhateverCoversIt) {
    auto cover = stage->addChild(box(0xff0000, 0, 0, 64, 64));
    EXPECT_EQ(test::kRed, at(40, 40));
    // The target still holds red from the frame before. Half white over that would give (255, 128,
    // 128), so an even grey proves that the frame was cleared first.
    cover->graphics().clear();
    cover->graphics().beginFill(0xffffff, 0.5);
    cover->graphics().drawRect(0, 0, 64, 64);
    EXPECT_TRUE(test::near(Argb{255, 128, 128, 128}, at(40, 40))) << "a translucent cover lies over black";

    auto clipped = stage->addChild(std::make_shared<Sprite>());
    clipped->addChild(box(0x0000ff, 0, 0, 64, 64));
    clipped->setScrollRect(Rect{0, 0, 32, 32});
    // The pixels outside the clip held grey in the last frame. If the opaque 64 x 64 box were
    // taken to cover the stage, the clear would be left out and the grey would stay at (40, 40).
    cover->setVisible(false);
    EXPECT_EQ(test::kBlue, at(10, 10));
    EXPECT_EQ(kBlack, at(40, 40)) << "an opaque cover clipped smaller does not stand in for the clear";
}

TEST_F(RendererTest, EraseInsideALayerWipesTheGroupOnly) {
    stage->addChild(box(0x0000ff, 0, 0, 64, 64));
    auto night = stage->addChild(std::make_shared<Sprite>());
    night->setBlendMode(BlendMode::Layer);
    night->addChild(box(0xff0000, 0, 0, 64, 64));
    auto patch = night->addChild(box(0xffffff, 20, 20, 10, 10));
    patch->setBlendMode(BlendMode::Erase);
    EXPECT_EQ(test::kBlue, at(25, 25)) << "the group is wiped where the patch lies, showing what is below";
    EXPECT_EQ(test::kRed, at(10, 10));

    // Half of the red group remains and half of the blue below shows through, hence 128 and 127.
    patch->setAlpha(0.5);
    EXPECT_TRUE(test::near(Argb{255, 128, 0, 127}, at(25, 25))) << "a half-opaque patch wipes half";

    patch->setVisible(false);
    EXPECT_EQ(test::kRed, at(25, 25));

    patch->setVisible(true);
    patch->setAlpha(1);
    // Without a layer there is no group to wipe. The patch must neither cut through to the blue
    // stage content nor be painted as a white box.
    night->setBlendMode(BlendMode::Normal);
    EXPECT_EQ(test::kRed, at(25, 25)) << "outside a layer, erasing does nothing";
}

// A layer of a sheet of one colour with holes erased in it is drawn from a
// kept raster of its holes. Beside it, the same layer with one more child
// that draws nothing, which is grouped as any layer: both draw alike.
class SheetWithHoles : public RendererTest {
protected:
    // The stage below is red on the left and a half-transparent blue on the right, so a hole of
    // wrong strength or place changes the colour in either half. The sheet is translucent too,
    // which brings its own alpha into the sum. `layer` is ready here although it is declared
    // further down: member initialisers run before the constructor's body.
    SheetWithHoles() {
        stage->addChild(box(0xff0000, 0, 0, 32, 64));
        stage->addChild(box(0x0000ff, 32, 0, 32, 64, 0.5));
        layer->setBlendMode(BlendMode::Layer);
        stage->addChild(layer);
        sheet = layer->addChild(box(0x102040, 0, 0, 64, 64, 0.6));
    }

    NodePtr hole(double x, double y, double w, double h) {
        auto patch = layer->addChild(box(0xffffff, x, y, w, h));
        patch->setBlendMode(BlendMode::Erase);
        return patch;
    }

    // The first pixel where the layer and its grouped twin differ by more
    // than `tolerance` in a channel, or "".
    std::string differsFromGroup(int tolerance = 2) {
        // Both surfaces are new on each call, so neither renderer can skip the frame as unchanged.
        SurfacePtr kept = test::stageSurface(), grouped = test::stageSurface();
        // The fixture's renderer draws before the extra child is added, so its kept raster is
        // judged over many calls without ever meeting the grouped form.
        renderer.render(*stage, kept.get());
        auto nothing = layer->addChild(box(0xffffff, 0, 0, 4, 4, 0));
        // A temporary renderer has no rasters from earlier steps, so a stale one in the fixture's
        // renderer shows up as a difference.
        CairoRenderer().render(*stage, grouped.get());
        // Taken out again before the comparison, so that an early return cannot leave the tree
        // changed for the next step.
        layer->removeChild(nothing.get());
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const Argb p = test::pixelAt(kept.get(), x, y), q = test::pixelAt(grouped.get(), x, y);
                if (!test::near(p, q, tolerance))
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(p.r) + " " +
                           std::to_string(p.g) + " " + std::to_string(p.b) + " against " + std::to_string(q.r) + " " +
                           std::to_string(q.g) + " " + std::to_string(q.b);
            }
        return "";
    }

    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    NodePtr sheet;
};

TEST_F(SheetWithHoles, DrawsAsItsGroupWould) {
    // Turned art in the kept raster is painted as vectors, not as a turned
    // raster: its antialiased edges differ by a few levels.
    constexpr int kTurned = 6;
    struct Case {
        const char* what;
        std::function<void()> change;
        int tolerance = 2;
    };
    // Set by the first case and used by later ones, which capture it by reference.
    NodePtr half;
    // The cases build on each other: each changes the tree the one before left behind. They cannot
    // be reordered or run alone, and from the turned hole on, most need the wider tolerance.
    const Case cases[] = {
        {"overlapping holes, one half-opaque, one past the sheet",
         [&] {
             hole(10, 10, 20, 20);
             half = hole(20, 20, 20, 14);
             half->setAlpha(0.5);
             // Spans x 50 to 80 and y -8 to 12, so it sticks out of the 64 x 64 sheet at the top
             // and on the right.
             hole(50, -8, 30, 20);
         }},
        {"a turned hole made of two pieces",
         [&] {
             auto turned = layer->addChild(std::make_shared<Sprite>());
             turned->setBlendMode(BlendMode::Erase);
             turned->addChild(box(0xffffff, 0, 0, 12, 12));
             turned->addChild(box(0xffffff, 6, 14, 6, 6, 0.7));
             turned->setPosition(40, 30);
             turned->setRotation(30);
         },
         kTurned},
        {"a hole hidden", [&] { half->setVisible(false); }, kTurned},
        {"every hole hidden",
         [&] {
             for (const NodePtr& child : layer->children())
                 if (child != sheet) child->setVisible(false);
         }},
        {"shown again",
         [&] {
             // `half` is left out and stays hidden from here on.
             for (const NodePtr& child : layer->children())
                 if (child != half) child->setVisible(true);
         },
         kTurned},
        {"the sheet narrower and moved under a moved layer",
         [&] {
             // The sheet becomes 48 wide and covers x -20 to 28 within the layer. The turned hole,
             // at about x 34 to 50, now lies beside it and has nothing to wipe there.
             layer->setPosition(7, 3);
             sheet->setX(-20);
             sheet->setScaleX(0.75);
         },
         kTurned},
        {"the layer half-opaque", [&] { layer->setAlpha(0.5); }, kTurned},
        {"the layer scaled", [&] { layer->setScale(1.5); }, kTurned},
        {"the sheet's colour changed",
         [&] {
             // The cast holds because box() made the sheet as a Shape. Only the sheet's fill
             // changes here; the holes are left as they were.
             auto& g = std::static_pointer_cast<Shape>(sheet)->graphics();
             g.clear();
             g.beginFill(0xffee00, 0.4);
             g.drawRect(0, 0, 80, 64);
             g.endFill();
         },
         kTurned},
    };
    for (const Case& c : cases) {
        c.change();
        // Comparing with an empty string makes a failure print the first differing pixel and both
        // colours.
        EXPECT_EQ("", differsFromGroup(c.tolerance)) << c.what;
    }
}

TEST_F(SheetWithHoles, MovingTheLayerOrTheSheetKeepsTheHolesRaster) {
    auto patch = hole(10, 10, 20, 20);
    // The first frame draws the holes' raster, so the count taken next already includes it.
    at(0, 0);
    const auto drawn = renderer.groups().redraws();
    for (int step = 1; step <= 5; ++step) {
        // The two shifts cancel on the stage: at step 2 the layer is at -6 and the sheet at 6
        // within it. The holes therefore slide across a sheet that stands still.
        layer->setX(-3 * step);
        sheet->setX(3 * step);  // kept under the stage, as a night sheet is
        EXPECT_EQ("", differsFromGroup()) << "step " << step;
    }
    EXPECT_EQ(drawn, renderer.groups().redraws());

    // The raster holds the holes in the layer's coordinates. This move changes them there, unlike
    // the steps above, and costs exactly one redraw.
    patch->setX(12);
    EXPECT_EQ("", differsFromGroup());
    EXPECT_EQ(drawn + 1, renderer.groups().redraws()) << "a hole that moves in the layer is drawn anew";
}

TEST_F(RendererTest, MaskClipsToItsShapeAndIsNotDrawnItself) {
    auto content = stage->addChild(box(0xff0000, 0, 0, 64, 64));
    auto mask = stage->addChild(std::make_shared<Shape>());
    mask->graphics().beginFill(0x00ff00);
    mask->graphics().drawCircle(32, 32, 10);
    content->setMask(mask);
    EXPECT_EQ(test::kRed, at(32, 32));
    EXPECT_EQ(test::kRed, at(32, 24));
    // The middle of this pixel is 8.5 off the centre on both axes, about 12 away and so beyond the
    // radius of 10, though the circle's bounds start at 22.
    EXPECT_EQ(kBlack, at(23, 23)) << "inside the circle's bounds but off its shape";
    EXPECT_EQ(kBlack, at(5, 5));

    mask->setX(20);  // the mask follows its own place in the tree
    EXPECT_EQ(test::kRed, at(52, 32));
    EXPECT_EQ(kBlack, at(32, 32));
}

TEST_F(RendererTest, ScrollRectClipsAndScrolls) {
    auto view = stage->addChild(std::make_shared<Sprite>());
    view->addChild(box(0x0000ff, 0, 0, 200, 200));
    view->addChild(box(0x00ff00, 40, 40, 4, 4));
    view->setPosition(5, 5);
    // Content point (40, 40) lands on the node's position (5, 5), and 20 pixels show from there:
    // stage pixels 5 to 24. (24, 24) is content (59, 59), past the green patch.
    view->setScrollRect(Rect{40, 40, 20, 20});
    EXPECT_EQ(test::kGreen, at(5, 5)) << "the rectangle's corner shows at the origin";
    EXPECT_EQ(test::kBlue, at(24, 24));
    EXPECT_EQ(kBlack, at(25, 25));
    EXPECT_EQ(kBlack, at(4, 10));
}

TEST_F(RendererTest, ColourTransformsTintAndOffset) {
    auto tinted = stage->addChild(box(0xffffff, 0, 0, 32, 32));
    tinted->setColorTransform(ColorTransform::tint(0x00ff00));
    auto parent = stage->addChild(std::make_shared<Sprite>());
    // Four factors come first, then four offsets, in the order red, green, blue, alpha. Red
    // becomes 255 * 0.5 = 128 and blue 0 + 100.
    parent->setColorTransform({0.5, 1, 1, 1, 0, 0, 100, 0});
    parent->addChild(box(0xff0000, 32, 0, 32, 32));
    EXPECT_EQ(test::kGreen, at(10, 10));
    EXPECT_TRUE(test::near(Argb{255, 128, 0, 100}, at(40, 10))) << "a parent's transform reaches its children";
}

TEST_F(RendererTest, MultiplyAndAddBlendWithWhatIsBelow) {
    stage->addChild(box(0x808080, 0, 0, 64, 64));
    stage->addChild(box(0xff0000, 0, 0, 32, 32))->setBlendMode(BlendMode::Multiply);
    stage->addChild(box(0x0000ff, 32, 0, 32, 32))->setBlendMode(BlendMode::Add);
    // Multiply keeps 128 * 255 / 255 in red and turns the other channels to 0. Add leaves red and
    // green at 128 and stops blue, 128 + 255, at 255.
    EXPECT_TRUE(test::near(Argb{255, 128, 0, 0}, at(10, 10)));
    EXPECT_TRUE(test::near(Argb{255, 128, 128, 255}, at(40, 10)));
}

TEST_F(RendererTest, ArtIsRasterisedAgainOnScaleChangeNotOnMove) {
    auto piece = stage->addChild(box(0xff0000, 0, 0, 10, 10));
    at(0, 0);
    const auto first = renderer.rasters().rasterisations();
    // The fraction is snapped to whole pixels, to (20, 18), so the raster can be placed again
    // without being painted for a new subpixel offset.
    piece->setPosition(20.3, 17.8);
    EXPECT_EQ(test::kRed, at(20, 18));
    EXPECT_EQ(first, renderer.rasters().rasterisations());
    piece->setRotation(30);
    at(0, 0);
    EXPECT_EQ(first, renderer.rasters().rasterisations()) << "turning reuses the raster";
    piece->setScale(2);
    at(0, 0);
    EXPECT_EQ(first + 1, renderer.rasters().rasterisations());
    // The new rectangle lies inside the old box; it is the change to the drawing that calls for a
    // new raster, not a difference in its extent.
    piece->graphics().drawRect(0, 0, 1, 1);
    at(0, 0);
    EXPECT_EQ(first + 2, renderer.rasters().rasterisations()) << "changed art is drawn anew";
}

TEST_F(RendererTest, CloseUpsStaySharp) {
    auto eye = stage->addChild(std::make_shared<Shape>());
    eye->graphics().beginFill(0xffffff);
    eye->graphics().drawCircle(5, 5, 5);
    eye->setScale(5.6);  // a circle of radius 28 centred at (31, 28): row 28 spans x 3 to 59
    eye->setX(3);
    // The edge pixels are nearly covered and their neighbours fully: crisp, not a magnified blur.
    EXPECT_EQ(kBlack, at(2, 28));
    // Between rows 28 and 29 the circle draws in by at most 1 / 56 of a pixel, about 0.02, so the
    // edge pixel is almost fully covered. A magnified small raster would spread the edge over
    // several pixels.
    EXPECT_GT(at(3, 28).r, 230);
    EXPECT_EQ(test::kWhite, at(4, 28));
    EXPECT_EQ(test::kWhite, at(57, 28));
    EXPECT_GT(at(58, 28).r, 230);
    EXPECT_EQ(kBlack, at(59, 28));
}

TEST_F(RendererTest, UnchangedFramesAreSkipped) {
    auto piece = stage->addChild(box(0xff0000, 0, 0, 10, 10));
    at(0, 0);
    // Nothing changed since the first frame and the target is the same, so this one counts as
    // skipped.
    at(0, 0);
    EXPECT_EQ(1u, renderer.framesDrawn());
    EXPECT_EQ(1u, renderer.framesSkipped());
    piece->setX(5);
    EXPECT_EQ(test::kRed, at(14, 5));
    EXPECT_EQ(2u, renderer.framesDrawn());
    SurfacePtr other = test::stageSurface();
    renderer.render(*stage, other.get());
    EXPECT_EQ(3u, renderer.framesDrawn()) << "another target is drawn in full";
}

TEST_F(RendererTest, CacheAsBitmapKeepsTheSubtreeUntilItChanges) {
    auto group = stage->addChild(std::make_shared<Sprite>());
    group->setCacheAsBitmap(true);
    auto part = group->addChild(box(0x00ff00, 0, 0, 8, 8));
    EXPECT_EQ(test::kGreen, at(4, 4));
    EXPECT_EQ(1u, renderer.groups().redraws());
    // Position and alpha of the group itself are applied when its raster is placed, so they are no
    // part of what is kept.
    group->setPosition(30, 30);
    group->setAlpha(0.5);
    EXPECT_TRUE(test::near(Argb{255, 0, 128, 0}, at(34, 34)));
    EXPECT_EQ(1u, renderer.groups().redraws()) << "moving and fading reuse the kept raster";
    // A change below the group alters the raster's content. The part now covers stage x 40 to 48,
    // where (44, 34) lies.
    part->setX(10);
    EXPECT_TRUE(test::near(Argb{255, 0, 128, 0}, at(44, 34)));
    EXPECT_EQ(2u, renderer.groups().redraws());
    group->addChild(box(0xff0000, 0, 0, 2, 2));
    EXPECT_TRUE(test::near(Argb{255, 128, 0, 0}, at(30, 30)));
    EXPECT_EQ(3u, renderer.groups().redraws());
}

TEST_F(RendererTest, AGrowingBlurredPuffReusesItsRasterUntilItSettles) {
    auto puff = stage->addChild(box(0xffffff, 0, 0, 20, 20));
    puff->setFilters({BlurFilter{4, 4, 1}});
    puff->setPosition(10, 10);
    at(0, 0);
    struct Step {
        const char* what;
        double scale, alpha;
        std::uint64_t redraws;  // in all, after the step
    };
    // The scale is judged against the one the raster was drawn at: 1.1 against 1 is within the
    // slack, while 2.2 against 1.1 and 1.9 against 2.2 are not. The third step repeats the
    // second's scale, and that standstill triggers the exact redraw. Each row counts from the
    // state the previous row left.
    const Step steps[] = {
        {"a slight growth reuses the raster", 1.05, 1, 1},
        {"and so does the next", 1.1, 1, 1},
        {"standing still draws it at its exact scale", 1.1, 1, 2},
        {"fading never redraws", 1.1, 0.4, 2},
        {"doubling redraws", 2.2, 0.4, 3},
        {"shrinking back past the slack redraws", 1.9, 0.4, 4},
    };
    double x = 10;
    for (const Step& step : steps) {
        puff->setScale(step.scale);
        puff->setAlpha(step.alpha);
        // Without it the third step would repeat the second frame exactly in scale and alpha.
        puff->setX(x += 1);  // a move, so that every step draws a frame
        at(0, 0);
        EXPECT_EQ(step.redraws, renderer.groups().redraws()) << step.what;
    }
}

TEST_F(RendererTest, AReusedRasterIsScaledToItsNodesSize) {
    auto group = stage->addChild(std::make_shared<Sprite>());
    group->setCacheAsBitmap(true);
    group->addChild(box(0xffffff, 0, 0, 20, 20));
    at(0, 0);
    group->setScale(1.1);  // covers x 0 to 22
    EXPECT_GT(at(21, 10).r, 230);
    // Read from the target without a new frame: another at() would be a frame held still and would
    // redraw the raster before the count below is checked.
    EXPECT_EQ(kBlack, test::pixelAt(target.get(), 23, 10));
    EXPECT_EQ(1u, renderer.groups().redraws());
    // The tree is unchanged, yet this frame must not be skipped, because the group is still shown
    // from a raster of another scale.
    at(0, 0);
    EXPECT_EQ(2u, renderer.groups().redraws()) << "held still, it is drawn anew at its scale";
}

TEST_F(RendererTest, TurnedCachedSubtreesAreDrawnInTheirTurnedFrame) {
    // Cached, a turned subtree is painted turned, as sharp as its vectors
    // straight onto the stage; a blurred one is blurred unturned, then turned.
    auto cached = stage->addChild(std::make_shared<Sprite>());
    cached->addChild(box(0xff8000, -12, -8, 24, 16));
    cached->setCacheAsBitmap(true);
    cached->setPosition(31, 30);
    cached->setRotation(35);
    cached->setScale(1.4);
    SurfacePtr expected = test::stageSurface();
    {
        // The reference is painted by Cairo alone, with translation, rotation and scale in the
        // order the node applies them, over the same black ground.
        CairoPtr cr(cairo_create(expected.get()));
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        cairo_paint(cr.get());
        cairo_translate(cr.get(), 31, 30);
        cairo_rotate(cr.get(), 35 * M_PI / 180);
        cairo_scale(cr.get(), 1.4, 1.4);
        cairo_rectangle(cr.get(), -12, -8, 24, 16);
        cairo_set_source_rgb(cr.get(), 1, 128 / 255.0, 0);
        cairo_fill(cr.get());
    }
    renderer.render(*stage, target.get());
    // Resampling an unturned raster would be off by up to 61 on the edges.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_TRUE(test::near(test::pixelAt(expected.get(), x, y), test::pixelAt(target.get(), x, y), 12))
                << x << ", " << y;

    cached->setFilters({BlurFilter{6, 2, 2}});
    renderer.render(*stage, target.get());
    EXPECT_TRUE(test::near(test::pixelAt(expected.get(), 31, 30), test::pixelAt(target.get(), 31, 30)))
        << "the middle stays solid";
    // Along the long side the box ends 16.8 pixels out, the blur reaches 8 further.
    EXPECT_GT(test::pixelAt(target.get(), 50, 43).r, 0) << "the blur spreads along the turned long side";
    // Measured along the turned side, this pixel is about 27 from the centre, past the reach of
    // about 25; (50, 43), at about 24, is still within it.
    EXPECT_EQ(kBlack, test::pixelAt(target.get(), 53, 45));
}

TEST_F(RendererTest, BlurSoftensEdgesOnTheCachedSurface) {
    auto puff = stage->addChild(box(0xffffff, 20, 20, 24, 24));
    EXPECT_EQ(test::kWhite, at(20, 32));
    puff->setFilters({BlurFilter{8, 8, 3}});
    // The box runs from 20 to 44. Three passes of width 8 reach about 12 pixels, so (32, 32), 12
    // from each side, stays white, the edge falls to about half, and (14, 32), 6 outside, gets
    // some light.
    const Argb edge = at(20, 32), inside = at(32, 32), outside = at(14, 32);
    EXPECT_GT(edge.r, 60);
    EXPECT_LT(edge.r, 200);
    EXPECT_TRUE(test::near(test::kWhite, inside));
    EXPECT_GT(outside.r, 0) << "the blur spreads past the shape";
}

TEST_F(RendererTest, BitmapsDrawTheirPixels) {
    auto data = std::make_shared<BitmapData>(2, 2, 0xffff0000);
    data->setPixel32(1, 1, 0xff0000ff);
    auto bitmap = stage->addChild(std::make_shared<Bitmap>(data, true));
    bitmap->setPosition(10, 10);
    // Each bitmap pixel becomes 4 x 4 on the stage: red from 10 to 13, the blue one from 14 to 17.
    // (13, 13) is the last red pixel before the border, where smoothing would mix in blue.
    bitmap->setScale(4);
    EXPECT_EQ(test::kRed, at(10, 10));
    EXPECT_EQ(test::kBlue, at(17, 17));
    bitmap->setSmoothing(false);
    EXPECT_EQ(test::kRed, at(13, 13)) << "unsmoothed pixels stay square";
}

TEST_F(RendererTest, TextIsDrawnWithCjkAndColourEmoji) {
    auto text = stage->addChild(std::make_shared<TextField>());
    TextFormat format;
    format.size = 20;
    format.color = 0xffffff;
    text->setFormat(format);
    text->setBoxSize(64, 64);
    text->setText("治疗😀");
    at(0, 0);
    int inked = 0, coloured = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            Argb p = test::pixelAt(target.get(), x, y);
            inked += p.r > 0;
            // White text over black has equal channels even at its soft edges, so a pixel with
            // unequal ones belongs to the emoji. The limits below are loose because the glyph
            // shapes depend on the fonts installed.
            coloured += p.r != p.g || p.g != p.b;
        }
    EXPECT_GT(inked, 100);
    EXPECT_GT(coloured, 30) << "the emoji keeps its own colours";
}

TEST_F(RendererTest, UnreadableSvgDrawsNothing) {
    // Set up before the art is read, so that a message from reading as well as from drawing is
    // caught.
    TraceCapture trace;
    auto node = stage->addChild(std::make_shared<Sprite>());
    node->setContent(SvgArt::fromData("<svg", "ghost_art"));
    // Added after the unreadable art, so its red pixel shows that the walk goes on past it.
    stage->addChild(box(0xff0000, 0, 0, 4, 4));
    EXPECT_EQ(test::kRed, at(1, 1));
    EXPECT_TRUE(trace.contains("ghost_art"));
}

TEST_F(RendererTest, AnOverlayDrawnOverAFrameIsDrawnOverNext) {
    stage->addChild(box(0x0000ff, 0, 0, 64, 64));
    auto mover = stage->addChild(box(0xff0000, 40, 40, 4, 4));
    at(0, 0);
    auto toast = box(0x00ff00, 10, 10, 8, 8);
    // The toast is not in the tree, so the renderer has to remember the area it covered. Otherwise
    // the next frame would see no change there and leave green on the target.
    const Damage covered = renderer.drawOver(*toast, target.get(), Matrix{});
    EXPECT_EQ(test::kGreen, test::pixelAt(target.get(), 12, 12));
    EXPECT_TRUE(covered.bounds().x <= 10 && covered.bounds().width < 20);
    mover->setX(1);
    // render() is called directly to get its Damage, which has to take in the toast's old area
    // along with the mover's. The frame after that has nothing left to repair.
    const Damage next = renderer.render(*stage, target.get());
    EXPECT_EQ(test::kBlue, test::pixelAt(target.get(), 12, 12)) << "the next frame draws the stage where it was";
    EXPECT_FALSE(next.coversWhole()) << "and no more than changed";
    EXPECT_TRUE(renderer.render(*stage, target.get()).empty());
}

TEST_F(RendererTest, MemoryFollowsTheStageThroughExtremeSizes) {
    auto night = stage->addChild(std::make_shared<Sprite>());
    night->setBlendMode(BlendMode::Layer);  // a group the size of the stage
    night->addChild(box(0x000080, 0, 0, 20000, 20000));
    auto piece = stage->addChild(box(0xff0000, 0, 0, 10, 10));
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{10000, 10}, Size{1, 1}, Size{1280, 720}}) {
        stage->resize(size.w, size.h);
        // The scale differs at each size, 156.25, 1 / 64 and 20, so an entry left from an earlier
        // size would show up as a third beside those of the two boxes.
        piece->setScale(size.w / 64.0);  // a screen scaled with the stage
        target = test::stageSurface(size.w, size.h);
        renderer.render(*stage, target.get());
        EXPECT_LE(renderer.scratch().pixels(), std::int64_t{size.w} * size.h) << size.w << "x" << size.h;
        EXPECT_EQ(2u, renderer.rasters().size()) << "only the rasters of the scales in use are kept";
    }
    // At scale 20 the piece is 200 pixels wide, so it covers this pixel above the dark blue group.
    EXPECT_EQ(test::kRed, test::pixelAt(target.get(), 100, 100));
}

TEST_F(RendererTest, AScreenAboutToShowIsRasterisedAhead) {
    auto art = std::make_shared<test::RectArt>(Rect{0, 0, 32, 32}, 0, 1, 0);
    auto screen = std::make_shared<Sprite>();
    screen->setContent(art);
    screen->setScale(2);
    auto layer = stage->addChild(std::make_shared<Sprite>());
    layer->setX(4);
    // The screen has no parent yet; the layer is passed so that the raster can be made for the
    // place where the screen will hang.
    rasteriseAhead(screen, layer);
    at(0, 0);
    at(0, 0);
    EXPECT_EQ(1, art->paints) << "rasterised once, before it shows";
    EXPECT_EQ(kBlack, at(10, 10)) << "and not drawn";

    // Under the layer the art has the scale foreseen in the request, 2, so the raster fits as it
    // is. The move by 4 does not matter to it.
    layer->addChild(screen);
    EXPECT_EQ(test::kGreen, at(10, 10));
    EXPECT_EQ(1, art->paints) << "its first frame finds its raster";
    EXPECT_TRUE(aheadRequests().empty()) << "shown, the request ends";
}

TEST(DrawToBitmap, SnapshotsASubtreeAtAScaleAndSavesIt) {
    auto group = std::make_shared<Sprite>();
    group->setPosition(100, 100);  // its own transform is left out
    group->addChild(box(0xff0000, -2, -2, 4, 4));
    group->addChild(box(0x0000ff, 2, -2, 2, 2));
    // The children span x -2 to 4 and y -2 to 2, which is 6 x 4 and at scale 2 gives 12 x 8. The
    // blue box takes columns 8 to 11 of the upper four rows, so the lower right corner stays
    // empty.
    auto snapshot = drawToBitmap(*group, 2);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(12, snapshot->width());
    EXPECT_EQ(8, snapshot->height());
    EXPECT_EQ(0xffff0000u, snapshot->getPixel32(0, 7));
    EXPECT_EQ(0xff0000ffu, snapshot->getPixel32(11, 0));
    EXPECT_EQ(0u, snapshot->getPixel32(11, 7));

    const auto path = std::filesystem::temp_directory_path() / "rt_render_snapshot.png";
    // Written and read back through Cairo's own reader, so the file is checked independently of
    // the code that saved it.
    ASSERT_TRUE(savePng(snapshot->surface(), path.string()));
    SurfacePtr back(cairo_image_surface_create_from_png(path.string().c_str()));
    EXPECT_EQ(test::kRed, test::pixelAt(back.get(), 0, 7));
    std::filesystem::remove(path);

    TraceCapture trace;
    EXPECT_FALSE(savePng(snapshot->surface(), "/nonexistent/dir/x.png"));
    EXPECT_TRUE(trace.contains("/nonexistent/dir/x.png"));
    EXPECT_EQ(nullptr, drawToBitmap(Sprite(), 1)) << "nothing drawn, no bitmap";
}

TEST(DrawToBitmap, AnOpaqueSnapshotDropsItsAlphaUntilAPixelNeedsOne) {
    auto cover = box(0x00ff00, 0, 0, 8, 8);
    auto opaque = asOpaque(drawToBitmap(*cover, 1));
    ASSERT_TRUE(opaque && opaque->isOpaque());
    EXPECT_EQ(0xff00ff00u, opaque->getPixel32(3, 3));
    auto stage = std::make_shared<Stage>(16, 16);
    auto shown = stage->addChild(std::make_shared<Bitmap>(opaque));
    shown->setX(4);
    SurfacePtr out = test::stageSurface(16, 16);
    CairoRenderer().render(*stage, out.get());
    EXPECT_EQ(test::kGreen, test::pixelAt(out.get(), 11, 7));
    EXPECT_EQ(kBlack, test::pixelAt(out.get(), 2, 7));

    opaque->setPixel32(1, 1, 0x80ff0000);
    EXPECT_FALSE(opaque->isOpaque());
    // A pixel with alpha is stored premultiplied, so its red comes back through a division and may
    // be off by one. The untouched pixels must still read as fully opaque after the bitmap gains
    // its alpha.
    const std::uint32_t half = opaque->getPixel32(1, 1);
    EXPECT_EQ(0x80u, half >> 24);
    EXPECT_NEAR(0xff, int(half >> 16 & 0xff), 1);
    EXPECT_EQ(0xff00ff00u, opaque->getPixel32(3, 3));

    auto holed = drawToBitmap(*box(0x00ff00, 0, 0, 8, 8, 0.5), 1);
    // This compares pointers: the same bitmap object comes back, not a copy.
    EXPECT_EQ(holed, asOpaque(holed)) << "a bitmap that shows through stays as it is";
}

}  // namespace
}  // namespace rt
