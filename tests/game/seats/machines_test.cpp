// The eye-examination chair, the lift chair and the shower stall.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "game/ui/muyingshi/YuLianC.h"
#include "game/ui/yake/Chair.h"
#include "game/ui/yake/TangYi.h"
#include "runtime/base/random.h"
#include "runtime/display/movie_clip.h"
#include "seats_fixture.h"

namespace seats_test {
namespace {

using hospital::ui::muyingshi::YuLianC;
using hospital::ui::yake::Chair;
using hospital::ui::yake::TangYi;

// Holds the chair and its chart from the full room. The listener below counts TREAT_EYE in
// treatments; a test that enters the room again has to look up the chair and attach the listener
// anew, because both belong to the room just left.
class EyeChairTest : public SeatsTest {
protected:
    EyeChairTest() {
        // Seeded before the room is built, so that what the room draws from this generator repeats
        // from run to run.
        rt::random::seed(7);
        // The false keeps the content layer's artwork; emptied, it would have neither the chair
        // nor the chart to find by name.
        enter("ui.yake.YaKeStore", false);
        chair = room->container->getChildByNameAs<Chair>("chair");
        auto area = room->container->getChildByNameAs<rt::DisplayObjectContainer>("yanke");
        chart = area ? area->getChildByNameAs<rt::MovieClip>("tuan") : nullptr;
        room->container->addEventListener(Chair::TREAT_EYE, [this](rt::Event&) { ++treatments; });
    }
    std::shared_ptr<Chair> chair;
    std::shared_ptr<rt::MovieClip> chart;
    int treatments = 0;
};

// The order of the charts within a round is free, but a repeat is not: 3, 1, 2 passes, while 1, 1,
// 3 differs from the expected multiset. The second round shows that the cycle starts again after
// three seatings.
TEST_F(EyeChairTest, EachRoundOfThreeSeatingsShowsTheThreeChartsOnceAndItemsLeaveTheChart) {
    ASSERT_TRUE(chair);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->currentFrame(), 4) << "until the first seating";
    auto cup = std::make_shared<Thing>();
    dropAt(cup, *chair, {0, 0});
    EXPECT_EQ(chart->currentFrame(), 4) << "an item leaves the chart";
    for (int round = 0; round < 2; ++round) {
        std::multiset<int> shown;
        for (int n : {2, 3, 5}) {
            auto who = person(n);
            // Clear eyes, and the red-eye clocks standing still: these seatings are about the charts.
            who->setTreated();
            Person::eyeSickers = Person::MAX_EYE_SICKERS;
            dropAt(who, *chair, {20, 0});
            // Read before the character settles, so the chart has to change at the drop itself and
            // not when the walk to the seat ends.
            shown.insert(chart->currentFrame());
            settle(*who);
        }
        EXPECT_EQ(shown, (std::multiset<int>{1, 2, 3})) << "round " << round;
    }
    EXPECT_EQ(treatments, 0) << "no red eyes, no treatment";
    Person::eyeSickers = 0;  // the clocks run again for the tests after this one
}

// Waits, a second of frame-clock time a frame, for the character's eyes to turn red.
bool waitForRedEyes(Person& who, rt::clock::VirtualClock& clock, rt::Stage& stage) {
    // 600 steps of 1000 ms add up to ten minutes of clock time, after which the wait gives up and
    // returns false. The clock moves before the frame, so the frame's work already sees the later
    // time.
    for (int i = 0; i < 600 && !who.isEyeRed(); ++i) {
        clock.advance(1000);
        stage.advanceFrame();
    }
    return who.isEyeRed();
}

TEST_F(EyeChairTest, ARedEyedCharacterRaisesTreatEyeOnceWhenItHasSatDown) {
    auto who = person(3);
    // It waits in the room away from the chair, so its eyes redden before any seating and the drop
    // on the chair is the first that can raise the event.
    dropAt(who, *room->childContainer, {2500, 900});
    settle(*who);
    if (!waitForRedEyes(*who, clock, *stage)) GTEST_SKIP() << "characters get no red eyes in this build";
    // From (30, -60) to its place at (0, 56) is a slide of 116 px down, still under way after the
    // one frame below.
    dropAt(who, *chair, {30, -60});
    frames(1);
    EXPECT_EQ(treatments, 0) << "not before it sits";
    settle(*who);
    EXPECT_EQ(treatments, 1);
    EXPECT_NEAR(who->x(), 0, 0.5);
    EXPECT_NEAR(who->y(), 56, 0.5);
    // Thirty more frames in the seat would bring out a second event if the sitting kept raising
    // it.
    frames(30);
    EXPECT_EQ(treatments, 1) << "once";
}

// The event hangs on the end of the slide to the seat, so lifting the character during the slide
// must also cancel what was to follow it.
TEST_F(EyeChairTest, ARedEyedCharacterPressedOutBeforeItSatRaisesNothing) {
    // Touch is switched on first and the room entered again, so that the room and its drag harness
    // are built under touch input.
    useTouch();
    enter("ui.yake.YaKeStore", false);
    chair = room->container->getChildByNameAs<Chair>("chair");
    room->container->addEventListener(Chair::TREAT_EYE, [this](rt::Event&) { ++treatments; });
    auto who = person(5);
    dropAt(who, *room->childContainer, {2500, 900});
    settle(*who);
    if (!waitForRedEyes(*who, clock, *stage)) GTEST_SKIP() << "characters get no red eyes in this build";
    dropAt(who, *chair, {0, -120});
    frames(2);
    // A motion still listed in propsVo proves that the press comes before the seating; without it
    // the test could pass or fail for the wrong reason.
    ASSERT_FALSE(who->propsVo.empty()) << "still sliding onto the seat";
    // y grows downwards, so -100 is a point on the body above the registration point, turned into
    // stage coordinates for the finger.
    rt::Point at = who->localToGlobal({0, -100});
    input.down(at.x, at.y, 1);
    ASSERT_EQ(who->parent(), harness->dragLayer.get());
    // Carried 500 px aside, with 40 frames before the release and 40 after it, so a treatment
    // still pending from the broken slide has time to show.
    input.move(at.x + 500, at.y, 1);
    frames(40);
    input.up(at.x + 500, at.y, 1);
    frames(40);
    EXPECT_EQ(treatments, 0);
}

// Let go at y 30, an item ends with its bottom still at 30; let go at y -100, it comes down until
// its bottom is at 0. In both cases its middle ends at x 0 although it was dropped at x 40.
TEST_F(EyeChairTest, AnItemIsCentredOnTheSeatAndLoweredOntoItOnlyFromAbove) {
    struct Case {
        double bottom, rest;
    } cases[] = {{30, 30}, {-100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottom);
        auto thing = std::make_shared<Thing>();
        dropAt(thing, *chair, {40, c.bottom});
        ASSERT_EQ(thing->parent(), chair->container());
        settle(*thing);
        // Measured by the item's box in the chair's coordinates, so the result does not depend on
        // where the item has its registration point.
        rt::Rect r = thing->getValidRect(*chair);
        EXPECT_NEAR(r.x + r.width / 2, 0, 0.5);
        EXPECT_NEAR(r.bottom(), c.rest, 0.5);
    }
}

TEST_F(EyeChairTest, ASeatedCharacterPressedWithAFingerLeavesInTheDragAndItsTreatmentEnds) {
    useTouch();
    enter("ui.yake.YaKeStore", false);
    chair = room->container->getChildByNameAs<Chair>("chair");
    auto who = person(8);
    dropAt(who, *chair, {0, -50});
    settle(*who);
    ASSERT_EQ(who->parent(), chair->container());
    EXPECT_NEAR(who->x(), 0, 0.5);
    EXPECT_NEAR(who->y(), 56, 0.5);
    // Set by hand, so the test needs no red eyes and can tell that the press ended the treatment.
    who->setInTreating();
    rt::Point at = who->localToGlobal({0, -100});
    input.down(at.x, at.y, 2);
    ASSERT_EQ(who->parent(), harness->dragLayer.get());
    // Checked before the finger moves: the press alone takes the character off the seat and ends
    // the treatment. Finger 2 is used so that the drag's touchedId is shown to come from the
    // press.
    EXPECT_FALSE(who->isTreating());
    EXPECT_EQ(harness->drags.back()->touchedId, 2);
    input.move(at.x + 400, at.y, 2);
    // The same body point is measured before and after, so a jump of the character to the finger's
    // position would show as an error in the 400 px.
    EXPECT_NEAR(who->localToGlobal({0, -100}).x, at.x + 400, 1) << "it follows the finger";
    input.up(at.x + 400, at.y, 2);
}

// The sitter's treatment ends at the drop of the newcomer, while its way out takes frames; hence
// one check before the 200 frames and two after them.
TEST_F(EyeChairTest, ANewcomerPushesTheSitterOutAndEndsItsTreatment) {
    auto first = person(10), second = person(11);
    dropAt(first, *chair, {0, 0});
    settle(*first);
    first->setInTreating();
    dropAt(second, *chair, {0, 0});
    EXPECT_FALSE(first->isTreating());
    frames(200);
    EXPECT_FALSE(inside(*first, *chair));
    EXPECT_TRUE(inside(*second, *chair));
}

// The lift stands alone in an emptied room. Presses go through its real buttons on the stage, and
// time passes in frames, so seat travel can be counted exactly.
class LiftChairTest : public SeatsTest {
protected:
    LiftChairTest() {
        enter("ui.menzhen.MenZhenStore");
        lift = piece<TangYi>("ui.yake.TangYi");
        frames(1);
    }
    // Button 1 lowers the seat and button 2 raises it. The point is in stage coordinates, so it
    // has to be asked for again once a new lift is placed.
    rt::Point button(int n) const {
        auto b = lift->getChildByName("btn" + std::to_string(n));
        return b->localToGlobal({0, 0});
    }
    // Ticks while the seat moves; how many it took.
    int ticksUntilStill(int limit = 400) {
        int n = 0;
        while (lift->isMoving() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
    std::shared_ptr<TangYi> lift;
};

// The bounds are -275 at the top and -15 at the bottom, 260 px apart, which at 2 px a tick takes
// 130 ticks. The button stays down while the seat stops at a bound, so the stop is due to the
// bound and not to a release.
TEST_F(LiftChairTest, TheSeatMoves2PxATickBetweenItsBoundsWhileAButtonIsHeld) {
    rt::Point up = button(2), down = button(1);
    input.down(up.x, up.y);
    // No frame has run since the press, so the sound starts with the press itself, and just once.
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"FX_CHAIR_UP_DOWN"});
    ticksUntilStill();
    EXPECT_EQ(lift->seatY(), TangYi::MIN_Y);
    EXPECT_FALSE(sounding("FX_CHAIR_UP_DOWN")) << "stopped at the top";
    input.up(up.x, up.y);
    input.down(down.x, down.y);
    EXPECT_EQ(ticksUntilStill(), 130) << "from -275 to -15";
    EXPECT_EQ(lift->seatY(), TangYi::MAX_Y);
    // The holder that carries the sitter rides 63 px below the seat's value: -15 + 63 = 48.
    EXPECT_EQ(lift->container()->y(), TangYi::MAX_Y + 63);
    input.up(down.x, down.y);
    // At the bound already: one tick of sound and still.
    input.down(down.x, down.y);
    EXPECT_EQ(ticksUntilStill(), 1);
    input.up(down.x, down.y);
    // Let go half way: it stops there.
    input.down(up.x, up.y);
    // Ten ticks of 2 px raise the seat from -15 to -35; the five frames after the release must add
    // nothing.
    frames(10);
    input.up(up.x, up.y);
    frames(5);
    EXPECT_EQ(lift->seatY(), TangYi::MAX_Y - 20);
    EXPECT_FALSE(lift->isMoving());
}

// Five ticks up take 10 px off and five down give them back. After the first finger's release
// three more ticks down add 6. The sums hold while the start lies at least 10 px from the top
// bound and 6 px from the bottom one.
TEST_F(LiftChairTest, TheLastButtonPressedRulesAndOnlyItsReleaseStopsTheSeat) {
    useTouch();
    enter("ui.menzhen.MenZhenStore");
    lift = piece<TangYi>("ui.yake.TangYi");
    frames(1);
    rt::Point up = button(2), down = button(1);
    double start = lift->seatY();
    input.down(up.x, up.y, 1);
    frames(5);
    input.down(down.x, down.y, 2);
    frames(5);
    EXPECT_EQ(lift->seatY(), start) << "five up, five down";
    input.up(up.x, up.y, 1);
    frames(3);
    EXPECT_TRUE(lift->isMoving()) << "the first finger's release is ignored";
    EXPECT_EQ(lift->seatY(), start + 6);
    input.up(down.x, down.y, 2);
    frames(3);
    EXPECT_FALSE(lift->isMoving());
}

// With the seat at -275 the holder is at -212. A drop 150 px under that, at -62 in the lift, is
// taken; one 200 px under it, at -12, is refused.
TEST_F(LiftChairTest, ACharacterDroppedOnTheRaisedSeatMovesFromWhereItWasToItsPlace) {
    rt::Point up = button(2);
    input.down(up.x, up.y);
    ticksUntilStill();
    input.up(up.x, up.y);
    auto who = person(13);
    // Read after the seat has stopped, since the holder moves with it and an earlier value would
    // put the drop in the wrong place.
    rt::Point holder{0, lift->container()->y()};
    dropAt(who, *lift, {30, holder.y + 150});
    ASSERT_EQ(who->parent(), lift->container());
    EXPECT_NEAR(who->x(), 30, 0.5) << "it starts where it was let go";
    settle(*who);
    EXPECT_NEAR(who->x(), 2, 0.5);
    EXPECT_NEAR(who->y(), -12, 0.5);
    auto low = person(12);
    dropAt(low, *lift, {0, holder.y + 200});
    EXPECT_FALSE(inside(*low, *lift)) << "below the seat's box";
}

class ShowerTest : public SeatsTest {
protected:
    ShowerTest() {
        useTouch();
        enter("ui.menzhen.MenZhenStore");
        shower = piece<YuLianC>("ui.muyingshi.YuLianC");
        curtain = shower->getChildByName("lian");
        frames(1);
    }
    // The character, standing in the shower, or null when it was refused.
    std::shared_ptr<Person> takes(int n) {
        // Whether the character was taken is known right after the drop, so a refused one returns
        // null without waiting for any motion.
        auto who = person(n);
        dropAt(who, *shower, {0, 100});
        if (!inside(*who, *shower)) return nullptr;
        settle(*who);
        return who;
    }
    std::shared_ptr<YuLianC> shower;
    rt::NodePtr curtain;
};

// The scale is 0.4 plus the finger's travel over 318. At 127 px it is about 0.799 and a character
// gets in; at 130 px it is about 0.809 and the next is refused.
TEST_F(ShowerTest, TheCurtainFollowsOneFingerAndAClosedCurtainLetsNoOneIn) {
    ASSERT_TRUE(curtain);
    EXPECT_DOUBLE_EQ(curtain->scaleX(), 0.4);
    EXPECT_DOUBLE_EQ(curtain->x(), -124);
    auto first = takes(2);
    ASSERT_TRUE(first);
    EXPECT_NEAR(originIn(*first, *shower).x, 0, 0.5);
    EXPECT_NEAR(originIn(*first, *shower).y, 230, 0.5);
    rt::Point p = curtain->localToGlobal({0, 0});
    input.down(p.x, p.y, 1);
    ASSERT_TRUE(shower->isCurtainHeld());
    input.move(p.x + 127, p.y, 1);
    EXPECT_NEAR(curtain->scaleX(), 0.4 + 127 / 318.0, 1e-9);
    EXPECT_TRUE(takes(3) != nullptr) << "at 0.8 or less it still lets one in";
    input.move(p.x + 130, p.y, 1);
    EXPECT_FALSE(takes(4) != nullptr);
    // A second finger let go elsewhere leaves the first in charge.
    input.down(100, 100, 2);
    input.up(100, 100, 2);
    // 0.4 + 318 / 318 would be 1.4, which is held at 1.
    input.move(p.x + 318, p.y, 1);
    EXPECT_DOUBLE_EQ(curtain->scaleX(), 1) << "clamped";
    EXPECT_DOUBLE_EQ(curtain->x(), -28);
    // Back at the pressed point the scale is 0.4 again, so it is worked out from the press and not
    // from the clamped value: taking a whole 318 px off a scale of 1 would have given 0.
    input.move(p.x, p.y, 1);
    EXPECT_NEAR(curtain->scaleX(), 0.4, 1e-9) << "318 px of finger is the whole scale";
    input.up(p.x, p.y, 1);
    EXPECT_FALSE(shower->isCurtainHeld());
    EXPECT_TRUE(takes(5) != nullptr);
}

TEST_F(ShowerTest, TheCurtainSoundsWhileItMovedInTheLastSecondAndTheButtonRunsTheWater) {
    rt::Point p = curtain->localToGlobal({0, 0});
    takeSounds();
    input.down(p.x, p.y, 1);
    input.move(p.x + 20, p.y, 1);
    frames(1);
    EXPECT_TRUE(sounding("FX_LIAN"));
    // The finger is still down here, so the silence comes from the lack of movement and not from
    // letting go.
    frames(26);  // over a second without a move
    EXPECT_FALSE(sounding("FX_LIAN"));
    input.up(p.x + 20, p.y, 1);

    auto button = shower->getChildByNameAs<rt::MovieClip>("btnShower");
    ASSERT_TRUE(button);
    rt::Point b = button->localToGlobal({0, 0});
    input.tap(b.x, b.y, 3);
    // The button's frame changes within the tap, 2 for running and 1 for off, while the sound is
    // checked a frame later.
    EXPECT_EQ(button->currentFrame(), 2);
    frames(1);
    EXPECT_TRUE(sounding("FX_SHOWER"));
    input.tap(b.x, b.y, 3);
    EXPECT_EQ(button->currentFrame(), 1);
    frames(1);
    EXPECT_FALSE(sounding("FX_SHOWER"));
}

}  // namespace
}  // namespace seats_test
