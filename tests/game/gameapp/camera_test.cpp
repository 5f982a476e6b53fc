// The game screen's layers, its floors and the camera: the finger slide with
// resistance past an end, the glide back, coasting, and auto-scroll while
// dragging near an edge.
#include <cmath>

#include "game/controller/ScreenSolution.h"
#include "game/ui/base/DarkLayer.h"
#include "game/vo/GameData.h"
#include "gameapp_fixture.h"

namespace gameapp_test {
namespace {

using hospital::vo::GameData;

// The hall is 6800 px wide and begins 400 px into its floor. At x = -5280 its right end is at
// -5280 + 400 + 6800 = 1920, and at x = -400 its left end is at 0.
constexpr double LO = 1920 - 6800 - 400;  // the right end of the hall at the screen's right edge
constexpr double HI = -400;               // its left end at the screen's left edge
// A press that reaches the game screen itself: the wall high above the floor's furniture.
constexpr double WALL_X = 960, WALL_Y = 60;

TEST_F(GameAppTest, LayersStandInOrderAndFloorsOneAndTwoAreAttachedAtTheStart) {
    // Listed from the bottom up, since child 0 is drawn first and each later child covers those
    // before it.
    std::vector<rt::DisplayObject*> expected = {game->view.get(),        game->storeLayer.get(),
                                                panel.get(),             game->dragLayer.get(),
                                                game->viewDarkLayer.get(), game->storeDarkLayer.get(),
                                                game->effectLayer.get(), game->darkLayer.get()};
    ASSERT_EQ(game->numChildren(), static_cast<int>(expected.size()));
    for (int i = 0; i < game->numChildren(); ++i) EXPECT_EQ(game->getChildAt(i).get(), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_DOUBLE_EQ(panel->x(), 1175);
    // The overlays lie above the floors; with mouseChildren off they cannot become the target of a
    // touch meant for what is beneath them.
    EXPECT_FALSE(game->viewDarkLayer->mouseChildren());
    EXPECT_FALSE(game->darkLayer->visible());
    EXPECT_EQ(GameData::dragLayer, game->dragLayer);
    EXPECT_EQ(GameData::floor, 0);
    EXPECT_DOUBLE_EQ(game->screenWidth, 1920);
    EXPECT_DOUBLE_EQ(game->minX, 1920 - 6800);
    EXPECT_DOUBLE_EQ(game->factor, 400.0 / 1920);
    for (int i = 0; i < 4; ++i) {
        const auto& record = game->floorVo(i);
        EXPECT_DOUBLE_EQ(record.x(), -2408) << i;
        EXPECT_DOUBLE_EQ(record.y(), -i * 1080.0) << i;
        // Floor i stands at -1080 * i, so floors 0 and 1 are at 0 and -1080, while 2 and 3 are at
        // -2160 and -3240 and stay detached.
        bool attached = i < 2;  // within one floor height of the view
        EXPECT_EQ(record.view()->parent() == game->view.get(), attached) << i;
        EXPECT_EQ(record.dark->parent() == game->viewDarkLayer.get(), attached) << i;
    }
}

TEST_F(GameAppTest, TheScreenIsScaledByItsHeightAndMeasuresItsWidthInDesignPixels) {
    // The fixture's screen was built for the old size, so it is taken away. The stage and
    // ScreenSolution both get the new size before the next GameApp is made.
    stage->removeChild(game.get());
    stage->resize(1600, 720);
    hospital::controller::ScreenSolution::getInstance().update(1600, 720);
    auto wide = std::make_shared<GameApp>();
    stage->addChild(wide);
    EXPECT_DOUBLE_EQ(wide->scaleX(), 720.0 / 1080);
    // The scale is 2/3, so 1600 real pixels are 2400 design pixels, and minX becomes 2400 - 6800 =
    // -4400.
    EXPECT_DOUBLE_EQ(wide->screenWidth, 1600 * 1080.0 / 720);
    EXPECT_DOUBLE_EQ(wide->minX, 2400 - 6800);
}

TEST_F(GameAppTest, PulledPastTheLeftEndTheHallFollowsWithResistanceAndGlidesBackWithoutCoasting) {
    // From -2408 this would lead to 2592; the camera is held at -400, which gives the pull below a
    // known start.
    game->moveFloors("x", 5000);
    ASSERT_DOUBLE_EQ(game->cameraX(), HI) << "without a finger the camera stops at the end";
    input.down(WALL_X, WALL_Y, 1);
    ASSERT_TRUE(game->isSliding());
    input.move(WALL_X + 100, WALL_Y, 1);
    EXPECT_DOUBLE_EQ(game->cameraX(), HI + 100) << "at the bound itself the first move is whole";
    input.move(WALL_X + 200, WALL_Y, 1);
    // The camera is already past the end at -300, so the next 100 px count for 100 * 400 / 1920 =
    // 20.8 and it stands at about -279.2.
    EXPECT_NEAR(game->cameraX(), HI + 100 + 100 * 400.0 / 1920, 1e-9);
    frames(1);
    input.up(WALL_X + 200, WALL_Y, 1);
    EXPECT_EQ(game->speed(), 0);
    EXPECT_TRUE(game->isGliding());
    double start = game->cameraX();
    // Two frames of 50 ms are 100 of the 200 ms. The three that follow pass the end of the glide,
    // so the final place can be compared exactly.
    frames(2, 50);  // half of the 0.2 s glide, linear
    EXPECT_NEAR(game->cameraX(), (start + HI) / 2, 1);
    frames(3, 50);
    EXPECT_DOUBLE_EQ(game->cameraX(), HI);
    EXPECT_DOUBLE_EQ(game->floorVo(1).x(), HI) << "every floor moves with the first";
    frames(5);
    EXPECT_DOUBLE_EQ(game->cameraX(), HI) << "no coasting after the glide";
}

TEST_F(GameAppTest, AFlickCoastsAtEightyPercentATickCappedAtEightPxPerMsAndStopsAtTheEnd) {
    input.down(WALL_X, WALL_Y, 1);
    input.move(WALL_X - 60, WALL_Y, 1);
    frames(1, 40);
    // 60 px to the left within one 40 ms frame, weighted by 0.95, is -1.425 px/ms. The frame
    // before the release is needed, since the speed is taken per frame.
    double expected = -60 * 0.95 / 40;
    EXPECT_NEAR(game->speed(), expected, 1e-9);
    input.up(WALL_X - 60, WALL_Y, 1);
    double x = game->cameraX();
    // The three steps are -57, -45.6 and -36.48 px: each frame moves by the current speed, and the
    // speed shrinks to 80% afterwards.
    for (int i = 0; i < 3; ++i) {
        frames(1, 40);
        EXPECT_NEAR(game->cameraX() - x, expected * 40, 1e-9) << "step = speed x dt, tick " << i;
        x = game->cameraX();
        expected *= 0.8;
    }
    // 1.425 * 0.8^12 is about 0.098, the first value under 0.1, so coasting ends after some twelve
    // ticks and thirty more are ample.
    frames(30, 40);
    EXPECT_EQ(game->speed(), 0) << "below 0.1 px/ms it stops";
    double rest = game->cameraX();
    frames(3, 40);
    EXPECT_DOUBLE_EQ(game->cameraX(), rest);

    // A fast flick near the right end: capped, and it never coasts past the end.
    game->moveFloors("x", LO + 300 - game->cameraX());
    input.down(WALL_X, WALL_Y, 2);
    // The camera goes from -4980 to -5880, 600 px past the end. The move counts whole because it
    // began inside the bounds.
    input.move(WALL_X - 900, WALL_Y, 2);
    EXPECT_DOUBLE_EQ(game->cameraX(), LO + 300 - 900) << "the finger itself may pull past the end";
    frames(1, 40);
    // Uncapped, 900 * 0.95 / 40 would be about 21.4 px/ms.
    EXPECT_DOUBLE_EQ(game->speed(), -8);
    input.up(WALL_X - 900, WALL_Y, 2);
    // 400 ms is twice the length of the glide. With any speed left over, the camera would not rest
    // on the bound itself.
    frames(10, 40);
    EXPECT_DOUBLE_EQ(game->cameraX(), LO) << "released past the end it glides back, never further";
}

TEST_F(GameAppTest, OneFingerSlidesAtATimeAndTouchesDuringAFadeDoNothing) {
    input.down(WALL_X, WALL_Y, 1);
    input.down(WALL_X + 300, WALL_Y, 2);
    input.move(WALL_X + 200, WALL_Y, 2);
    EXPECT_DOUBLE_EQ(game->cameraX(), -2408) << "the second finger does not slide";
    input.move(WALL_X + 50, WALL_Y, 1);
    EXPECT_DOUBLE_EQ(game->cameraX(), -2358);
    input.up(WALL_X + 50, WALL_Y, 2);
    EXPECT_TRUE(game->isSliding()) << "only the sliding finger's release ends the slide";
    input.up(WALL_X + 50, WALL_Y, 1);
    // Lets any coasting die out, so that the x read next is a place of rest and later movement
    // could come from the touches alone.
    frames(40);

    double x = game->cameraX();
    // A visible dark layer is what marks a running fade, so showing it by hand is enough to block
    // the touches.
    game->darkLayer->setVisible(true);
    input.down(WALL_X, WALL_Y, 3);
    input.move(WALL_X + 300, WALL_Y, 3);
    input.up(WALL_X + 300, WALL_Y, 3);
    EXPECT_FALSE(game->isSliding());
    EXPECT_DOUBLE_EQ(game->cameraX(), x);
}

TEST_F(GameAppTest, AFingerNearTheRightEdgeWhileDraggingScrollsLeftUntilTheEnd) {
    auto thing = thingAt(900, 700);
    input.down(900, 660, 1);
    ASSERT_EQ(game->dragedArr().size(), 1u);
    input.move(1920 * 0.95, 660, 1);
    // Both speeds checked in this test fit bands a fifth of the screen wide, with the speed
    // growing evenly to 2 px/ms at the edge: 0.95 lies three quarters into the right band, which
    // gives 1.5.
    EXPECT_NEAR(game->dragAutoSpeed(), -1.5, 1e-9);
    rt::Point held = onStage(*thing);
    double x = game->cameraX();
    frames(1, 40);
    EXPECT_NEAR(game->cameraX() - x, -1.5 * 40, 1e-9);
    EXPECT_NEAR(onStage(*thing).x, held.x, 1e-9) << "the dragged thing stays under the finger";
    // At 60 px a frame, 200 frames would cover 12000 px, far more than the 2872 px between the
    // start and the right end, so the bound is what stops the scrolling.
    frames(200, 40);
    EXPECT_DOUBLE_EQ(game->cameraX(), LO);

    input.move(1920 * 0.1, 660, 1);  // the left band, halfway in: +1 px/ms
    EXPECT_NEAR(game->dragAutoSpeed(), 1, 1e-9);
    input.move(960, 660, 1);
    EXPECT_EQ(game->dragAutoSpeed(), 0);
    input.up(960, 660, 1);
    x = game->cameraX();
    frames(3, 40);
    EXPECT_DOUBLE_EQ(game->cameraX(), x) << "no scrolling once nothing is dragged";
}

}  // namespace
}  // namespace gameapp_test
