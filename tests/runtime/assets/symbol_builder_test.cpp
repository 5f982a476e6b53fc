/*
 * Checks how parsed symbols become a live tree of display nodes: frames, names, placement, linked
 * classes, stops and text fields. The fixture writes sample art to a temporary folder and loads
 * it, and a test instantiates a symbol, moves it through its frames and inspects the children.
 * Some tests add a file and load the folder again, which replaces the library's contents but finds
 * the sample art once more. Problems that depend on building, such as an unregistered class,
 * appear after instantiate and not after load.
 */
#include "runtime/assets/symbol_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "art_folder.h"
#include "runtime/assets/asset_library.h"
#include "runtime/assets/svg_fragment.h"
#include "runtime/base/trace.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/text_field.h"
#include "support/every_frame.h"

namespace rt {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A linked class that looks at its drawn parts while it sets itself up.
class Cabinet : public MovieClip {
public:
    // Records whether the drawer is already there and changes its frame, so a test can tell both
    // that the artwork came first and that nothing reset it afterwards.
    void onConstructed() override {
        drawerSeen = getChildByNameAs<MovieClip>("drawer") != nullptr;
        if (auto drawer = getChildByNameAs<MovieClip>("drawer")) drawer->gotoAndStop("open");
    }
    bool drawerSeen = false;
};
// Adds nothing to MovieClip; its type alone shows that a group drawn in place was made as its
// linked class.
class Drawer : public MovieClip {};

// SetUp calls this for every test, but the registry outlives them. The initialiser of a local
// static runs once, so the classes are added a single time.
void registerClasses() {
    static bool done = [] {
        ClassRegistry::instance().add<Cabinet>("test.Cabinet");
        ClassRegistry::instance().add<Drawer>("test.Drawer");
        return true;
    }();
    (void)done;
}

// Lists the children in their stacking order, with "-" for those without a name, so one comparison
// covers presence, names and order.
std::vector<std::string> childNames(const DisplayObjectContainer& node) {
    std::vector<std::string> names;
    for (const NodePtr& c : node.children()) names.push_back(c->name().empty() ? "-" : c->name());
    return names;
}

class SymbolBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerClasses();
        folder.writeArt("lamp.svg", R"svg(<symbol id="Lamp" data-frames="2" data-stops="all">
  <g data-frame="1" data-label="off"><circle r="5"/></g>
  <g data-frame="2" data-label="on"><circle r="9"/></g>
</symbol>)svg");
        folder.writeArt("tv.svg", R"svg(<symbol id="Tv" data-frames="3">
  <rect width="100" height="80"/>
  <use href="#Lamp" data-name="lamp1" transform="translate(90 -10) rotate(90) scale(0.5)"/>
  <g data-frame="1" data-label="off"><rect width="20" height="20"/></g>
  <g data-frame="2-3"><circle data-name="onLight" r="3"/></g>
  <g data-frame="2"><g data-name="sun" transform="translate(10 20)"><circle r="8"/></g></g>
  <g data-frame="3"><use href="#Lamp" data-name="lamp2"/></g>
  <rect y="80" width="100" height="5"/>
</symbol>
<symbol id="Cabinet" data-class="test.Cabinet">
  <g data-name="drawer" data-class="test.Drawer" data-frames="2">
    <g data-frame="1" data-label="closed"><rect width="9" height="9"/></g>
    <g data-frame="2" data-label="open"><rect width="9" height="19"/></g>
  </g>
</symbol>
<symbol id="Ghost" data-class="test.Unregistered"/>
<symbol id="Skewed"><use href="#Lamp" transform="skewX(30)"/></symbol>)svg");
        // Loads everything written so far; files that a test adds later need another load.
        library.load(folder.root());
        library.useForClasses();
        // Ghost and Skewed are already in the folder, so this also shows that their problems are
        // not raised by loading.
        ASSERT_THAT(library.problems(), IsEmpty());
    }

    // Members are destroyed in reverse order, so the folder is still there while the library goes
    // away.
    test::ArtFolder folder;
    AssetLibrary library;
};

