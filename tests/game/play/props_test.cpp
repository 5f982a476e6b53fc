// Props that answer a tap: the tap test, one-shots, cycling props, looping
// sounds bound to the prop, and the wall extinguisher's spray.
#include <gmock/gmock.h>

#include "game/ui/base/Click2Play.h"
#include "game/ui/f1/MieHuoQi.h"
#include "game/ui/menzhen/Dryer.h"
#include "game/ui/muyingshi/ShuiLongTou.h"
#include "game/ui/particles/WaterParticle.h"
#include "game/ui/shoushushi/XianWeiJing.h"
#include "play_fixture.h"

namespace hospital::test {
namespace {

using ::testing::ElementsAre;
using Sounds = std::vector<std::string>;

class PropsTest : public PlayTest {
protected:
    // Taps at a point in the prop's own units. Props whose origin is not on their drawing need a
    // local point, such as the bag 300 above the drip's origin.
    void tapAt(const rt::DisplayObject& prop, rt::Point local = {0, 0}) {
        rt::Point at = onStage(prop, local);
        input.tap(at.x, at.y);
    }
};

TEST_F(PropsTest, OnlyAReleaseNearThePressBySamePointerIsATap) {
    auto tv = make<rt::MovieClip>("ui.base.TV");
    ASSERT_TRUE(tv);
    rt::Point at = onStage(*tv);
    input.up(at.x, at.y);
    EXPECT_EQ(tv->currentFrame(), 1) << "a release with no press before it is no tap";
    // The limit is strict: a release less than 30 from the press is a tap, so 29.5 counts and
    // exactly 30 does not.
    const std::pair<double, bool> cases[] = {{0, true}, {29.5, true}, {30, false}, {90, false}};
    for (auto [distance, taps] : cases) {
        // The picture carries over from one distance to the next, so each case compares with the
        // frame just before it rather than with a fixed number.
        int before = tv->currentFrame();
        input.down(at.x, at.y);
        input.up(at.x + distance, at.y);
        EXPECT_EQ(tv->currentFrame() != before, taps) << distance;
        // The click sound belongs to the tap and not to the press, so a release too far away is
        // silent.
        EXPECT_EQ(takeSounds(), taps ? Sounds{"FX_CLICK"} : Sounds{}) << distance;
    }
    input.down(at.x, at.y);
    input.up(at.x, at.y);
    // The first release uses up the press, so a second one finds none to pair with.
    input.up(at.x, at.y);
    EXPECT_EQ(takeSounds(), Sounds{"FX_CLICK"}) << "one press makes one tap";
}

TEST_F(PropsTest, ThePressGoesOnToTheSceneBeneath) {
    auto tv = make<rt::MovieClip>("ui.base.TV");
    int heard = 0;
    scene->addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::Callback<void(rt::Event&)>([&](rt::Event&) { ++heard; }));
    tapAt(*tv);
    // Unlike the pop-ups and the clock, a prop does not stop the press, and the scene gets it as
    // well.
    EXPECT_EQ(heard, 1);
}

TEST_F(PropsTest, TheTelevisionCyclesThroughItsPictures) {
    auto tv = make<rt::MovieClip>("ui.base.TV");
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        tapAt(*tv);
        shown.push_back(tv->currentFrame());
    }
    // Four pictures in a ring: the first tap leaves frame 1 for 2, and the fourth wraps round from
    // 4 to 1.
    EXPECT_THAT(shown, ElementsAre(2, 3, 4, 1, 2));
}

// Frame 1 is the full bag, 2 the infusion running and 3 the done state. Both drip classes have to
// behave alike.
TEST_F(PropsTest, ADripRunsItsInfusionRestsAndIsTappedBackFull) {
    for (const char* cls : {"ui.bingfang.DiaoShui", "ui.shoushushi.DiaoShui"}) {
        SCOPED_TRACE(cls);
        auto drip = make<rt::MovieClip>(cls);
        ASSERT_EQ(drip->totalFrames(), 3);
        rt::Point bag{0, -300};
        tapAt(*drip, bag);
        EXPECT_EQ(drip->currentFrame(), 2);
        frames(5);
        // Throws away the click of the first tap, so the next check sees only the second.
        takeSounds();
        tapAt(*drip, bag);
        // The ignored tap still clicks; it just does not change the frame.
        EXPECT_EQ(drip->currentFrame(), 2) << "a tap during the infusion changes nothing";
        EXPECT_EQ(takeSounds(), Sounds{"FX_CLICK"});
        // Long enough, with the five frames before, for the infusion to run out without another
        // tap.
        frames(70);
        EXPECT_EQ(drip->currentFrame(), 3) << "the infusion ends on the done frame";
        tapAt(*drip, bag);
        EXPECT_EQ(drip->currentFrame(), 1);
        // A refilled drip has to wait for a tap; these frames would show it starting again by
        // itself.
        frames(3);
        EXPECT_EQ(drip->currentFrame(), 1);
    }
}

