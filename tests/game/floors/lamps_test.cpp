// Lamps, night layers, windows and the day/night switch.
#include <gmock/gmock.h>

#include "floor_fixture.h"
#include "game/MouseTouch.h"
#include "game/ui/base/BaseLamp.h"
#include "game/ui/base/BaseWindow.h"
#include "game/ui/base/DarkLayer.h"
#include "game/ui/base/DayNightSwitcher.h"
#include "game/vo/DayNightListener.h"
#include "runtime/base/device.h"
#include "runtime/display/event.h"

namespace hospital::test {
namespace {

using ui::base::BaseLamp;
using ui::base::BaseWindow;
using ui::base::DarkLayer;
using ui::base::DayNightSwitcher;
using vo::DayNightListener;

// One heard event. The defaulted equality compares both fields, so a single check of the whole
// vector covers the name, the state, the order and the number of events.
struct LampEvent {
    std::string str;
    bool visible;
    friend bool operator==(const LampEvent&, const LampEvent&) = default;
};

class LampTest : public FloorTest {
protected:
    LampTest() {
        lamp = make<BaseLamp>("ui.f1.Lamp1");
        lamp->setName("lamp2");
        lamp->setX(600);
        lamp->setY(300);
        stage->addChild(lamp);
        // The listener sits on the stage, not on the lamp, so it hears an event only if it travels
        // up from the lamp. The name set above comes back in str, which is why the test expects
        // "lamp2".
        stage->addEventListener(BaseLamp::LAMP, rt::Callback<void(rt::Event&)>([this](rt::Event& e) {
            rt::RecordPtr data = static_cast<rt::DataEvent&>(e).data().asRecord();
            heard.push_back({data->string("str"), data->get("visible").asBool()});
        }));
        // Drops the sounds recorded so far, so the exact list checked later holds the taps' sounds
        // alone.
        takeSounds();
    }
    // The middle of the pendant's shade, on the stage.
    rt::Point shade() const { return onStage(*lamp, {0, -20}); }

    std::shared_ptr<BaseLamp> lamp;
    std::vector<LampEvent> heard;
};

TEST_F(LampTest, EachTapTogglesTheLampWithItsSoundAndRaisesLamp) {
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->currentFrame(), 1);
    rt::Point at = shade();
    input.tap(at.x, at.y);
    EXPECT_EQ(lamp->currentFrame(), 2);
    input.tap(at.x, at.y);
    EXPECT_EQ(lamp->currentFrame(), 1);
    EXPECT_EQ(heard, (std::vector<LampEvent>{{"lamp2", true}, {"lamp2", false}}));
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"FX_LAMP", "FX_LAMP"}));
    // Three idle frames would expose a timeline that plays on by itself: it would have left frame
    // 1 by then.
    frames(3);
    EXPECT_EQ(lamp->currentFrame(), 1) << "the lamp rests on its frame";
}

TEST_F(LampTest, OnlyAReleaseNearThePressIsATap) {
    rt::Point at = shade();
    input.up(at.x, at.y);
    EXPECT_TRUE(heard.empty()) << "a release with no press before it is no tap";
    // The two middle distances enclose the limit: 29.5 px still counts as a tap and 30 px no
    // longer does, so the comparison is a strict "less than 30".
    const std::pair<double, bool> cases[] = {{0, true}, {29.5, true}, {30, false}, {80, false}};
    for (auto [distance, taps] : cases) {
        // The lamp keeps its state from case to case, so each case compares with the frame just
        // before its own press. From frame 1, distance 0 leads to 2, 29.5 leads back to 1, and the
        // last two leave it there.
        int before = lamp->currentFrame();
        input.down(at.x, at.y);
        input.up(at.x + distance, at.y);
        EXPECT_EQ(lamp->currentFrame() != before, taps) << distance;
    }
}

TEST_F(LampTest, TheGlowAroundALitLampIsNoPartOfIt) {
    rt::Point at = shade();
    input.tap(at.x, at.y);
    // The glow belongs to the lit state, so the next tap proves nothing unless the lamp is lit
    // first. If the glow took touches, that tap would put the lamp back on frame 1.
    ASSERT_EQ(lamp->currentFrame(), 2);
    input.tap(at.x + 120, at.y + 60);  // inside the glow, outside the shade
    EXPECT_EQ(lamp->currentFrame(), 2);
}

