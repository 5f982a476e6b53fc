// The baby: a tap makes it laugh or cry, its bottle makes it drink, the bath
// makes it wet; each mood ends with its animation.
#include <gtest/gtest.h>

#include <memory>

#include "carriers_fixture.h"
#include "game/ui/muyingshi/Baby.h"
#include "runtime/base/random.h"

namespace carriers_test {
namespace {

using hospital::ui::muyingshi::Baby;

// Taps go through the stage's input and the virtual clock, so the baby judges the length and
// distance of a press itself. Moods that are only a starting point are set directly with
// setStatus().
class BabyTest : public CarriersTest {
protected:
    BabyTest() { baby = make<Baby>(Baby::CLASS_NAME, 900, 700); }

    // A press on the baby, `ms` later a release `moved` px to the right of it.
    void tap(std::uint32_t ms, double moved = 0) {
        rt::Point at = baby->localToGlobal({0, 0});
        input.down(at.x, at.y);
        clock.advance(ms);
        if (moved) input.move(at.x + moved, at.y);
        input.up(at.x + moved, at.y);
    }
    // The mood the next random draw gives.
    static int nextMood(std::uint64_t seed) {
        // Draws once to see the mood, then seeds again so that the baby's own draw gives the same
        // number. This holds only while the mood is the first number drawn after the tap. A draw
        // above 0.8 means crying.
        rt::random::seed(seed);
        int mood = rt::random::next() > 0.8 ? Baby::SAD : Baby::HAPPY;
        rt::random::seed(seed);
        return mood;
    }
    int frameShown() const { return baby->getChildByNameAs<rt::MovieClip>("personView")->currentFrame(); }

    std::shared_ptr<Baby> baby;
};

TEST_F(BabyTest, AQuickTapOnTheSpotMakesItLaughOrCryAndNothingElseDoes) {
    ASSERT_TRUE(baby);
    EXPECT_EQ(baby->status(), Baby::NORMAL);
    struct Case {
        std::uint32_t ms;
        double moved;
        bool reacts;
    };
    // The cases sit on both sides of each limit: 199 ms and 99 px still count as a tap, while 200
    // ms or 100 px alone is enough to rule it out.
    for (const Case& c : {Case{199, 0, true}, Case{0, 99, true}, Case{200, 0, false}, Case{50, 100, false}}) {
        SCOPED_TRACE(::testing::Message() << c.ms << " ms, " << c.moved << " px");
        baby->setStatus(Baby::NORMAL);
        int mood = nextMood(7);
        tap(c.ms, c.moved);
        EXPECT_EQ(baby->status(), c.reacts ? mood : Baby::NORMAL);
    }
    // With one tap in five, 200 seeds should give about 40 crying babies, and the bounds leave 20
    // on either side. The seeds are fixed, so the total is the same on every run.
    int sad = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        baby->setStatus(Baby::NORMAL);
        rt::random::seed(seed);
        tap(10);
        sad += baby->status() == Baby::SAD;
    }
    EXPECT_GT(sad, 20);
    EXPECT_LT(sad, 60) << "about one tap in five makes it cry";
}

TEST_F(BabyTest, ALaughEndsWithItsAnimationAndOnlyThenTheNextTapWorks) {
    rt::random::seed(3);
    while (nextMood(3) != Baby::HAPPY) rt::random::next();  // the seed's first draw laughs
    baby->setStatus(Baby::HAPPY);
    EXPECT_EQ(frameShown(), 3);
    tap(10);
    EXPECT_EQ(baby->status(), Baby::HAPPY) << "a tap while it laughs does nothing";
    frames(40);  // the laugh lasts 33 frames
    EXPECT_EQ(baby->status(), Baby::NORMAL);
    EXPECT_EQ(frameShown(), 1);
    // Either mood will do here; the check is that the baby reacts to taps again.
    tap(10);
    EXPECT_NE(baby->status(), Baby::NORMAL);
}

TEST_F(BabyTest, TheBottleMakesACryingBabyDrinkAndGoesBackToItsPlace) {
    auto bottle = make("ui.muyingshi.NaiPing", 300, 800);
    bottle->createBornInfo();
    baby->setStatus(Baby::SAD);
    // The middle of the bottle is let go 10 px below the baby's origin, which it accepts. The drop
    // at 160 px further down is refused.
    dropCentredAt(bottle, *baby, {0, 10});
    EXPECT_EQ(baby->status(), Baby::EAT);
    EXPECT_EQ(frameShown(), 2);
    EXPECT_EQ(bottle->parent(), floor->childContainer.get());
    EXPECT_FALSE(bottle->visible());
    // 25 frames are the 1000 ms, so one frame takes 40 ms. With the next 40 frames, 65 have
    // passed, more than the 58 of the drinking.
    frames(25);
    EXPECT_TRUE(bottle->visible()) << "1000 ms later it is back";
    EXPECT_EQ(bottle->x(), 300);
    frames(40);  // the drinking lasts 58 frames
    EXPECT_EQ(baby->status(), Baby::NORMAL);

    dropCentredAt(bottle, *baby, {0, 160});
    EXPECT_EQ(baby->status(), Baby::NORMAL) << "beside its mouth area";
    auto given = make("ui.muyingshi.NaiPing", 300, 800);  // handed out by a holder: no birthplace
    dropCentredAt(given, *baby, {0, 10});
    EXPECT_EQ(baby->status(), Baby::NORMAL);
    EXPECT_EQ(given->parent(), floor->childContainer.get()) << "a bottle with nowhere to go back to is not taken";
    auto box = make("ui.f1.FirstAidBox", 300, 800);
    dropCentredAt(box, *baby, {0, 10});
    EXPECT_EQ(box->parent(), floor->childContainer.get()) << "only the bottle";
}

TEST_F(BabyTest, TheBathWetsItUntilItIsNextPickedUp) {
    EXPECT_FALSE(baby->isWet());
    baby->doAction(InteractiveObj::action("InWater"));
    EXPECT_TRUE(baby->isWet());
    // These two actions reach the baby without any press on it. Only the input.down() below is a
    // press of its own, and that is what dries it.
    baby->doAction(InteractiveObj::action("DragStart"));
    baby->doAction(InteractiveObj::action("DragStop"));
    EXPECT_TRUE(baby->isWet()) << "lifted out by a holder's own press, or handed back: still wet";
    EXPECT_EQ(baby->status(), Baby::NORMAL) << "and no press of its own, so no tap";
    rt::Point at = baby->localToGlobal({0, 0});
    input.down(at.x, at.y);
    EXPECT_FALSE(baby->isWet()) << "picked up, it is dry";
    input.up(at.x, at.y);
}

TEST_F(BabyTest, ItLaughsAloudOnlyInView) {
    baby->setStatus(Baby::HAPPY);
    EXPECT_TRUE(played("FX_BABY_HAPPY"));
    // played() looks through the recorded events, so the first laugh has to be cleared or it would
    // be found again after the baby has moved out of view.
    fakeAudio().clearEvents();
    baby->setStatus(Baby::NORMAL);
    baby->setX(-3000);
    baby->setStatus(Baby::HAPPY);
    EXPECT_FALSE(played("FX_BABY_HAPPY"));
}

}  // namespace
}  // namespace carriers_test
