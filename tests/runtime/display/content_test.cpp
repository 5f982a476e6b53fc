/*
 * Tests what display objects can show: painted art, vector drawings, bitmaps and text. The checks
 * turn on geometry, that is bounds, measured sizes and whether a point hits something visible, and
 * on the version counters that grow when content changes. Nothing is put on a stage; each object
 * is made, changed and asked directly.
 */
#include <gtest/gtest.h>

#include "runtime/base/trace.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/shape.h"
#include "runtime/display/text_field.h"

namespace {

// An art that paints a 10x10 square in its 20x20 bounds: the default hit test paints it.
class HalfArt : public rt::Art {
public:
    // Larger than what paint() fills, so that a hit test going by bounds alone would give a wrong
    // answer at (15, 15).
    rt::Rect bounds(bool) const override { return {0, 0, 20, 20}; }
    void paint(cairo_t* cr) const override {
        cairo_rectangle(cr, 0, 0, 10, 10);
        cairo_fill(cr);
    }
};

TEST(Content, DefaultArtHitTestPaintsThePoint) {
    HalfArt art;
    EXPECT_TRUE(art.hitTest(5, 5));
    EXPECT_FALSE(art.hitTest(15, 15));
    // Outside the bounds altogether, unlike the point before it.
    EXPECT_FALSE(art.hitTest(30, 5));
}

TEST(Content, GraphicsHitsFillsAndStrokesButNotEmptyOrClearedDrawings) {
    rt::Graphics g;
    g.lineStyle(6, 0x000000);
    g.moveTo(0, 50);
    g.lineTo(100, 50);
    // Without arguments this turns the line off, so the shapes that follow have no outline to hit.
    g.lineStyle();
    g.beginFill(0xFF0000, 0);  // an invisible fill is no hit
    g.drawRect(0, 0, 20, 20);
    g.beginFill(0xFF0000);
    g.drawRoundRect(60, 0, 30, 30, 10);
    g.endFill();
    EXPECT_TRUE(g.hitTest(50, 52));
    EXPECT_FALSE(g.hitTest(50, 55));
    EXPECT_FALSE(g.hitTest(10, 10));
    EXPECT_TRUE(g.hitTest(75, 15));
    EXPECT_FALSE(g.hitTest(60.5, 0.5));  // a rounded corner
    auto version = g.version();
    g.clear();
    // Clearing is a change too: the version must grow and not start again, or a holder of the old
    // number would miss it.
    EXPECT_GT(g.version(), version);
    EXPECT_TRUE(g.isEmpty());
    EXPECT_FALSE(g.hitTest(75, 15));
    EXPECT_EQ(g.bounds(), rt::Rect{});
}

TEST(Content, CurvesAndEllipsesBound) {
    rt::Graphics g;
    g.beginFill(0);
    g.drawEllipse(10, 20, 40, 20);
    g.moveTo(0, 100);
    // The curve's control point is at y 0, but the curve itself only rises to 0.25 * 100 + 0.5 * 0
    // + 0.25 * 100 = 50. The top bound is therefore the ellipse's 20; counting the control point
    // would give 0.
    g.curveTo(50, 0, 100, 100);
    rt::Rect b = g.bounds(false);
    EXPECT_NEAR(b.x, 0, 1e-6);
    EXPECT_NEAR(b.y, 20, 1e-6);
    EXPECT_NEAR(b.right(), 100, 1e-6);
    EXPECT_NEAR(b.bottom(), 100, 1e-6);
}

TEST(Content, GraphicsKnowsASingleSolidRectangle) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*draw)(rt::Graphics&);
        bool solid;
    };
    const Case cases[] = {
        {"a rectangle", [](rt::Graphics& g) { g.beginFill(0x112233, 0.5); g.drawRect(2, 3, 10, 20); g.endFill(); }, true},
        {"drawn by hand, the pen moved first",
         [](rt::Graphics& g) {
             // Traces the same outline as the first case, corners (2, 3) and (12, 23), yet is not
             // reported as a solid rectangle.
             g.moveTo(50, 50);
             g.beginFill(0x112233, 0.5);
             g.moveTo(12, 3);
             g.lineTo(12, 23);
             g.lineTo(2, 23);
             g.lineTo(2, 3);
             g.lineTo(12, 3);
         },
         false},
        {"two rectangles", [](rt::Graphics& g) { g.beginFill(0); g.drawRect(0, 0, 4, 4); g.drawRect(8, 0, 4, 4); }, false},
        {"with a line", [](rt::Graphics& g) { g.lineStyle(2); g.beginFill(0); g.drawRect(0, 0, 4, 4); }, false},
        {"a rounded one", [](rt::Graphics& g) { g.beginFill(0); g.drawRoundRect(0, 0, 40, 40, 8); }, false},
        {"a circle", [](rt::Graphics& g) { g.beginFill(0); g.drawCircle(5, 5, 5); }, false},
        {"not filled", [](rt::Graphics& g) { g.lineStyle(1); g.drawRect(0, 0, 4, 4); }, false},
    };
    for (const Case& c : cases) {
        rt::Graphics g;
        c.draw(g);
        const auto solid = g.solidRect();
        EXPECT_EQ(c.solid, solid.has_value()) << c.what;
        // Both must hold before the optional is read, so a wrong answer fails the check above
        // instead of dereferencing an empty result.
        if (solid && c.solid) {
            EXPECT_EQ((rt::Rect{2, 3, 10, 20}), solid->rect) << c.what;
            EXPECT_EQ(0x112233u, solid->color);
            EXPECT_EQ(0.5, solid->alpha);
        }
    }
}

