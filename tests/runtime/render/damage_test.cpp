// Frames drawn with damage regions against the same frames drawn whole: a
// scripted sequence of changes, then a seeded random one, compared pixel by
// pixel after every frame.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "pixels.h"
#include "runtime/base/trace.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/container.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/render/damage.h"
#include "runtime/render/renderer.h"

namespace rt {
namespace {

// x and y are part of the drawing, not the position of the node, which stays at 0,0. A later
// setPosition adds to them. The alpha is that of the fill, separate from the node's own.
std::shared_ptr<Shape> box(std::uint32_t color, double x, double y, double w, double h, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// Drawn around the node's origin, so setPosition places the centre, and scaling keeps it there.
std::shared_ptr<Shape> disc(std::uint32_t color, double r) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawCircle(0, 0, r);
    s->graphics().endFill();
    return s;
}

// Empty when both surfaces hold the same pixels (up to `tolerance` in every
// channel), else where they first differ and how often.
std::string difference(cairo_surface_t* a, cairo_surface_t* b, int tolerance = 0) {
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return "sizes differ";
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const test::Argb p = test::pixelAt(a, x, y), q = test::pixelAt(b, x, y);
            // The tolerance is passed on explicitly because near() would otherwise allow 2; with 0
            // the pixels must be equal.
            if (test::near(p, q, tolerance)) continue;
            // Only the first mismatch is described, while the count goes on over the whole
            // surface.
            if (count++ == 0)
                first << "at " << x << "," << y << ": " << p.a << " " << p.r << " " << p.g << " " << p.b << " against "
                      << q.a << " " << q.r << " " << q.g << " " << q.b;
        }
    // Tests compare this with an empty string, so a failure prints the text itself.
    return count ? std::to_string(count) + " pixels differ, first " + first.str() : "";
}

// One stage drawn by a renderer with damage regions and by one drawing every frame whole.
class Compared {
public:
    explicit Compared(int w = 120, int h = 90) : stage(std::make_shared<Stage>(w, h)) {
        whole.setWholeFrames(true);
        resize(w, h);
    }

    // Both targets are replaced by new surfaces without the old picture, so the renderer with
    // regions cannot build on its last frame and has to draw everything next time.
    void resize(int w, int h) {
        stage->resize(w, h);
        partTarget = makeSurface(w, h);
        wholeTarget = makeSurface(w, h);
    }

    // Draws the frame both ways; the damage drawn by the renderer with regions.
    Damage frame() {
        // Both renderers draw the same state of the stage. partTarget keeps its pixels from frame
        // to frame and gets only the damaged regions redrawn, so a region that was missed stays
        // visible as a difference from wholeTarget.
        Damage d = part.render(*stage, partTarget.get());
        whole.render(*stage, wholeTarget.get());
        return d;
    }

    std::string differs(int tolerance = 0) { return difference(partTarget.get(), wholeTarget.get(), tolerance); }