class TouchLampTest : public FloorTest {
protected:
    // The device fields are changed before init() runs, so the touch set-up is made for the
    // pretended phone.
    TouchLampTest() {
        rt::device().os = "Android 13";
        rt::device().touchSupported = true;
        MouseTouch::init(*stage);
    }
    // Puts the device back first and then runs init() again, in the same order as the constructor.
    // The device record is shared, so a change left in it would reach later tests. The base class
    // is still whole while this body runs, so the stage can be used.
    ~TouchLampTest() override {
        rt::device() = saved;
        MouseTouch::init(*stage);
    }
    // A copy, made before the constructor body runs because members are initialised first. It
    // therefore holds the values from before the change.
    rt::DeviceInfo saved = rt::device();
};

TEST_F(TouchLampTest, AReleaseByAnotherFingerIsNoTap) {
    auto lamp = make<BaseLamp>("ui.f3.Lamp2");
    lamp->setX(600);
    lamp->setY(300);
    stage->addChild(lamp);
    rt::Point at = onStage(*lamp, {34, -55});  // the wall lamp's shade
    input.down(at.x, at.y, 1);
    input.down(1500, 900, 2);  // the second finger presses elsewhere
    // This release is exactly where the lamp was pressed, so the distance rule would accept it;
    // the finger's number has to be what rejects it.
    input.up(at.x, at.y, 2);
    EXPECT_EQ(lamp->currentFrame(), 1) << "released by the other finger";
    // The other finger's release has not used up the press: the finger that made it can still
    // complete the tap.
    input.up(at.x, at.y, 1);
    EXPECT_EQ(lamp->currentFrame(), 2);
}

class NightTest : public FloorTest {
protected:
    // The overlay is made but not put on the stage, so each test chooses the moment, by day or by
    // night, at which it arrives.
    NightTest() {
        dark = make<DarkLayer>("ui.floors.Dark1");
        dark->setX(-2408);
    }
    std::shared_ptr<DarkLayer> dark;
};

TEST_F(NightTest, AnOverlayPreparesItselfWhenItFirstReachesTheStage) {
    ASSERT_TRUE(dark);
    rt::NodePtr patch = dark->patch("lamp1");
    ASSERT_TRUE(patch);
    // Read before the overlay reaches the stage, because preparing it moves the patches 400 px to
    // the right.
    double drawnX = patch->x();
    EXPECT_FALSE(dark->isPrepared());
    stage->addChild(dark);
    ASSERT_TRUE(dark->isPrepared());
    for (const char* name : {"lamp1", "lamp2", "lamp3"}) {
        rt::NodePtr p = dark->patch(name);
        ASSERT_TRUE(p) << name;
        EXPECT_FALSE(p->visible()) << name;
        EXPECT_EQ(p->blendMode(), rt::BlendMode::Erase) << name;
    }
    EXPECT_DOUBLE_EQ(patch->x(), drawnX + 400);
    // The patches use Erase and so cut holes. Layer mode has the overlay composed on its own
    // first, so the holes go through the night sheet and not through the scene beneath it.
    EXPECT_EQ(dark->blendMode(), rt::BlendMode::Layer);
    EXPECT_EQ(dark->getChildAt(0), dark->nightShape) << "the sheet lies beneath the patches";
    // The sheet's place is counted within the overlay: -2408 + 2408 = 0 on the stage.
    EXPECT_DOUBLE_EQ(dark->nightShape->x(), 2408) << "under the screen's left edge";
    EXPECT_FALSE(dark->visible()) << "by day";
    // Reaching the stage a second time must not prepare the overlay again; another shift would
    // leave the patch at drawnX + 800.
    stage->removeChild(dark.get());
    stage->addChild(dark);
    EXPECT_DOUBLE_EQ(patch->x(), drawnX + 400) << "prepared once";
}

