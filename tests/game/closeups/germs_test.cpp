/*
 * Plays the germ-killing game through simulated taps and checks how it counts deaths, plays its
 * sounds, wins and closes. A tap starts a germ's death and puts its clip in the game's items; when
 * the animation ends the clip leaves items and count goes up, and the last death starts the win
 * and a three-second wait before the game leaves the stage. The fixture's tests share one game
 * instance, so they must leave it off the stage, while the last test builds its own game from bare
 * clips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../floors/floor_fixture.h"
#include "game/core/Ticker.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/DestroyVirus.h"

namespace hospital::test {
namespace {

using ui::DestroyVirus;

class GermGameTest : public FloorTest {
protected:
    // The game member is initialised before this body runs, so it can be put on the stage here.
    // The closing takeSounds() drops whatever opening the game played, so that the tests see only
    // the sounds of their own taps.
    GermGameTest() {
        core::Ticker::getInstance().init(*stage, 24);
        if (auto* fake = dynamic_cast<rt::FakeAudioBackend*>(&rt::audio())) {
            fake->addSound("FX_CLICK", 100);
            fake->addSound("FX_COMPLETE", 500);
        }
        stage->addChild(game);
        game->show();
        takeSounds();
    }

    std::shared_ptr<rt::MovieClip> germ(int n) { return game->junbox->getChildByNameAs<rt::MovieClip>("j" + std::to_string(n)); }

    // Presses at the germ's origin in stage coordinates, with one frame between press and release.
    // No frame follows the release, so a caller that needs one must run it.
    void tapGerm(int n) {
        rt::Point at = germ(n)->localToGlobal({0, 0});
        input.down(at.x, at.y);
        frames(1);
        input.up(at.x, at.y);
    }

    std::shared_ptr<DestroyVirus> game = DestroyVirus::getInstance();
};

TEST_F(GermGameTest, SixTapsKillEveryGermAndTheGameClosesThreeSecondsAfterTheLastDeath) {
    ASSERT_TRUE(game->junbox && game->effects);
    EXPECT_EQ(game->effects->currentFrame(), game->effects->totalFrames()) << "the win waits at its empty end";
    for (int n = 1; n <= DestroyVirus::GERMS; ++n) {
        ASSERT_TRUE(germ(n)) << n;
        EXPECT_EQ(germ(n)->currentFrame(), 1);
    }
    tapGerm(1);
    EXPECT_EQ(germ(1)->currentFrame(), 2);
    EXPECT_EQ(game->items.size(), 1u);
    tapGerm(1);  // dying already: nothing
    EXPECT_EQ(game->items.size(), 1u);
    for (int n = 2; n <= DestroyVirus::GERMS; ++n) tapGerm(n);
    // Germ 1 was tapped twice, yet there is just one click per germ: a tap on a dying germ is
    // silent too.
    EXPECT_EQ(takeSounds(), std::vector<std::string>(DestroyVirus::GERMS, "FX_CLICK"));
    // The limit of 30 frames makes a death that never ends fail the check below instead of hanging
    // the test. The loop stops on the frame of the last death, from which the closing time is
    // counted.
    int waited = 0;
    while (game->count < DestroyVirus::GERMS && waited < 30) {
        frames(1);
        ++waited;
    }
    EXPECT_EQ(game->count, DestroyVirus::GERMS) << "every death animation ends";
    EXPECT_TRUE(game->items.empty());
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"FX_COMPLETE"});
    frames(2);
    EXPECT_LT(game->effects->currentFrame(), game->effects->totalFrames()) << "the win plays";
    // 2 + 66 = 68 frames after the last death is still short of the 72 that make 3 s; the six
    // further frames make 74, just past it.
    frames(24 * 3 - 6);
    EXPECT_EQ(game->parent(), stage.get());
    frames(6);
    EXPECT_EQ(game->parent(), nullptr);

    // Opened again, every germ lives again.
    stage->addChild(game);
    game->show();
    EXPECT_EQ(game->count, 0);
    for (int n = 1; n <= DestroyVirus::GERMS; ++n) EXPECT_EQ(germ(n)->currentFrame(), 1);
    game->removeFromParent();
}

TEST_F(GermGameTest, DeathsStandStillWhileTheFrameClockIsPaused) {
    tapGerm(3);
    core::Ticker::getInstance().setPaused(true);
    // Read after the pause, so the frame number must stay exactly the same.
    int at = game->items.front()->currentFrame();
    frames(10);
    EXPECT_EQ(game->items.front()->currentFrame(), at);
    core::Ticker::getInstance().setPaused(false);
    frames(30);
    EXPECT_EQ(game->count, 1);
    // With one germ dead the game is not won and won't close by itself, so it is taken off by hand
    // for the next test.
    game->removeFromParent();
}

// Germs drawn without a death animation are finished by their tap alone; the sixth still wins and the
// game still closes, so the room's back button comes back.
TEST_F(FloorTest, GermsWithoutDeathAnimationsStillEndTheGame) {
    core::Ticker::getInstance().init(*stage, 24);
    auto game = std::make_shared<DestroyVirus>();
    auto box = std::make_shared<rt::MovieClip>();
    box->setName("junbox");
    // Frame 1 is the living germ and frame 2 the dying one, here with no animation inside. Centres
    // 200 px apart with a radius of 40 keep the circles from overlapping, so a tap at 200 * n hits
    // germ n alone.
    for (int n = 1; n <= DestroyVirus::GERMS; ++n) {
        auto g = std::make_shared<rt::MovieClip>();
        g->setName("j" + std::to_string(n));
        g->setTotalFrames(2);
        g->setPosition(200 * n, 500);
        g->graphics().beginFill(0x66CC66);
        g->graphics().drawCircle(0, 0, 40);
        g->graphics().endFill();
        box->addChild(g);
    }
    game->addChild(box);
    // Called by hand because this game is put together in code; the box and its germs must already
    // be in place.
    game->onConstructed();
    stage->addChild(game);
    game->show();
    for (int n = 1; n <= DestroyVirus::GERMS; ++n) {
        input.down(200 * n, 500);
        frames(1);
        input.up(200 * n, 500);
        frames(1);
    }
    EXPECT_EQ(game->count, DestroyVirus::GERMS);
    frames(24 * 3 + 2);
    EXPECT_EQ(game->parent(), nullptr);
}

}  // namespace
}  // namespace hospital::test