    std::shared_ptr<Stage> stage;
    CairoRenderer part, whole;
    SurfacePtr partTarget, wholeTarget;
};

int area(const PixelRect& r) { return r.width * r.height; }

TEST(DamageRegions, AScriptedSequenceDrawsAsTheWholeFrameWould) {
    Compared c;
    Stage& stage = *c.stage;
    stage.addChild(box(0x336699, 0, 0, 120, 90));  // an opaque floor
    auto mover = stage.addChild(box(0xff0000, 0, 0, 10, 10));
    mover->setPosition(5, 5);

    auto layer = stage.addChild(std::make_shared<Sprite>());  // a night layer with light patches
    layer->setBlendMode(BlendMode::Layer);
    layer->addChild(box(0x000000, 0, 0, 120, 90, 0.6));
    auto patch = layer->addChild(disc(0xffffff, 8));
    // Erase takes the disc out of the layer's own black, so the floor shows through there. It
    // depends on the parent being composed as a layer, which two later steps switch off and on
    // again.
    patch->setBlendMode(BlendMode::Erase);
    patch->setPosition(60, 45);

    auto masked = stage.addChild(box(0x00ff00, 70, 10, 40, 30));
    auto mask = stage.addChild(disc(0xffffff, 9));
    // The disc covers 76 to 94 across and 16 to 34 down, all within the masked box of 70 to 110 by
    // 10 to 40, so at first the whole disc shows in green.
    mask->setPosition(85, 25);
    masked->setMask(mask);

    // Drawn from -6 to 6 so that the later scaling and turning happen around its centre. At 25,60
    // it covers 19 to 31 by 54 to 66 before the blur spreads it.
    auto puff = stage.addChild(box(0xffffff, -6, -6, 12, 12));
    puff->setPosition(25, 60);
    puff->setFilters({BlurFilter{6, 6, 2}});

    auto view = stage.addChild(std::make_shared<Sprite>());
    view->setPosition(80, 55);
    auto inside = view->addChild(box(0xffff00, 0, 0, 60, 60));
    view->addChild(box(0x0000ff, 10, 10, 8, 8));
    // A window of 30 by 25 onto larger content: the 60 by 60 box is cut to 80 to 110 by 55 to 80
    // on the stage. The later step to 8,6 moves the content under the window, while the window
    // stays in place.
    view->setScrollRect(Rect{0, 0, 30, 25});

    auto cached = stage.addChild(std::make_shared<Sprite>());
    cached->setCacheAsBitmap(true);
    cached->setPosition(40, 20);
    // Kept by name because a later step moves it inside the cached group, which must then show the
    // move despite its cached bitmap.
    auto part = cached->addChild(box(0xff00ff, 0, 0, 6, 6));
    cached->addChild(box(0x00ffff, 8, 0, 6, 6));

    auto data = std::make_shared<BitmapData>(4, 4, 0xff808080);
    auto bitmap = stage.addChild(std::make_shared<Bitmap>(data));
    bitmap->setPosition(3, 78);

    // The comma operator runs frame() first and hands on the result of differs(). The extra
    // parentheses keep the macro from reading the comma as one between its arguments.
    ASSERT_EQ("", (c.frame(), c.differs()));

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other, so their order matters. The mask shows as a plain node only
    // after "no mask" has released it, and the puff's centre at x 120 lies on the stage only
    // because the stage has just grown to 150. Two steps change nothing, to check that an idle
    // frame keeps the picture intact.
    const Step steps[] = {
        {"a move", [&] { mover->setPosition(9.5, 7.25); }},
        {"a turn", [&] { mover->setRotation(30); }},
        {"a scale", [&] { mover->setScale(1.7); }},
        {"a tint", [&] { mover->setColorTransform(ColorTransform::tint(0x00ff00, 0.5)); }},
        {"a fade", [&] { mover->setAlpha(0.4); }},
        {"hidden", [&] { mover->setVisible(false); }},
        {"shown", [&] { mover->setVisible(true); }},
        {"multiply", [&] { mover->setBlendMode(BlendMode::Multiply); }},
        {"new art", [&] { mover->graphics().drawRect(10, 10, 5, 5); }},
        {"an erase patch moves", [&] { patch->setPosition(30, 40); }},
        {"the patch fades", [&] { patch->setAlpha(0.5); }},
        {"the layer goes normal", [&] { layer->setBlendMode(BlendMode::Normal); }},
        {"and back", [&] { layer->setBlendMode(BlendMode::Layer); }},
        {"the mask moves", [&] { mask->setPosition(95, 30); }},
        {"the mask grows", [&] { mask->setScale(1.5); }},
        {"the masked node moves", [&] { masked->setX(-5); }},
        {"no mask", [&] { masked->setMask(nullptr); }},
        {"the mask shows as a node", [&] { mask->setX(20); }},
        {"masked again", [&] { masked->setMask(mask); }},
        {"the blurred puff moves", [&] { puff->setPosition(31.5, 62); }},
        {"it grows", [&] { puff->setScale(1.08); }},
        {"and holds", [&] {}},
        {"its blur widens", [&] { puff->setFilters({BlurFilter{14, 4, 3}}); }},
        {"it turns", [&] { puff->setRotation(40); }},
        {"the view scrolls", [&] { view->setScrollRect(Rect{8, 6, 30, 25}); }},
        {"its content moves", [&] { inside->setX(-4); }},
        {"the view turns", [&] { view->setRotation(-20); }},
        {"a cached part moves", [&] { part->setY(3); }},
        {"the cached group moves", [&] { cached->setX(44.4); }},
        {"the cached group fades", [&] { cached->setAlpha(0.6); }},
        {"no longer cached", [&] { cached->setCacheAsBitmap(false); }},
        {"a reorder", [&] { stage.setChildIndex(mover.get(), 1); }},
        {"to the top", [&] { stage.setChildIndex(mover.get(), stage.numChildren() - 1); }},
        {"a swap", [&] { stage.swapChildren(mover.get(), view.get()); }},
        {"removed", [&] { stage.removeChild(masked.get()); }},
        {"added back", [&] { stage.addChildAt(masked, 3); }},
        {"moved into the layer", [&] { layer->addChild(mover); }},
        {"and into the view", [&] { view->addChild(mover); }},
        {"bitmap pixels", [&] {
             // The write goes to the shared pixel data and not to the node showing it, so the node
             // is invalidated as well.
             data->setPixel32(1, 1, 0xffff0000);
             bitmap->invalidate();
         }},
        {"a bigger stage", [&] { c.resize(150, 100); }},
        {"a move after it", [&] { puff->setX(120); }},
        {"a smaller stage", [&] { c.resize(60, 40); }},
        {"nothing", [&] {}},
    };
    for (const Step& step : steps) {
        step.change();
        c.frame();
        // Stops at the first difference: wrong pixels would stay in the target and blame later
        // steps too. With one change per frame, the name of the step points to the cause.
        ASSERT_EQ("", c.differs()) << step.what;
    }
}

TEST(DamageRegions, DrawOnlyWhatChanged) {
    Compared c(200, 150);
    c.stage->addChild(box(0x336699, 0, 0, 200, 150));
    auto mover = c.stage->addChild(box(0xff0000, 0, 0, 10, 10));
    auto puff = c.stage->addChild(box(0xffffff, 0, 0, 10, 10));
    puff->setPosition(150, 100);
    puff->setFilters({BlurFilter{8, 8, 2}});
    // Every call to frame() draws, so these two lines are two frames, the second with nothing
    // changed since the first.
    EXPECT_TRUE(c.frame().coversWhole()) << "the first frame is drawn whole";
    EXPECT_TRUE(c.frame().empty()) << "nothing changed, nothing drawn";

    mover->setPosition(50, 40);
    const Damage moved = c.frame();
    // The mover goes from 0,0 to 50,40 and is 10 by 10, so old and new place together span 60 by
    // 50. They lie far enough apart to stay two rectangles. The limits of 80 and 70 * 60 leave
    // some margin but would not admit the untouched puff at x 150.
    EXPECT_TRUE(moved.bounds().width < 80 && moved.rects().size() == 2) << "where it was and where it is";
    EXPECT_LE(area(moved.bounds()), 70 * 60);

    puff->setAlpha(0.5);
    const PixelRect blurred = c.frame().bounds();
    // The box itself covers 150 to 160 across. The region has to begin left of 142 and end right
    // of 168, yet hold no more than 1600 pixels in all.
    EXPECT_LT(blurred.x, 150 - 8) << "a blur widens its region by its spread";
    EXPECT_GT(blurred.x + blurred.width, 160 + 8);
    EXPECT_LE(area(blurred), 40 * 40);
    EXPECT_EQ("", c.differs());

    c.resize(210, 150);
    EXPECT_TRUE(c.frame().coversWhole()) << "a resize draws everything";
}

TEST(DamageRegions, TheDebugOutlineShowsOneFrameAndIsThenDrawnOver) {
    Compared c;
    // Set on one of the two renderers only, so the outline shows up as a difference between the
    // targets.
    c.part.setShowDamage(true);
    c.stage->addChild(box(0x336699, 0, 0, 120, 90));
    auto mover = c.stage->addChild(box(0xff0000, 0, 0, 10, 10));
    c.frame();
    mover->setPosition(40, 40);
    const PixelRect drawn = c.frame().bounds();
    EXPECT_NE("", c.differs()) << "the outline is drawn";
    // The top left corner of the damage lies on the outline, so that pixel must differ.
    EXPECT_NE(test::pixelAt(c.wholeTarget.get(), drawn.x, drawn.y), test::pixelAt(c.partTarget.get(), drawn.x, drawn.y));
    // Nothing in the scene has changed, but the outline's pixels still have to be replaced. That
    // frame leaves no outline of its own, or the targets would not match afterwards and the next
    // frame would not be empty.
    EXPECT_FALSE(c.frame().empty()) << "the next frame draws over the outline";
    EXPECT_EQ("", c.differs());
    EXPECT_TRUE(c.frame().empty());
}

// Random changes to a small tree of every kind of node the renderer knows.
// Subtree rasters are drawn exactly: a raster reused off its scale depends on
// which frames a renderer happened to draw, which is not what is compared.
// Cairo rounds a few edge pixels of blended groups differently when clipped,
// by a level or two.
class RandomChanges : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomChanges, DrawAsTheWholeFrameWould) {
    // All randomness comes from this one generator, so a failing seed can be run again. Adding or
    // removing a single draw shifts everything after it, and another standard library may turn the
    // same seed into other values.
    std::mt19937 rng(GetParam());
    // Gives 0 to n - 1, so n has to be at least 1.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };

