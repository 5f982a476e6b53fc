// Where a stream's pictures show: the plane beneath the display tree in its
// viewport, and the plain video view inside the tree, both fed by pumpVideo().
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/display/container.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/render/pixels.h"
#include "runtime/render/renderer.h"
#include "runtime/render/surface.h"
#include "runtime/video/fake_video.h"
#include "runtime/video/video_plane.h"

namespace rt {
namespace {

using test::Argb;
using test::pixelAt;

constexpr Argb kBlack{255, 0, 0, 0};

std::shared_ptr<BitmapData> solid(int w, int h, std::uint32_t argb) { return std::make_shared<BitmapData>(w, h, argb); }

std::shared_ptr<Shape> box(std::uint32_t color, double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

TEST(Letterbox, FitsThePictureCentredWithItsRatio) {
    struct Case {
        double w, h;
        Rect box, fit;
    } cases[] = {
        {1280, 720, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},       // same ratio: fills
        {1280, 720, {0, 0, 2400, 1080}, {240, 0, 1920, 1080}},     // wider box: bars left and right
        {640, 480, {10, 20, 160, 90}, {30, 20, 120, 90}},          // 4:3 in 16:9, offset box
        {1920, 1080, {0, 0, 100, 100}, {0, 21.875, 100, 56.25}},   // taller box: bars above and below
        {0, 720, {0, 0, 100, 100}, {}},                            // no picture size
        {1280, 720, {0, 0, 0, 100}, {}},                           // no box
        {1280, 720, {0, 0, std::numeric_limits<double>::infinity(), 100}, {}},
    };
    for (const Case& c : cases) {
        const Rect r = letterbox(c.w, c.h, c.box);
        EXPECT_EQ(r, c.fit) << c.w << "x" << c.h << " in " << c.box.width << "x" << c.box.height;
    }
}

class PlaneTest : public ::testing::Test {
protected:
    PlaneTest() {
        auto system = std::make_unique<FakeVideoSystem>(true);
        video = system.get();
        setVideo(std::move(system));
        video->connect([this](std::shared_ptr<VideoStream> s) {
            stream = std::static_pointer_cast<ScriptedVideoStream>(s);
        });
        pumpVideo();
    }
    ~PlaneTest() override { setVideo(nullptr); }

    Damage frame() {
        pumpVideo();
        renderer.setUnderlay(video->underlay());
        return renderer.render(*stage, target.get());
    }
    Argb at(int x, int y) { return pixelAt(target.get(), x, y); }

    FakeVideoSystem* video = nullptr;
    std::shared_ptr<ScriptedVideoStream> stream;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(64, 64, 24);
    SurfacePtr target = makeSurface(64, 64);
    CairoRenderer renderer;
};

TEST_F(PlaneTest, ThePictureShowsInTheViewportBeneathTheTree) {
    ASSERT_TRUE(stream);
    video->setPlaneViewport({8, 16, 32, 18});  // 16:9
    video->showOnPlane(stream);
    stream->setPicture(solid(16, 9, 0xffff0000));
    stage->addChild(box(0x0000ff, 0, 30, 64, 10));  // a bar over the lower part of the picture
    frame();
    EXPECT_EQ(at(10, 18), test::kRed);     // inside the viewport
    EXPECT_EQ(at(38, 28), test::kRed);
    EXPECT_EQ(at(7, 18), kBlack);          // left of it
    EXPECT_EQ(at(41, 18), kBlack);         // right of it
    EXPECT_EQ(at(10, 15), kBlack);         // above it
    EXPECT_EQ(at(10, 32), test::kBlue);    // the tree stays on top
    EXPECT_EQ(at(10, 50), kBlack);
}

TEST_F(PlaneTest, APictureOfAnotherRatioIsLetterboxedAndBlackBeforeTheFirst) {
    video->setPlaneViewport({0, 0, 64, 32});
    video->showOnPlane(stream);
    frame();
    EXPECT_EQ(at(32, 16), kBlack);  // no picture yet
    stream->setPicture(solid(32, 32, 0xff00ff00));  // square in a 2:1 viewport
    frame();
    EXPECT_EQ(at(32, 16), test::kGreen);
    EXPECT_EQ(at(17, 16), test::kGreen);
    EXPECT_EQ(at(14, 16), kBlack);  // the bars
    EXPECT_EQ(at(50, 16), kBlack);
}

TEST_F(PlaneTest, ChangesRedrawWhatTheyTouchOnly) {
    video->setPlaneViewport({0, 0, 16, 16});
    video->showOnPlane(stream);
    stream->setPicture(solid(16, 16, 0xffff0000));
    frame();
    EXPECT_TRUE(frame().empty());  // nothing changed

    auto again = solid(16, 16, 0xff00ff00);
    stream->setPicture(again);  // a new picture damages the viewport
    Damage d = frame();
    EXPECT_EQ(d.bounds(), (PixelRect{0, 0, 16, 16}));
    EXPECT_EQ(at(8, 8), test::kGreen);

    video->setPlaneViewport({32, 32, 16, 16});  // moved: where it was and where it is
    d = frame();
    EXPECT_EQ(d.bounds(), (PixelRect{0, 0, 48, 48}));
    EXPECT_EQ(at(8, 8), kBlack);
    EXPECT_EQ(at(40, 40), test::kGreen);

    stream.reset();  // the stream is gone: black
    video->streams.clear();
    frame();
    EXPECT_EQ(at(40, 40), kBlack);
}

TEST_F(PlaneTest, AViewportThatIsNotFiniteShowsNothing) {
    video->showOnPlane(stream);
    stream->setPicture(solid(16, 16, 0xffff0000));
    video->setPlaneViewport({std::nan(""), 0, 16, 16});
    frame();
    EXPECT_EQ(at(8, 8), kBlack);
    EXPECT_TRUE(video->plane()->viewport().isEmpty());
}

TEST_F(PlaneTest, ThePlainViewShowsThePictureInsideTheTree) {
    auto holder = std::make_shared<Sprite>();
    holder->setPosition(4, 4);
    holder->setScale(0.5);  // the view follows its parent's transform
    auto view = std::make_shared<VideoView>(64, 36);
    holder->addChild(view);
    stage->addChild(holder);
    view->attachStream(stream);
    frame();
    EXPECT_EQ(view->pictureNode()->bitmapData(), nullptr);

    stream->setPicture(solid(32, 18, 0xffff0000));
    frame();
    EXPECT_EQ(at(5, 5), test::kRed);
    EXPECT_EQ(at(35, 21), test::kRed);
    EXPECT_EQ(at(37, 23), kBlack);  // past 4 + 64 * 0.5 and 4 + 36 * 0.5

    auto pixels = stream->picture();  // the same pixels painted over: shown anew
    cairo_t* cr = cairo_create(pixels->surface());
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    stream->setPicture(pixels);
    frame();
    EXPECT_EQ(at(20, 12), test::kBlue);

    stream->setPicture(solid(18, 18, 0xff00ff00));  // square: bars in the view
    frame();
    EXPECT_EQ(at(20, 12), test::kGreen);
    EXPECT_EQ(at(6, 12), kBlack);
}

}  // namespace
}  // namespace rt