TEST_F(SymbolBuilderTest, BuildsNamedChildrenOnTheFramesTheySpan) {
    auto tv = nodeAs<MovieClip>(library.instantiate("Tv"));
    ASSERT_TRUE(tv);
    EXPECT_EQ(tv->totalFrames(), 3);
    ASSERT_EQ(tv->labels().size(), 1u);
    EXPECT_EQ(tv->labels()[0].name, "off");

    // Children keep the order of the art on any frame: on frames 2 and 3 the entering parts are
    // slotted in before the last rect instead of being added at the end. The group around onLight
    // leaves no node of its own.
    struct Case {
        int frame;
        std::vector<std::string> children;
    } cases[] = {
        {1, {"-", "lamp1", "-", "-"}},
        {2, {"-", "lamp1", "onLight", "sun", "-"}},
        {3, {"-", "lamp1", "onLight", "lamp2", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        tv->gotoAndStop(c.frame);
        EXPECT_EQ(childNames(*tv), c.children);
    }
    auto lamp = tv->getChildByNameAs<MovieClip>("lamp1");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->totalFrames(), 2);
    EXPECT_DOUBLE_EQ(lamp->x(), 90);
    EXPECT_DOUBLE_EQ(lamp->y(), -10);
    // The matrix of the art is taken apart into position, rotation and scale. The last two pass
    // through trigonometry and are compared with a tolerance.
    EXPECT_NEAR(lamp->rotation(), 90, 1e-9);
    EXPECT_NEAR(lamp->scaleX(), 0.5, 1e-9);
    EXPECT_NEAR(lamp->scaleY(), 0.5, 1e-9);

    // The loop ended on frame 3, and sun exists on frame 2 only.
    tv->gotoAndStop(2);
    auto sun = tv->getChildByNameAs<MovieClip>("sun");
    ASSERT_TRUE(sun);
    EXPECT_DOUBLE_EQ(sun->x(), 10);
    ASSERT_EQ(sun->numChildren(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<SvgFragment>(sun->getChildAt(0)->content()));
    EXPECT_NE(library.instantiate("Tv"), tv) << "every instance is a new tree";
}

TEST_F(SymbolBuilderTest, MakesLinkedClassesWithTheirArtworkBeforeTheirSetUp) {
    auto cabinet = nodeAs<Cabinet>(library.instantiate("Cabinet"));
    ASSERT_TRUE(cabinet);
    EXPECT_TRUE(cabinet->drawerSeen);
    auto drawer = cabinet->getChildByNameAs<Drawer>("drawer");
    ASSERT_TRUE(drawer) << "a group drawn in place is made as its own class";
    // The frame was set inside Cabinet's onConstructed, so finishing the build must not send the
    // drawer back to frame 1.
    EXPECT_EQ(drawer->currentFrame(), 2);

    // No symbol is named here: the registry finds the artwork through the class, which works
    // because SetUp called useForClasses.
    auto made = ClassRegistry::instance().make<Cabinet>();
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->drawerSeen) << "a class made in code gets its artwork too";
    EXPECT_THAT(library.problems(), IsEmpty());
}

TEST_F(SymbolBuilderTest, ReportsUnregisteredClassesAndSkews) {
    TraceCapture trace;
    EXPECT_TRUE(nodeAs<MovieClip>(library.instantiate("Ghost")));
    EXPECT_TRUE(library.instantiate("Skewed"));
    // Building Ghost a second time must not report its class again; the list below holds one entry
    // for it.
    library.instantiate("Ghost");
    std::string tv = folder.path("art/tv.svg");
    // Neither problem stops the build. The unregistered class falls back to a plain MovieClip, and
    // the skewed lamp is still placed.
    EXPECT_THAT(library.problems(), ElementsAre(tv + ":18: the class test.Unregistered is not registered",
                                                tv + ":19: a skewed instance is drawn without its skew"));
}

TEST_F(SymbolBuilderTest, StopsInTheArtBecomeFrameScriptsAndAStateClipWithoutThemIsFound) {
    folder.writeArt("more.svg", R"svg(<symbol id="Door" data-frames="2">
  <g data-frame="1"><rect width="5" height="9"/></g><g data-frame="2"><rect width="9" height="9"/></g>
</symbol>
<symbol id="Room"><use href="#Door" data-name="door"/><use href="#Lamp" data-name="lamp"/></symbol>
<symbol id="Walk" data-frames="6" data-stops="3, 6"/>)svg");
    library.load(folder.root());
    ASSERT_THAT(library.problems(), IsEmpty());
    auto room = nodeAs<MovieClip>(library.instantiate("Room"));
    // Door has two frames and no stops, so it would flip back and forth for ever. Lamp also has
    // two but stops on all of them, so it is left out.
    EXPECT_THAT(testsupport::loopingStateClips(*room), ElementsAre("(root)/door")) << "the lamp rests";

    auto walk = nodeAs<MovieClip>(library.instantiate("Walk"));
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        MovieClip::advanceAll();
        seen.push_back(walk->currentFrame());
    }
    // Playing on from a stop must leave that frame: the next advance goes to 4 and does not run
    // into the stop on frame 3 again.
    walk->play();
    for (int i = 0; i < 4; ++i) {
        MovieClip::advanceAll();
        seen.push_back(walk->currentFrame());
    }
    // The first advance leaves a new clip on frame 1. The repeated 3 and 6 are the advances on
    // which the clip was already stopped.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 3, 4, 5, 6, 6}));
}