    TraceCapture refusals;  // masks that would make a cycle
    Compared c(100, 80);
    c.part.setExactRasters(true);
    c.whole.setExactRasters(true);
    c.stage->addChild(box(0x202830, 0, 0, 100, 80));
    std::vector<std::shared_ptr<DisplayObjectContainer>> groups;
    // Groups take the indices 0 to 4 and leaves 5 to 18. The list also keeps nodes alive while
    // they are off the stage, so that they can be changed and added again.
    std::vector<NodePtr> nodes;
    // The first group goes on the stage, and each later one into a group made before it. By then
    // the new group is already in the list at index i, but pick(i) stops at i - 1, so it cannot
    // pick itself.
    for (int i = 0; i < 5; ++i) {
        auto g = std::make_shared<Sprite>();
        groups.push_back(g);
        nodes.push_back(g);
        (i == 0 ? static_cast<DisplayObjectContainer&>(*c.stage) : *groups[pick(i)]).addChild(g);
    }
    for (int i = 0; i < 14; ++i) {
        const std::uint32_t colour = std::uniform_int_distribution<std::uint32_t>(0, 0xffffff)(rng);
        // Every third leaf is a disc, starting with the first: 5 discs and 9 boxes.
        NodePtr leaf = i % 3 ? NodePtr(box(colour, -6, -4, real(4, 20), real(4, 16), real(0.5, 1)))
                             : NodePtr(disc(colour, real(3, 10)));
        leaf->setPosition(real(0, 100), real(0, 80));
        groups[pick(5)]->addChild(leaf);
        nodes.push_back(leaf);
    }
    c.frame();
    ASSERT_EQ("", c.differs());

