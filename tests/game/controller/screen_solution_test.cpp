// The screen model and the anchoring of elements to screen edges.
#include <gtest/gtest.h>

#include <memory>

#include "game/controller/AutoResize.h"
#include "game/controller/ScreenSolution.h"
#include "runtime/base/device.h"
#include "runtime/base/trace.h"
#include "runtime/display/stage.h"

namespace {

using hospital::controller::AutoResize;
using hospital::controller::ScreenSolution;

// Allowed rounding error for values that come from divisions such as 800 / 1920.
constexpr double kEps = 1e-6;

TEST(ScreenSolution, ScaleTable) {
    struct Case {
        double w, h, scale, xOffset, yOffset, scaleX, scaleY;
        bool isPad;
    };
    // The smaller axis scale wins and the spare space is halved. 800x360 gives 0.417 and 0.333, so
    // the 1920 design is 640 wide and 160 / 2 = 80 is left at each side. 960x720 gives 0.5, a
    // height of 540 and 180 / 2 = 90 above and below. A pad has height / width above 0.7: 720 /
    // 960 = 0.75 is one, 560 / 800 is not.
    const Case cases[] = {
        {800, 360, 1.0 / 3, 80, 0, 800.0 / 1920, 1.0 / 3, false},
        {960, 720, 0.5, 0, 90, 0.5, 720.0 / 1080, true},
        {800, 560, 800.0 / 1920, 0, (560 - 450) / 2.0, 800.0 / 1920, 560.0 / 1080, false},  // ratio exactly 0.7
        {2340, 1080, 1, 210, 0, 2340.0 / 1920, 1, false},
        {2048, 1536, 2048.0 / 1920, 0, (1536 - 1152) / 2.0, 2048.0 / 1920, 1536.0 / 1080, true},
    };
    ScreenSolution screen;
    screen.init(1920, 1080);
    for (const Case& c : cases) {
        screen.update(c.w, c.h);
        EXPECT_NEAR(screen.scale(), c.scale, kEps) << c.w << "x" << c.h;
        EXPECT_NEAR(screen.xOffset(), c.xOffset, kEps) << c.w << "x" << c.h;
        EXPECT_NEAR(screen.yOffset(), c.yOffset, kEps) << c.w << "x" << c.h;
        EXPECT_NEAR(screen.scaleX(), c.scaleX, kEps) << c.w << "x" << c.h;
        EXPECT_NEAR(screen.scaleY(), c.scaleY, kEps) << c.w << "x" << c.h;
        EXPECT_NEAR(screen.minScale(), std::min(c.scaleX, c.scaleY), kEps) << c.w << "x" << c.h;
        EXPECT_EQ(screen.isPad(), c.isPad) << c.w << "x" << c.h;
    }
}

TEST(ScreenSolution, AStageWithoutAreaIsIgnored) {
    ScreenSolution screen;
    screen.init(1920, 1080);
    screen.update(960, 720);
    int resizes = 0;
    struct Counter {
        int* n;
        void onResize(const rt::RecordPtr&) { ++*n; }
    } counter{&resizes};
    // Added after the valid update, so the counter sees only notices caused by the sizes below.
    screen.addListener(rt::bind(&counter, &Counter::onResize));
    for (auto [w, h] : {std::pair{0.0, 720.0}, {960.0, 0.0}, {0.0, 0.0}, {-5.0, 100.0}}) screen.update(w, h);
    EXPECT_EQ(resizes, 0);
    EXPECT_EQ(screen.curW(), 960);
    EXPECT_DOUBLE_EQ(screen.scale(), 0.5);
}

TEST(ScreenSolution, FollowsTheStageSize) {
    auto stage = std::make_shared<rt::Stage>(800, 360);
    ScreenSolution screen;
    screen.init(1920, 1080);
    screen.watchStage(*stage);
    // watchStage() takes the stage's present size at once; no resize has happened yet.
    EXPECT_NEAR(screen.scale(), 1.0 / 3, kEps);
    stage->resize(960, 720);
    EXPECT_DOUBLE_EQ(screen.yOffset(), 90);
    stage->resize(0, 0);  // minimised
    EXPECT_EQ(screen.curW(), 960);
    EXPECT_DOUBLE_EQ(screen.scale(), 0.5);
}

TEST(ScreenSolution, LeavesTheStageItWatchedWhenItGoesOrWatchesAnother) {
    auto first = std::make_shared<rt::Stage>(800, 360);
    auto second = std::make_shared<rt::Stage>(960, 720);
    {
        // The inner scope destroys the model while both stages live on, to show that its
        // destructor removes the listener.
        ScreenSolution screen;
        screen.init(1920, 1080);
        screen.watchStage(*first);
        screen.watchStage(*second);
        EXPECT_FALSE(first->hasEventListener(rt::Event::RESIZE));
        // Were the first stage still followed, this size would make the scale 1 instead of the
        // second stage's 0.5.
        first->resize(2340, 1080);
        EXPECT_DOUBLE_EQ(screen.scale(), 0.5);
        EXPECT_TRUE(second->hasEventListener(rt::Event::RESIZE));
    }
    EXPECT_FALSE(second->hasEventListener(rt::Event::RESIZE));
    second->resize(800, 360);  // no notice to the model that is gone
}

TEST(ScreenSolution, DragOffsetFollowsTheDpiAfterTheResizeNotice) {
    // Up to 72 dpi the offset is 0, so 50 gives no positive value. Above it the numbers fit (72 -
    // dpi) * 5 / 12 at this screen size: 160 gives -88 * 5 / 12 = -36.67 and 326 gives -254 * 5 /
    // 12 = -105.83.
    const std::pair<double, double> cases[] = {{72, 0}, {50, 0}, {160, -36.666667}, {326, -105.833333}};
    // No case expects 99, so the first pass fails if the listener is never called.
    double seenInsideResize = 99;
    struct Reader {
        ScreenSolution* screen;
        double* seen;
        void onResize(const rt::RecordPtr& r) {
            *seen = screen->dragOffsetY();
            EXPECT_EQ(r->string("message"), "RESIZE");
            EXPECT_EQ(r->size(), 1u);
        }
    };
    // The device record is shared by the whole process, so its dpi is put back at the end.
    double saved = rt::device().dpi;
    ScreenSolution screen;
    screen.init(1920, 1080);
    Reader reader{&screen, &seenInsideResize};
    screen.addListener(rt::bind(&reader, &Reader::onResize));
    double previous = 0;
    for (auto [dpi, offset] : cases) {
        rt::device().dpi = dpi;
        // The notice goes out before the new offset is stored, so a listener reads the one from
        // the update before: in the 326 pass it sees -36.67, and only afterwards is the offset
        // -105.83. The size is the same in every pass, and the notice is still sent.
        screen.update(1920, 1080);
        EXPECT_NEAR(screen.dragOffsetY(), offset, 1e-5) << dpi;
        EXPECT_NEAR(seenInsideResize, previous, 1e-5) << dpi;
        previous = offset;
    }
    rt::device().dpi = saved;
}

TEST(ScreenSolution, CornersAndViewportInAContainersSpace) {
    auto stage = std::make_shared<rt::Stage>(800, 360);
    auto container = stage->addChild(std::make_shared<rt::Sprite>());
    // This is where the model puts the design on an 800x360 screen. A screen x becomes (x - 80) *
    // 3 in the container: 0 gives -240 and 800 gives 2160, hence the width of 2400.
    container->setPosition(80, 0);
    container->setScale(1.0 / 3);
    ScreenSolution screen;
    screen.init(1920, 1080);
    screen.update(800, 360);
    EXPECT_NEAR(screen.getTopLeft(*container).x, -240, kEps);
    EXPECT_NEAR(screen.getTopRight(*container).x, 2160, kEps);
    EXPECT_NEAR(screen.getBottomLeft(*container).y, 1080, kEps);
    rt::Rect view = screen.getViewport(*container);
    EXPECT_NEAR(view.x, -240, kEps);
    EXPECT_NEAR(view.y, 0, kEps);
    EXPECT_NEAR(view.width, 2400, kEps);
    EXPECT_NEAR(view.height, 1080, kEps);
}

TEST(ScreenSolution, BannerSpaceMovesTheDesignDown) {
    rt::TraceCapture trace;
    ScreenSolution screen;
    screen.init(1920, 1080);
    screen.update(960, 720);
    // The banner is stretched to the screen's width, 960 / 320 = 3 times, so it takes 50 * 3 = 150
    // at the top. Of the other 570 the design needs 540, and half of the spare 30 puts it at 165.
    screen.onBannerReceived(320, 50);  // 150 high across 960
    ASSERT_FALSE(trace.lines().empty());
    EXPECT_EQ(trace.lines().front(), "received banner 320 50");
    EXPECT_DOUBLE_EQ(screen.yPlaceHolder(), 150);
    EXPECT_DOUBLE_EQ(screen.yOffset(), 150 + (720 - 150 - 540) / 2.0);
    screen.onBannerRemoved();
    EXPECT_DOUBLE_EQ(screen.yOffset(), 90);
}

// AutoResize is tested against the shared ScreenSolution, so the destructor sets it back to the
// design size for later tests. The model does not watch this stage; the tests call update()
// themselves.
class AutoResizeTest : public ::testing::Test {
protected:
    AutoResizeTest() {
        screen().init(1920, 1080);
        screen().update(800, 360);
    }
    ~AutoResizeTest() override { screen().update(1920, 1080); }
    static ScreenSolution& screen() { return ScreenSolution::getInstance(); }
    // The position is given in the 1920x1080 design, and must be set before an AutoResize is made
    // for the element.
    std::shared_ptr<rt::Sprite> element(double x, double y) {
        auto e = std::make_shared<rt::Sprite>();
        e->setPosition(x, y);
        return e;
    }

    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(800, 360);
};

TEST_F(AutoResizeTest, PoliciesPlaceElementsAtTheScreenEdges) {
    struct Case {
        int xType;
        double rX;
        int yType;
        double rY;
        double sx, sy, x, y;
    };
    // TYPE_AUTO scales the coordinate by its own axis: 960 * 800 / 1920 = 400. TYPE_RELATIVE keeps
    // the distance to the given design edge at the uniform scale of 1/3: 1845 is 75 from 1920, so
    // x is 800 - 25 = 775, and 1000 is 80 from 1080, so y is 360 - 26.67 = 333.33.
    const Case cases[] = {
        {AutoResize::TYPE_RELATIVE, 1920, AutoResize::TYPE_AUTO, 0, 1845, 86, 775, 86.0 / 3},
        {AutoResize::TYPE_AUTO, 0, AutoResize::TYPE_RELATIVE, 1080, 960, 1000, 400, 333.333333},
        {AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 0, 30, 60, 10, 20},
    };
    for (const Case& c : cases) {
        auto e = element(c.sx, c.sy);
        AutoResize layout(e);
        layout.setXPolicy(c.xType, c.rX);
        layout.setYPolicy(c.yType, c.rY);
        // The policies are set first because entering the stage is what lays the element out here;
        // no update() follows.
        stage->addChild(e);
        EXPECT_NEAR(e->x(), c.x, 1e-5) << c.sx;
        EXPECT_NEAR(e->y(), c.y, 1e-5) << c.sy;
        EXPECT_NEAR(e->scaleX(), 1.0 / 3, kEps);
    }
}

TEST_F(AutoResizeTest, FollowsResizesUntilTheElementLeavesTheStage) {
    auto e = element(1845, 86);
    stage->addChild(e);
    AutoResize layout(e);  // already on the stage: laid out at once
    EXPECT_NEAR(e->x(), 1845 * 800.0 / 1920, kEps);
    layout.setXPolicy(AutoResize::TYPE_RELATIVE, 1920);
    EXPECT_NEAR(e->x(), 1845 * 800.0 / 1920, kEps);  // the old place until the next "RESIZE"
    screen().update(800, 360);
    EXPECT_NEAR(e->x(), 775, kEps);
    // Unlike a policy change, a new design point takes effect at once: 1820 is 100 from the right
    // edge, a third of which is 33.33.
    layout.setSPoint(1820, 86);
    EXPECT_NEAR(e->x(), 800 - 100.0 / 3, kEps);

    stage->removeChild(e.get());
    e->setX(5);
    screen().update(1920, 1080);
    EXPECT_EQ(e->x(), 5);
    // Coming back does not resume the layout: leaving the stage ended it for good, and x stays at
    // 5 through the next update.
    stage->addChild(e);
    screen().update(960, 720);
    EXPECT_EQ(e->x(), 5);
}

}  // namespace