TEST_F(PropsTest, TheTelephoneRingsOnEveryTapWhileRinging) {
    auto tel = make<rt::MovieClip>("ui.menzhen.Tel", {600, 600});
    rt::Point body{0, -40};
    tapAt(*tel, body);
    EXPECT_EQ(tel->currentFrame(), 2);
    EXPECT_EQ(takeSounds(), (Sounds{"FX_CLICK", "FX_TEL"}));
    // After four frames the ringing is still under way, so this tap meets frame 2 and not the
    // resting frame.
    frames(4);
    tapAt(*tel, body);
    EXPECT_EQ(takeSounds(), (Sounds{"FX_CLICK", "FX_TEL"})) << "tapped while it rings, it rings again";
    // Two and a half seconds without a tap let the ringing end on its own.
    frames(60);
    EXPECT_EQ(tel->currentFrame(), 1) << "the ringing sends it back to rest";
}

TEST_F(PropsTest, TheMicroscopeRaisesItsEventAndKeepsItsFrame) {
    auto microscope = make<rt::MovieClip>("ui.shoushushi.XianWeiJing", {600, 700});
    int heard = 0;
    // The listener is on the scene while the tap is on the microscope, so the event has to travel
    // up from the prop to be heard.
    scene->addEventListener(ui::shoushushi::XianWeiJing::XIAN_WEI_JING,
                            rt::Callback<void(rt::Event&)>([&](rt::Event&) { ++heard; }));
    tapAt(*microscope, {0, -15});
    EXPECT_EQ(heard, 1);
    // The tap's only effect is the event; there is no picture to change as on the television.
    EXPECT_EQ(microscope->currentFrame(), 1);
}

TEST_F(PropsTest, TheDryerAlternatesBetweenBlowingAndSilent) {
    auto dryer = make<rt::MovieClip>("ui.menzhen.Dryer");
    tapAt(*dryer);
    EXPECT_EQ(dryer->currentFrame(), 2);
    // The sound is asked for only after a frame has run. Switching off is checked with no frame
    // between, so that tap has to silence it at once.
    frames(1);
    EXPECT_TRUE(sounding("FX_DRIER"));
    tapAt(*dryer);
    EXPECT_EQ(dryer->currentFrame(), 1);
    EXPECT_FALSE(sounding("FX_DRIER"));
    tapAt(*dryer);
    frames(1);
    EXPECT_TRUE(sounding("FX_DRIER"));
}

// The sound follows whether the running dryer can be seen, judged again as the frames go by. No
// tap comes after the first, so each change is due to the scene alone.
TEST_F(PropsTest, ARunningDryerIsSilentOffScreenOrUnderAHiddenPlace) {
    auto dryer = make<rt::MovieClip>("ui.menzhen.Dryer");
    tapAt(*dryer);
    frames(1);
    ASSERT_TRUE(sounding("FX_DRIER"));
    // The dryer stands at x 600 on the scene, so it ends up at -4400, far left of the stage.
    scene->setX(-5000);  // the camera slides the dryer off the screen
    frames(1);
    EXPECT_FALSE(sounding("FX_DRIER"));
    scene->setX(0);
    frames(1);
    EXPECT_TRUE(sounding("FX_DRIER")) << "back on the screen it sounds again";
    // Only the parent is hidden; the dryer's own visible flag is untouched, so the check has to
    // take its parents into account.
    scene->setVisible(false);  // a room is shown over the floor
    frames(1);
    EXPECT_FALSE(sounding("FX_DRIER"));
    scene->setVisible(true);
    frames(1);
    EXPECT_TRUE(sounding("FX_DRIER"));
}

TEST_F(PropsTest, TheBathtubsTapsRunAndStopApart) {
    auto hot = make<ui::muyingshi::ShuiLongTou>(ui::muyingshi::ShuiLongTou::CLASS_NAME, {500, 500});
    auto cold = make<ui::muyingshi::ShuiLongTou2>(ui::muyingshi::ShuiLongTou2::CLASS_NAME, {800, 500});
    rt::Point knob{0, -80};
    tapAt(*hot, knob);
    tapAt(*cold, knob);
    frames(1);
    // Both taps play the same sound name, so two playings of it run side by side.
    EXPECT_EQ(soundingCount(ui::muyingshi::FX_SHUI_LONG_TOU), 2);
    tapAt(*hot, knob);
    EXPECT_EQ(hot->currentFrame(), 1);
    EXPECT_EQ(cold->currentFrame(), 2);
    EXPECT_EQ(soundingCount(ui::muyingshi::FX_SHUI_LONG_TOU), 1) << "the cold tap runs on";
    // The differing keys keep the playings apart; with a shared key, closing one tap could stop
    // the other's water.
    EXPECT_NE(hot->soundKey(), cold->soundKey());
}