TEST_F(SymbolBuilderTest, ADynamicTextBecomesATextFieldStandingWhereTheArtPutsIt) {
    folder.writeArt("more.svg", R"svg(<symbol id="Scale">
  <text data-name="reading" data-dynamic="true" x="0" y="20" font-size="20" text-anchor="middle"
        transform="translate(100 0)">0</text>
  <text data-name="left" data-dynamic="true" x="5" y="20" font-size="20" data-width="50">kg</text>
</symbol>)svg");
    library.load(folder.root());
    ASSERT_THAT(library.problems(), IsEmpty());
    auto scale = nodeAs<MovieClip>(library.instantiate("Scale"));
    auto reading = scale->getChildByNameAs<TextField>("reading");
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->text(), "0");
    EXPECT_EQ(reading->format().align, TextFormat::Align::Center);
    EXPECT_DOUBLE_EQ(reading->boxWidth(), 160) << "eight times the font size";
    // The anchor is x = 0 moved by the transform to 100. A box 160 wide has to start 80 to its
    // left, at 20, for the text to be centred there.
    EXPECT_DOUBLE_EQ(reading->x(), 100 - 80) << "centred on its anchor";
    // SVG places text by its baseline and a field by the top of its box, so the gutter and the
    // baseline's depth are taken off y.
    EXPECT_NEAR(reading->y() + TextField::kGutter + reading->baseline(), 20, 1e-9) << "its baseline where the art's is";
    EXPECT_FALSE(reading->mouseEnabled());
    reading->setText("12.5");
    auto left = scale->getChildByNameAs<TextField>("left");
    // Text starts one gutter inside the box, so the box begins that much left of the art's x = 5.
    EXPECT_DOUBLE_EQ(left->x(), 5 - TextField::kGutter);
    EXPECT_DOUBLE_EQ(left->boxWidth(), 50);
}

TEST_F(SymbolBuilderTest, AClipBuildsTheChildrenOfAFrameWhenItIsEntered) {
    folder.writeArt("more.svg", R"svg(<symbol id="Shelf" data-frames="3" data-stops="all">
  <g data-frame="2-3"><use href="#Lamp" data-name="lamp"/></g>
</symbol>)svg");
    library.load(folder.root());
    auto shelf = nodeAs<MovieClip>(library.instantiate("Shelf"));
    EXPECT_FALSE(shelf->getChildByName("lamp")) << "not on frame 1";
    shelf->gotoAndStop(2);
    auto lamp = shelf->getChildByNameAs<MovieClip>("lamp");
    ASSERT_TRUE(lamp);
    // Puts a mark on this instance: a lamp found later on frame 1 cannot be the same one left as
    // it was.
    lamp->gotoAndStop(2);
    shelf->gotoAndStop(3);
    // Frames 2 and 3 belong to one span, so moving between them keeps the child and its state.
    EXPECT_EQ(shelf->getChildByNameAs<MovieClip>("lamp"), lamp);
    shelf->gotoAndStop(1);
    // Frame 1 lies outside the span. Passing through it drops the lamp, and entering frame 2 again
    // builds another.
    shelf->gotoAndStop(2);
    auto fresh = shelf->getChildByNameAs<MovieClip>("lamp");
    EXPECT_NE(fresh, lamp);
    EXPECT_EQ(fresh->currentFrame(), 1) << "built anew, nothing kept from its last visit";
}

}  // namespace
}  // namespace rt