TEST_F(NightTest, ShownExactlyAtNightAndItsSheetFollowsTheCamera) {
    stage->addChild(dark);
    DayNightListener& dayNight = DayNightListener::getInstance();
    dayNight.change();
    EXPECT_TRUE(dark->visible());
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"FX_SWITCH_DAY_NIGHT"}));
    dark->setX(-3000);
    // The sheet is a child of the overlay and is carried along with it. After update() its own x
    // is 3000, and -3000 + 3000 = 0, so it covers the screen from edge to edge again.
    dark->update();
    EXPECT_DOUBLE_EQ(dark->nightShape->x(), 3000);
    rt::Rect sheet = dark->nightShape->getBounds(stage.get());
    EXPECT_DOUBLE_EQ(sheet.x, 0);
    EXPECT_DOUBLE_EQ(sheet.width, 1920);
    dayNight.change();
    EXPECT_FALSE(dark->visible());
}

TEST_F(NightTest, PatchesAnswerTheirLampsNamesOnly) {
    stage->addChild(dark);
    dark->showPatch("lamp2", true);
    EXPECT_TRUE(dark->patch("lamp2")->visible());
    dark->showPatch("lamp", true);  // a bedside lamp: no patch of that name
    dark->showPatch("lamp2", false);
    EXPECT_FALSE(dark->patch("lamp2")->visible());
    EXPECT_FALSE(dark->patch("nightShape")) << "the sheet is no patch";
}

TEST_F(NightTest, APatchLitByDayShowsAsSoonAsNightFalls) {
    stage->addChild(dark);
    // A patch's visible flag and the overlay's are separate. By day the patch is switched on
    // inside a hidden overlay, and the lamp's state is kept until night shows both.
    dark->showPatch("lamp3", true);
    EXPECT_FALSE(dark->visible());
    DayNightListener::getInstance().change();
    EXPECT_TRUE(dark->visible());
    EXPECT_TRUE(dark->patch("lamp3")->visible());
    EXPECT_FALSE(dark->patch("lamp1")->visible());
}

TEST_F(NightTest, AnOverlayFirstShownAtNightIsDarkAtOnce) {
    // Night falls before the overlay is on the stage, and no change() follows, so its visibility
    // has to be right as soon as it is added.
    DayNightListener::getInstance().change();
    stage->addChild(dark);
    EXPECT_TRUE(dark->visible());
}

TEST_F(FloorTest, WindowsAndSwitchesFadeWithTheDayNightFlag) {
    auto window = make<BaseWindow>("ui.base.BaseWindow");
    auto switcher = make<DayNightSwitcher>("ui.base.DayNightSwitcher");
    ASSERT_TRUE(window && window->night && switcher && switcher->sun && switcher->moon);
    EXPECT_EQ(window->night->alpha(), 0);
    EXPECT_EQ(switcher->moon->alpha(), 0);
    EXPECT_EQ(switcher->sun->alpha(), 1);
    switcher->setX(300);
    switcher->setY(300);
    // The switcher goes on the stage because it has to receive the finger. The window stays off it
    // and is still expected to fade.
    stage->addChild(switcher);
    input.down(300, 300);
    EXPECT_FALSE(DayNightListener::getInstance().isDay()) << "a press flips it, without a release";
    input.up(300, 300);
    frames(4);  // 0.17 s into the 0.3 s fade
    EXPECT_GT(window->night->alpha(), 0.3);
    EXPECT_LT(window->night->alpha(), 1);
    // The sun is part of the way to 0 at this point. One frame after the second press it must lie
    // between this value and 1; a fade that began again at 0 or jumped to 1 would fail one of the
    // two checks.
    double sunAt = switcher->sun->alpha();
    input.tap(300, 300);
    frames(1);
    EXPECT_LT(switcher->sun->alpha(), 1) << "the second fade starts where the first had reached";
    EXPECT_GT(switcher->sun->alpha(), sunAt);
    // Ten frames are about 0.42 s, longer than the 0.3 s fade, so exact end values can be
    // compared.
    frames(10);
    EXPECT_TRUE(DayNightListener::getInstance().isDay());
    EXPECT_EQ(window->night->alpha(), 0);
    EXPECT_EQ(switcher->sun->alpha(), 1);
    EXPECT_EQ(switcher->moon->alpha(), 0);
    // Called on the spot: the flag is flipped first and the window made after it. No frame runs
    // before the check, so the window has to start with its night picture full and not fade it in.
    auto nightWindow = [&] {
        DayNightListener::getInstance().change();
        return make<BaseWindow>("ui.base.BaseWindow");
    }();
    EXPECT_EQ(nightWindow->night->alpha(), 1) << "made at night";
}

}  // namespace
}  // namespace hospital::test
