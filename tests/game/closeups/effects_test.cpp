/*
 * Checks that the game's short visual effects run for a set time once they are on the stage and
 * then take themselves off it. The fixture starts the shared ticker at 24 ticks a second on the
 * test stage, so the tests turn frames into time: 24 frames make one second. An effect is created,
 * added to the stage and stepped, and its parent pointer tells whether it is still playing or has
 * left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../floors/floor_fixture.h"
#include "game/core/Ticker.h"
#include "game/effect/UnlockEffects.h"
#include "runtime/assets/asset_library.h"
#include "runtime/base/random.h"

namespace hospital::test {
namespace {

using effect::UnlockAni;
using effect::UnlockStars;

class EffectsTest : public FloorTest {
protected:
    EffectsTest() { core::Ticker::getInstance().init(*stage, 24); }
};

TEST_F(EffectsTest, TwinkleMakesThreeDotsPer4800SquarePixelsAndLeavesAfterTwoSeconds) {
    struct Case {
        rt::Rect rect;
        int dots;
    };
    // 200x120 is 24000 square pixels, five units of 4800 at three dots each, so 15; 400x300 holds
    // 25 units, so 75; 40x30 is only a quarter of a unit and gets none.
    for (const Case& c : {Case{{0, 0, 200, 120}, 15}, Case{{10, 20, 400, 300}, 75}, Case{{0, 0, 40, 30}, 0}}) {
        auto twinkle = std::make_shared<UnlockAni>(c.rect);
        EXPECT_EQ(twinkle->numChildren(), 0) << "nothing before it is on the stage";
        stage->addChild(twinkle);
        EXPECT_EQ(twinkle->numChildren(), c.dots) << c.rect.width << "x" << c.rect.height;
        for (int i = 0; i < twinkle->numChildren(); ++i) {
            rt::NodePtr dot = twinkle->getChildAt(i);
            EXPECT_GE(dot->x(), c.rect.x);
            EXPECT_LE(dot->x(), c.rect.x + c.rect.width);
            EXPECT_GE(dot->scaleX(), 0.3);
            EXPECT_LT(dot->scaleX(), 1.3);
        }
        frames(1);
        if (c.dots == 0) {
            EXPECT_EQ(twinkle->parent(), nullptr) << "an empty twinkle leaves at its first tick";
            continue;
        }
        // With the frame above this makes 41 frames, about 1.7 s; the 24 below bring it to 65,
        // about 2.7 s.
        frames(40);  // under 2 s: every dot still twinkles
        EXPECT_EQ(twinkle->numChildren(), c.dots);
        frames(24);  // 2 s and one more dot cycle
        EXPECT_EQ(twinkle->parent(), nullptr);
    }
}

TEST_F(EffectsTest, TwinkleOffTheStageDoesNotTick) {
    auto twinkle = std::make_shared<UnlockAni>(rt::Rect{0, 0, 200, 120});
    // About 4 s, twice a twinkle's life: one that ticked off the stage would be over before it is
    // added.
    frames(100);
    stage->addChild(twinkle);
    EXPECT_EQ(twinkle->numChildren(), 15);
    EXPECT_FALSE(twinkle->isOver);
}

TEST_F(EffectsTest, StarBurstFliesTenPixelsATickAndFadesInItsSecondHalf) {
    auto burst = std::make_shared<UnlockStars>();
    stage->addChild(burst);
    ASSERT_EQ(burst->numChildren(), UnlockStars::STARS);
    rt::NodePtr star = burst->getChildAt(0);  // direction (1, 0)
    // The start may lie up to 50 px to the left of the origin, so later positions are measured
    // from it.
    double x0 = star->x();
    EXPECT_LE(x0, 0);
    EXPECT_GE(x0, -50);
    // 12 frames are 500 ms, the end of the opaque half: 12 * 10 = 120 px flown and alpha still 1.
    // Six more reach 750 ms, inside the fade.
    frames(12);
    EXPECT_NEAR(star->x(), x0 + 120, 1e-9);
    EXPECT_DOUBLE_EQ(star->alpha(), 1);
    frames(6);
    EXPECT_LT(star->alpha(), 1);
    EXPECT_EQ(burst->parent(), stage.get());
    frames(7);  // past 1000 ms
    EXPECT_EQ(burst->parent(), nullptr);
}

TEST_F(EffectsTest, CelebrationAddedTwicePlaysOnceEachAndLeaves) {
    auto first = rt::assets().instantiate(effect::Celebrite::TEMPLATE);
    auto second = rt::assets().instantiate(effect::Celebrite::TEMPLATE);
    ASSERT_TRUE(std::dynamic_pointer_cast<effect::Celebrite>(first));
    stage->addChild(first);
    stage->addChild(second);
    frames(effect::Celebrite::LAST_FRAME - 2);
    EXPECT_EQ(first->parent(), stage.get());
    frames(2);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), nullptr);
}

}  // namespace
}  // namespace hospital::test
