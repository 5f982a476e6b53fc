/*
 * Tests the fixtures that are worked in place: sinks, a curtain, a lamp and jointed arms. Taps and
 * moves go in as stage points, and the results are read from the positions, scales, rotations and
 * frames of the named parts. Movement that runs by itself, such as the water, and the starting of
 * drag sounds are checked after stepping frames, while the curtain, the lamp and the arms follow
 * the pointer directly. The arms are also driven straight through reach(), apart from any pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "game/ui/canting/ShuiCao.h"
#include "game/ui/menzhen/ShuiCao.h"
#include "game/ui/muyingshi/ChuangLian.h"
#include "game/ui/shoushushi/OLamp.h"
#include "game/ui/yake/JiXieBi.h"
#include "game/ui/yake/ShuiCao.h"
#include "machines_fixture.h"

namespace hospital::test {
namespace {

class PropTest : public MachineTest {};

TEST_F(PropTest, ASinksWaterRisesOnePixelATickAndSinksBackFromWhereItIs) {
    auto sink = place<ui::canting::ShuiCao>(ui::canting::ShuiCao::CLASS_NAME, 900, 800);
    rt::Point tap = sink->localToGlobal({40, -262});  // the tap's knob
    auto mask = sink->getChildByName("water")->asContainer()->getChildByName("maskView");
    frames(5);
    EXPECT_EQ(mask->y(), 21) << "nothing moves before the first tap";
    tapAt(tap);
    // The mask moves up one pixel a tick, from 21 to -4 in 25 ticks, and its scale grows by 0.2
    // each time, from 1 to 6.
    frames(25);
    EXPECT_EQ(mask->y(), -4);
    EXPECT_NEAR(mask->scaleY(), 6, 1e-9);
    EXPECT_FALSE(sink->isTicking()) << "the step stops at the end state";
    tapAt(tap);
    frames(25);
    EXPECT_EQ(mask->y(), 21);

    tapAt(tap);
    // After 10 ticks the mask is at 21 - 10 = 11 with scale 1 + 10 * 0.2 = 3. Ten ticks back must
    // then be enough; a return that began at the end state would need 25.
    frames(10);
    EXPECT_EQ(mask->y(), 11);
    EXPECT_NEAR(mask->scaleY(), 3, 1e-9);
    tapAt(tap);
    frames(10);
    EXPECT_EQ(mask->y(), 21) << "turned off midway it goes back from where it was";
    EXPECT_NEAR(mask->scaleY(), 1, 1e-9);

    auto dental = place<ui::yake::ShuiCao>(ui::yake::ShuiCao::CLASS_NAME, 300, 800);
    auto dentalMask = dental->getChildByName("water")->asContainer()->getChildByName("maskView");
    tapAt(dental->localToGlobal({40, -262}));
    // This kind of sink has its own end state: one tick before it the mask is at 1, and the 30th
    // tick brings it to 0 with scale 5.
    frames(29);
    EXPECT_EQ(dentalMask->y(), 1);
    frames(1);
    EXPECT_EQ(dentalMask->y(), 0);
    EXPECT_NEAR(dentalMask->scaleY(), 5, 1e-9);
}

TEST_F(PropTest, CanteenSinksHaveASoundEachAndClinicSinksShareOne) {
    auto a = place<ui::canting::ShuiCao>(ui::canting::ShuiCao::CLASS_NAME, 300, 800);
    auto b = place<ui::canting::ShuiCao>(ui::canting::ShuiCao::CLASS_NAME, 900, 800);
    EXPECT_NE(a->soundKey(), b->soundKey());
    // rfind() with position 0 can match only at the start, so this tests the prefix of the key.
    EXPECT_EQ(a->soundKey().rfind("canting_shui_cao_", 0), 0u);
    auto c = place<ui::menzhen::ShuiCao>(ui::menzhen::ShuiCao::CLASS_NAME, 1500, 800);
    auto d = place<ui::menzhen::ShuiCao>(ui::menzhen::ShuiCao::CLASS_NAME, 1700, 800);
    EXPECT_EQ(c->soundKey(), d->soundKey());
}

TEST_F(PropTest, TheCurtainWidensWithASidewaysDragBetweenItsBounds) {
    using ui::muyingshi::ChuangLian;
    auto curtain = place<ChuangLian>(ChuangLian::CLASS_NAME, 900, 900);
    auto cloth = curtain->getChildByName("lian");
    rt::Point start = middleOf(*cloth);
    pressAt(start);
    EXPECT_EQ(stagePresses, 0);
    for (int i = 1; i <= 83; ++i) input.move(start.x + i, start.y);
    EXPECT_NEAR(cloth->scaleX(), 1.65, 1e-9);
    // One frame is stepped before the sound is checked, here and after the move to the left; the
    // stop on release needs none.
    frames(1);
    EXPECT_TRUE(curtain->isSoundOn());
    // Takes up the drag where the single steps ended and goes on to 399, far enough that the width
    // stays at MAX_SCALE instead of growing with the pointer.
    for (int i = 84; i <= 400; i += 7) input.move(start.x + i, start.y);
    EXPECT_NEAR(cloth->scaleX(), ChuangLian::MAX_SCALE, 1e-9);
    wait(1100);
    EXPECT_FALSE(curtain->isSoundOn()) << "a second after the last move the sound stops";
    // One jump far to the left is cut off at MIN_SCALE. It is also the first move since the sound
    // stopped, so it has to start it again within the same press.
    input.move(start.x - 800, start.y);
    EXPECT_NEAR(cloth->scaleX(), ChuangLian::MIN_SCALE, 1e-9);
    frames(1);
    EXPECT_TRUE(curtain->isSoundOn());
    releaseAt({start.x - 800, start.y});
    EXPECT_FALSE(curtain->isSoundOn()) << "and at once on release";
    input.move(start.x, start.y);
    EXPECT_NEAR(cloth->scaleX(), ChuangLian::MIN_SCALE, 1e-9) << "released, it no longer follows";
}

TEST_F(PropTest, ALampTurnsWithACircularDragAndAQuickTapSwitchesIt) {
    using ui::shoushushi::OLamp1;
    auto lamp = place<OLamp1>(OLamp1::CLASS_NAME, 900, 100);
    auto light = lamp->getChildByNameAs<rt::MovieClip>("lampView");
    rt::Point head = lamp->localToGlobal({-80, 220});
    tapAt(head);
    EXPECT_EQ(light->currentFrame(), 2) << "a quick tap lights it";

    pressAt(head);
    // Press and release are at the same point, so only the 300 ms between them can keep this from
    // counting as a tap.
    wait(300);
    releaseAt(head);
    EXPECT_EQ(light->currentFrame(), 2) << "a slow press does not switch it";

    // A quarter circle around the lamp's place turns it a quarter turn.
    double r = std::hypot(head.x - 900, head.y - 100);
    // The pointer's angle as seen from the lamp's place at (900, 100). The circle starts from it,
    // so the lamp turns by what the pointer travels and does not jump at the press.
    double a0 = std::atan2(head.y - 100, head.x - 900);
    pressAt(head);
    pressAt({head.x + 5, head.y}, 7);  // a second finger cannot take it over
    for (int i = 1; i <= 9; ++i) {
        // Nine steps of pi / 18, or 10 degrees each, make the quarter turn. Stage y points down,
        // so a falling angle runs anticlockwise on the screen and the rotation ends at -90.
        double a = a0 - i * std::numbers::pi / 18;
        input.move(900 + r * std::cos(a), 100 + r * std::sin(a));
    }
    EXPECT_NEAR(lamp->rotation(), -90, 1e-6);
    rt::Point end{900 + r * std::cos(a0 - std::numbers::pi / 2), 100 + r * std::sin(a0 - std::numbers::pi / 2)};
    // No time is stepped during this drag, so it is quick enough for a tap; the distance alone has
    // to keep the light as it was.
    releaseAt(end);
    releaseAt({head.x + 5, head.y}, 7);
    EXPECT_EQ(light->currentFrame(), 2) << "a long move only turns it";
}

using ui::yake::JiXieBi;

// The angle in radians from one point to the other, with y pointing down, so a target straight
// below gives pi / 2.
double angleOf(rt::Point from, rt::Point to) { return std::atan2(to.y - from.y, to.x - from.x); }

// Reach table: targets relative to the shoulder, in units of the arm's full reach.
TEST_F(PropTest, TheArmsElbowsBendOppositeWaysAndTheTipFollowsTheFinger) {
    auto one = place<ui::yake::JiXieBi1>(ui::yake::JiXieBi1::CLASS_NAME, 600, 900);
    auto two = place<ui::yake::JiXieBi2>(ui::yake::JiXieBi2::CLASS_NAME, 1300, 900);
    enum Kind { Within, Beyond, TooNear };
    struct Case {
        double dx, dy;  // of the full reach
        Kind kind;
    };
    // A target at exactly full reach counts as Beyond, since the arm is then already straight. For
    // TooNear, including the shoulder itself, no position is demanded, only finite numbers and
    // bones that stay joined.
    const Case cases[] = {{0.8, 0, Within},  {0, -0.7, Within}, {-0.5, 0.5, Within}, {1.5, 0, Beyond},
                          {0, -3, Beyond},   {1, 0, Beyond},    {0.02, 0, TooNear},  {0, 0, TooNear}};
    for (JiXieBi* arm : {static_cast<JiXieBi*>(one.get()), static_cast<JiXieBi*>(two.get())}) {
        ASSERT_TRUE(arm->bone1 && arm->bone2);
        double reach = arm->bone1->distance + arm->bone2->distance;
        rt::Point s = arm->bone1->fixedPt;
        for (const Case& c : cases) {
            rt::Point target{s.x + c.dx * reach, s.y + c.dy * reach};
            arm->reach(target);
            rt::Point elbow = arm->bone1->getEndPt();
            rt::Point end = arm->bone2->getEndPt();
            // A target out of range can ask for the angle of an impossible triangle, which would
            // give NaN; no such value may reach the bones or their views.
            for (double v : {elbow.x, elbow.y, end.x, end.y, arm->bone1->view->rotation(), arm->bone2->view->rotation()})
                ASSERT_TRUE(std::isfinite(v)) << c.dx << "," << c.dy;
            // The second bone has to start where the first one ends, whatever the target;
            // otherwise the arm would come apart at the elbow.
            EXPECT_NEAR(arm->bone2->fixedPt.x, elbow.x, 1e-6);
            EXPECT_NEAR(arm->bone2->fixedPt.y, elbow.y, 1e-6);
            if (c.kind == Within) {
                EXPECT_NEAR(end.x, target.x, 1e-6) << c.dx << "," << c.dy;
                EXPECT_NEAR(end.y, target.y, 1e-6);
                EXPECT_EQ(arm->tip()->x(), target.x);
            } else if (c.kind == Beyond) {
                EXPECT_NEAR(angleOf(s, elbow), angleOf(s, target), 1e-9) << "stretched towards the finger";
                EXPECT_NEAR(arm->tip()->x(), end.x, 1e-9);
                EXPECT_NEAR(std::hypot(end.x - s.x, end.y - s.y), reach, 1e-6) << "the tip at full reach";
            }
        }
        // With the target level with the shoulder, the line between them lies at s.y, so comparing
        // y tells the side of the elbow. A larger y is lower on the screen.
        arm->reach({s.x + 0.8 * reach, s.y});
        double elbowY = arm->bone1->getEndPt().y;
        if (arm == one.get()) {
            EXPECT_GT(elbowY, s.y) << "the first arm's elbow below the line";
        } else {
            EXPECT_LT(elbowY, s.y) << "the second arm's elbow above it";
        }
    }
}

TEST_F(PropTest, DraggingTheTipKeepsItsOffsetAndOnlyTheFirstArmsTipSwitches) {
    auto one = place<ui::yake::JiXieBi1>(ui::yake::JiXieBi1::CLASS_NAME, 600, 900);
    auto two = place<ui::yake::JiXieBi2>(ui::yake::JiXieBi2::CLASS_NAME, 1300, 900);
    auto tipClip = rt::nodeAs<rt::MovieClip>(one->tip());
    ASSERT_TRUE(tipClip);
    tapAt(middleOf(*one->tip()));
    EXPECT_EQ(tipClip->currentFrame(), 2);

    rt::Point press = middleOf(*one->tip());
    rt::Point tip0 = one->localToGlobal({one->tip()->x(), one->tip()->y()});
    pressAt(press);
    // Goes far out of reach and then back in the same press. The tip must end 20 right and 10 up
    // from where it began, so its offset to the pointer has to survive the time it could not
    // follow.
    input.move(press.x + 2000, press.y);
    input.move(press.x + 20, press.y - 10);
    rt::Point tip1 = one->localToGlobal({one->tip()->x(), one->tip()->y()});
    EXPECT_NEAR(tip1.x - tip0.x, 20, 1e-6) << "back within reach the tip is under the finger again";
    EXPECT_NEAR(tip1.y - tip0.y, -10, 1e-6);
    frames(1);
    EXPECT_TRUE(one->isSoundOn());
    // The pointer was 2000 away in between, yet this still switches the tip, because the release
    // is measured from the press and not along the path. The first tap left frame 2, so switching
    // gives frame 1.
    releaseAt({press.x + 149, press.y});
    EXPECT_FALSE(one->isSoundOn());
    EXPECT_EQ(tipClip->currentFrame(), 1) << "released 149 px from the press: switched";

    rt::Point p2 = middleOf(*two->tip());
    tapAt(p2);
    // The second arm's tip may not be a MovieClip; the frame is checked only if it is one, and it
    // must still be 1 after the tap.
    if (auto clip2 = rt::nodeAs<rt::MovieClip>(two->tip())) {
        EXPECT_EQ(clip2->currentFrame(), 1);
    }
}

}  // namespace
}  // namespace hospital::test