TEST(Content, BitmapPixelsAndHits) {
    // The colour is laid out as alpha, red, green, blue from the top byte down: 0x80 is the alpha
    // and 0xFF the red.
    auto data = std::make_shared<rt::BitmapData>(4, 2, 0x80FF0000);
    EXPECT_EQ(data->width(), 4);
    data->setPixel32(1, 1, 0x00000000);
    EXPECT_EQ(data->getPixel32(0, 0) >> 24, 0x80u);
    EXPECT_EQ((data->getPixel32(0, 0) >> 16) & 0xFF, 0xFFu);
    // Reading outside the 4x2 pixels gives 0 and is no error.
    EXPECT_EQ(data->getPixel32(9, 9), 0u);
    rt::Bitmap bitmap(data, true);
    EXPECT_TRUE(bitmap.hitsShape({0.5, 0.5}));
    // The point falls in pixel (1, 1), which was made fully transparent above.
    EXPECT_FALSE(bitmap.hitsShape({1.5, 1.5}));
    EXPECT_EQ(bitmap.getBounds(&bitmap), (rt::Rect{0, 0, 4, 2}));
    auto before = bitmap.renderRevision();
    bitmap.setSmoothing(false);
    // Smoothing alters how the bitmap is drawn though no pixel changed, so the revision has to
    // grow.
    EXPECT_GT(bitmap.renderRevision(), before);
}

TEST(Content, TextFieldMeasuresAndSizesItsBox) {
    rt::TextField field;
    field.setText("Hello");
    // The format comes after the text, so the measures below must reflect the new font and not the
    // one in force when the text was set.
    field.setFormat({"DejaVu Sans", 20});
    double oneWord = field.textWidth(), oneLine = field.textHeight();
    EXPECT_GT(oneWord, 20);
    EXPECT_GT(oneLine, 15);
    field.setText("Hello Hello");
    // The factor stays below 2 to leave room for differences in font metrics.
    EXPECT_GT(field.textWidth(), oneWord * 1.8);
    EXPECT_EQ(field.getBounds(&field), (rt::Rect{0, 0, 100, 100}));  // the box, not the text

    field.setAutoSize(true);
    // The box adds one gutter on either side of the text, hence twice kGutter.
    EXPECT_NEAR(field.boxWidth(), field.textWidth() + 2 * rt::TextField::kGutter, 1e-9);
    field.setWordWrap(true);
    // With auto size and wrapping both on, the width of 60 is kept as the wrapping limit, while
    // the height of 10 gives way to the height of the text.
    field.setBoxSize(60, 10);
    EXPECT_LE(field.textWidth(), 60);
    EXPECT_GT(field.textHeight(), 1.8 * oneLine);  // wrapped onto two lines
    EXPECT_NEAR(field.boxHeight(), field.textHeight() + 2 * rt::TextField::kGutter, 1e-9);
    EXPECT_TRUE(field.hitsShape({1, 1}));
}

TEST(Content, MissingFontIsTracedOnceAndTextStillMeasured) {
    rt::TraceCapture traces;
    rt::TextField field;
    field.setFormat({"No Such Family Anywhere", 16});
    field.setText("文字 abc");
    // Setting text again makes the field look at its font once more, but the missing family must
    // not add a second line.
    field.setText("more");
    EXPECT_EQ(traces.lines().size(), 1u);
    EXPECT_TRUE(traces.contains("No Such Family Anywhere"));
    EXPECT_GT(field.textWidth(), 0);
}

}  // namespace
