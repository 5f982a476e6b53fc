/*
 * These tests drive a stage host with pointer and key input and a virtual clock, and check how
 * dialogs and toasts share the screen with the stage below. The stage is one full-size button that
 * counts its clicks, so any input that gets past an overlay shows up in the count. Each frame
 * advances the clock, runs the host and renders into an image surface, from which single pixels
 * can be read.
 */
#include <gtest/gtest.h>

#include "runtime/app/stage_host.h"
#include "runtime/base/clock.h"
#include "runtime/display/pointer.h"
#include "runtime/native/native_ui.h"

namespace {

// A stage whose whole surface is one button, and the host driving it.
class Overlays : public ::testing::Test {
protected:
    void SetUp() override {
        stage = std::make_shared<rt::Stage>(1280, 720);
        auto button = stage->addChild(std::make_shared<rt::Sprite>());
        button->graphics().beginFill(0x3366CC);
        button->graphics().drawRect(0, 0, 1280, 720);
        button->graphics().endFill();
        button->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ++stageClicks; });
        host = std::make_unique<rt::StageHost>(stage, std::make_unique<rt::CairoRenderer>());
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
    }
    void TearDown() override {
        host.reset();
        cairo_surface_destroy(surface);
        // A leave request outlives the host that saw it, so it is cleared here or the next test
        // could start with a quit already asked for.
        rt::resetLeaveRequest();
    }
    void tap(rt::Point p, int finger = -1) {
        host->pointer({rt::PointerInput::Phase::Down, p.x, p.y, finger});
        host->pointer({rt::PointerInput::Phase::Up, p.x, p.y, finger});
        frame();
    }
    void frame(std::uint32_t ms = 41) {
        // Time moves before the host runs, so the frame already sees the new time; nothing here
        // waits for real time.
        clock.advance(ms);
        host->frame();
        host->render(surface);
    }
    rt::Point buttonCentre(const std::string& name) {
        // This needs an open dialog: the layer's first child is the dialog and that child's first
        // child is the panel holding the named buttons. The bounds are taken in the layer's
        // coordinates, which tap then uses as pointer positions.
        auto panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(host->overlays().layer().getChildAt(0))
                ->getChildAt(0));
        rt::Rect r = panel->getChildByName(name)->getBounds(&host->overlays().layer());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    std::uint32_t pixel(int x, int y) {
        // Cairo may hold back drawing, so the surface must be flushed before its memory is read
        // directly.
        cairo_surface_flush(surface);
        // The stride is in bytes and may exceed the width times four, so the row is found by bytes
        // and only then indexed as 32-bit pixels. The mask drops alpha.
        auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<std::uint32_t*>(row)[x] & 0xFFFFFF;
    }

    rt::clock::VirtualClock clock{0};
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::StageHost> host;
    cairo_surface_t* surface = nullptr;
    int stageClicks = 0;
};

TEST_F(Overlays, TheDialogTakesAllInputUntilAnswered) {
    int left = 0;
    tap({100, 100});
    EXPECT_EQ(stageClicks, 1);
    rt::nativeUi().alert({"退出?", "你确定要退出游戏吗？", "是的", "不", [&] { ++left; }});
    ASSERT_TRUE(host->overlays().modal());
    tap({100, 100});
    // A touch with another finger id is held back as well, not just the default pointer.
    tap({640, 360}, 3);
    host->key(rt::KeyInput::Home);  // a key closes it as its second button
    EXPECT_FALSE(host->overlays().modal());
    // Closing by the second button does not run the callback, which belongs to the first.
    EXPECT_EQ(left, 0);
    EXPECT_EQ(stageClicks, 1);

    auto exitDialog = [&] {
        rt::nativeUi().alert({"退出?", "你确定要退出游戏吗？", "是的", "不", [&] {
                                  ++left;
                                  rt::leaveApplication();
                              }});
    };
    exitDialog();
    tap(buttonCentre("secondButton"));
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(host->quitRequested());
    exitDialog();
    tap(buttonCentre("firstButton"));
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(host->quitRequested());
    EXPECT_EQ(stageClicks, 1);
    // With the dialog answered the stage gets input again, so the count goes from 1 to 2.
    tap({100, 100});
    EXPECT_EQ(stageClicks, 2);
}

TEST_F(Overlays, APressOnTheStageBeforeTheDialogFinishesOnTheStage) {
    host->pointer({rt::PointerInput::Phase::Down, 50, 50, 1});
    frame();
    rt::nativeUi().alert({"t", "m", "a", "b", nullptr});
    host->pointer({rt::PointerInput::Phase::Up, 50, 50, 1});
    frame();
    EXPECT_EQ(stageClicks, 1);  // the release belongs to the press
    EXPECT_TRUE(host->overlays().modal());
}

TEST_F(Overlays, AToastShowsForAboutTwoSecondsAndLeavesNothingBehind) {
    frame();
    // The stage is one flat colour, so a pixel near the top, taken before the toast, serves as
    // reference for the whole bottom band.
    const std::uint32_t plain = pixel(640, 20);
    rt::nativeUi().toast("长按二维码保存到手机相册");
    // Ten frames of 41 ms make 410 ms, well inside the toast's time.
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_TRUE(host->overlays().showing());
    // Somewhere in the bottom band the toast's dark box stands over the blue stage.
    bool seen = false;
    for (int y = 500; y < 720 && !seen; y += 4) seen = pixel(640, y) != plain;
    EXPECT_TRUE(seen);
    // Added to the 410 ms already passed, the full duration puts the clock beyond the toast's end.
    clock.advance(rt::OverlayUi::kToastMs);
    frame();
    EXPECT_FALSE(host->overlays().showing());
    frame();
    for (int y = 500; y < 720; y += 4) ASSERT_EQ(pixel(640, y), plain) << y;
}

}  // namespace