// Builds the extinguisher and gives it one frame before it is tapped.
class ExtinguisherTest : public PropsTest {
protected:
    ExtinguisherTest() {
        extinguisher = make<ui::f1::MieHuoQi>("ui.f1.MieHuoQi", {900, 400});
        frames(1);
    }
    void tapCase() { tapAt(*extinguisher, {0, -60}); }
    std::vector<const ui::particles::WaterParticle*> drops() const {
        std::vector<const ui::particles::WaterParticle*> out;
        // Each child is cast to the drop class, and one of another kind comes out as null, which
        // the spray test asserts against. The pointers do not own the drops.
        for (const rt::NodePtr& node : extinguisher->drops().children())
            out.push_back(dynamic_cast<const ui::particles::WaterParticle*>(node.get()));
        return out;
    }
    std::shared_ptr<ui::f1::MieHuoQi> extinguisher;
};

TEST_F(ExtinguisherTest, ATapOnTheCaseSwitchesTheSprayWithItsSound) {
    ASSERT_TRUE(extinguisher);
    // This point is on the case but beside the extinguisher drawn in it, so nothing is switched.
    tapAt(*extinguisher, {-50, 40});
    EXPECT_FALSE(extinguisher->isOn) << "only the drawn extinguisher takes the tap, not its case";
    tapCase();
    EXPECT_TRUE(extinguisher->isOn);
    frames(1);
    EXPECT_TRUE(sounding("FX_WATER_FIRE"));
    tapCase();
    EXPECT_FALSE(extinguisher->isOn);
    EXPECT_FALSE(sounding("FX_WATER_FIRE"));
}

TEST_F(ExtinguisherTest, ThreeDropsATickFanDownAndOutAndFallFaster) {
    tapCase();
    frames(1);
    auto now = drops();
    ASSERT_EQ(now.size(), 3u);
    for (const auto* drop : now) {
        ASSERT_TRUE(drop);
        // Each drop gets its own size between 0.7 and 1.2, so only the range can be checked.
        EXPECT_GE(drop->scaleX(), 0.7);
        EXPECT_LE(drop->scaleX(), 1.2);
        EXPECT_GT(drop->velocity.y, 0) << "the spray goes down";
        // A drop leaves with speed 10 in a varying direction. By now its first tick has added
        // FRAME_MS / 1000 * 10 to the downward part, about 0.42 at 24 frames a second, so that is
        // taken off before the length is measured.
        EXPECT_NEAR(std::hypot(drop->velocity.x, drop->velocity.y - FRAME_MS / 1000.0 * 10), 10, 1e-9);
        EXPECT_GT(drop->y(), 30) << "a new drop moves on its first tick";
        EXPECT_GT(std::abs(drop->x()), 0);
        // Sideways speed and place have the same sign, so drops left of the middle go on to the
        // left and those on the right to the right.
        EXPECT_EQ(drop->velocity.x > 0, drop->x() > 0) << "and outwards";
    }
    double y = now[0]->y(), vy = now[0]->velocity.y;
    frames(1);
    EXPECT_EQ(drops().size(), 6u);
    // The drop moves by the speed it had before the tick, and only then does the speed grow.
    EXPECT_NEAR(now[0]->y(), y + vy, 1e-9);
    EXPECT_GT(now[0]->velocity.y, vy);
    // The drops lie over the extinguisher, and must not catch the taps meant for it.
    EXPECT_FALSE(extinguisher->drops().mouseEnabled());
}

TEST_F(ExtinguisherTest, SwitchedOffTheDropsInTheAirFallOnFadeAndGoBackToThePool) {
    tapCase();
    // Two ticks of three drops make six; after the switch-off none are added, so the count can
    // only fall.
    frames(2);
    tapCase();
    ASSERT_EQ(drops().size(), 6u);
    bool faded = false;
    // The limit of 80 frames keeps the test from hanging if a drop never leaves.
    for (int i = 0; i < 80 && !drops().empty(); ++i) {
        frames(1);
        for (const auto* drop : drops()) {
            EXPECT_LE(drop->y(), 400) << "a drop below 400 has left";
            if (drop->y() > 300) {
                // Between 300 and 400 the drop fades evenly to nothing: at 350 its alpha is 0.5.
                EXPECT_NEAR(drop->alpha(), 1 - (drop->y() - 300) / 100, 1e-9);
                faded = true;
            }
        }
    }
    EXPECT_TRUE(drops().empty());
    // Makes sure that at least one drop was seen in the fading band, as the check inside the loop
    // could otherwise have been skipped throughout.
    EXPECT_TRUE(faded);
    EXPECT_EQ(extinguisher->spareDrops(), 6u);
    tapCase();
    frames(1);
    // One tick takes three of the six spare drops.
    EXPECT_EQ(extinguisher->spareDrops(), 3u) << "new drops come from the pool first";
    // A pooled drop was faded when it left, so its alpha has to be set back to 1 before it is used
    // again.
    EXPECT_EQ(drops()[0]->alpha(), 1);
}

// The spray's sound depends on the visible state of its parents, as the dryer's does: no tap comes
// between, and hiding the scene alone ends it by the next frame.
TEST_F(ExtinguisherTest, SilentWhileItsFloorIsHidden) {
    tapCase();
    frames(1);
    ASSERT_TRUE(sounding("FX_WATER_FIRE"));
    scene->setVisible(false);
    frames(1);
    EXPECT_FALSE(sounding("FX_WATER_FIRE"));
}

}  // namespace
}  // namespace hospital::test