    for (int frame = 1; frame <= 300; ++frame) {
        std::string what;
        // One to three changes before each frame, so that their damage has to be combined.
        for (int k = 1 + pick(3); k > 0; --k) {
            const int index = pick(static_cast<int>(nodes.size()));
            NodePtr n = nodes[index];
            // The range has to match the case labels 0 to 13; a new case is reached only when this
            // number grows with it.
            const int kind = pick(14);
            // Recorded as kind@index, so "1@7" is a rotation of nodes[7]. The failure message
            // lists the changes of that frame only.
            what += std::to_string(kind) + "@" + std::to_string(index) + " ";
            switch (kind) {
                case 0: n->setPosition(real(-10, 100), real(-10, 80)); break;
                case 1: n->setRotation(real(-180, 180)); break;
                case 2: n->setScale(real(0.5, 1.8)); break;
                // One time in four the node becomes fully transparent, otherwise at least 0.3
                // opaque.
                case 3: n->setAlpha(pick(4) ? real(0.3, 1) : 0); break;
                case 4: n->setVisible(!n->visible()); break;
                // Half the draws remove the tint again, so that both setting and clearing are
                // tested. Filters and scroll rectangles work the same way.
                case 5: n->setColorTransform(pick(2) ? ColorTransform{} : ColorTransform::tint(0xffcc00, real(0, 1))); break;
                case 6: {
                    const BlendMode modes[] = {BlendMode::Normal, BlendMode::Layer, BlendMode::Erase, BlendMode::Multiply,
                                               BlendMode::Add};
                    n->setBlendMode(modes[pick(5)]);
                    break;
                }
                case 7:
                    n->setFilters(pick(2) ? std::vector<Filter>{}
                                          : std::vector<Filter>{BlurFilter{real(2, 10), real(2, 10), 1 + pick(2)}});
                    break;
                case 8: n->setCacheAsBitmap(!n->cacheAsBitmap()); break;
                case 9:
                    n->setScrollRect(pick(2) ? std::optional<Rect>{}
                                             : Rect{real(-10, 10), real(-10, 10), real(10, 40), real(10, 40)});
                    break;
                case 10: {  // a new parent, one it does not hold
                    auto& g = groups[pick(5)];
                    const DisplayObjectContainer* asParent = n->asContainer();
                    // A group must not end up beneath itself, so the move is skipped when the node
                    // contains the chosen group. The index may equal the number of children, which
                    // means after the last.
                    if (!(asParent && asParent->contains(g.get()))) g->addChildAt(n, pick(g->numChildren() + 1));
                    break;
                }
                case 11:
                    // A node that is off the stage tree may have no parent, and then nothing
                    // happens. With a parent there is at least one child, the node itself, so pick
                    // gets a valid range.
                    if (auto* p = n->parent()) p->setChildIndex(n.get(), pick(p->numChildren()));
                    break;
                // Two times in three the mask is cleared. Otherwise any node may be chosen, even
                // this one or a relative, which is where the captured refusals come from.
                case 12: n->setMask(pick(3) ? nullptr : nodes[pick(static_cast<int>(nodes.size()))]); break;
                case 13:
                    // Toggles between detached and attached. A detached group takes its whole
                    // subtree along, and its nodes go on being changed while they are out of
                    // sight.
                    if (n->parent())
                        n->removeFromParent();
                    else
                        groups[pick(5)]->addChild(n);
                    break;
            }
        }
        // Happens at frames 97, 194 and 291, with sizes from 100 to 129 by 80 to 99.
        if (frame % 97 == 0) c.resize(100 + pick(30), 80 + pick(20));
        c.frame();
        ASSERT_EQ("", c.differs(2)) << "frame " << frame << " after " << what;
    }
    // Masks can hold each other through their children: let them go.
    for (const NodePtr& n : nodes) n->setMask(nullptr);
}

// Each seed runs as a test of its own, with a new scene and 300 frames.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomChanges, ::testing::Values(20261227u, 7u, 1234u));

}  // namespace
}  // namespace rt
