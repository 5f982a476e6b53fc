/*
 * Plays drops and taps on a microwave, a conveyor belt and a burner stand, and checks what each
 * takes, refuses and does as time passes. Each test places one machine on the fixture's stage and
 * offers it items at points in the machine's own coordinates. It then moves the clock on with
 * wait, in milliseconds, or frames, in ticks. A test that pauses the shared Ticker resumes it
 * before going on, because its later steps need the clock running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/Ticker.h"
#include "game/effect/ParticleSystem.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/canting/ChuanSongDai.h"
#include "game/ui/canting/WeiBoLu.h"
#include "game/ui/shoushushi/ShaoPingJia.h"
#include "machines_fixture.h"
#include "runtime/display/class_registry.h"

namespace hospital::test {
namespace {

using ui::base::InteractiveObj;

using ApplianceTest = MachineTest;

// One oven is taken through shut, open, loaded, heating and done, so each step relies on the state
// the step before it left.
TEST_F(ApplianceTest, TheMicrowaveHeatsADishForFiveSecondsOfTickerTimeBehindItsShutDoor) {
    using ui::canting::WeiBoLu;
    auto oven = place<WeiBoLu>(WeiBoLu::CLASS_NAME, 900, 500);
    auto door = oven->getChildByNameAs<rt::MovieClip>("door");
    rt::NodePtr glow = oven->getChildByName("fireMc");
    auto dish = item("ui.canting.Beaf");
    EXPECT_FALSE(offer(*oven, dish, {-50, 0})) << "the door is shut";
    tapAt(middleOf(*door));
    EXPECT_TRUE(oven->isOpen());
    EXPECT_EQ(stagePresses, 0);
    EXPECT_FALSE(offer(*oven, item("ui.canting.Apple"), {-50, 0})) << "an apple is no dish to heat";
    ASSERT_TRUE(offer(*oven, dish, {-50, 0}));
    EXPECT_EQ(dish->parent(), oven->holder());
    EXPECT_FALSE(offer(*oven, item("ui.canting.ZhaYu"), {-50, 0})) << "one dish at a time";
    // Two seconds let the dish come to rest before its lower edge is measured in the oven's
    // coordinates, with half a pixel of slack at either end of the band.
    wait(2000);
    double bottom = dish->getValidRect(*oven).bottom();
    EXPECT_GE(bottom, WeiBoLu::BAND_TOP - 0.5);
    EXPECT_LE(bottom, WeiBoLu::BAND_BOTTOM + 0.5);

    // This tap shuts the door on the dish and starts the heating; the next one finds the door
    // locked and changes nothing.
    tapAt(middleOf(*door));
    EXPECT_FALSE(oven->canOpen());
    EXPECT_TRUE(glow->visible());
    tapAt(middleOf(*door));
    EXPECT_FALSE(oven->isOpen()) << "locked while heating";
    // Six seconds is longer than the whole heating, so a timer that ignored the pause would have
    // put the glow out by the check.
    core::Ticker::getInstance().setPaused(true);
    wait(6000);
    EXPECT_TRUE(glow->visible()) << "the heating stands still while the clock is paused";
    core::Ticker::getInstance().setPaused(false);
    // Empties the record of sounds, so that the comparison below sees just the one made when the
    // heating ends.
    takeSounds();
    // 4900 ms fall short of the 5000 and 200 more make 5100, which pins the end of the heating to
    // that gap.
    wait(4900);
    EXPECT_TRUE(glow->visible());
    wait(200);
    EXPECT_FALSE(glow->visible());
    EXPECT_TRUE(oven->canOpen());
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"FX_KAO_XIANG_TIMEOVER"});

    tapAt(middleOf(*door));
    tapAt(middleOf(*door));
    EXPECT_TRUE(glow->visible()) << "opened and shut again on the dish, it heats again";
}

TEST_F(ApplianceTest, ShuttingTheEmptyMicrowaveHeatsNothing) {
    auto oven = place<ui::canting::WeiBoLu>(ui::canting::WeiBoLu::CLASS_NAME, 900, 500);
    auto door = oven->getChildByName("door");
    tapAt(middleOf(*door));
    tapAt(middleOf(*door));
    EXPECT_TRUE(oven->canOpen());
    EXPECT_FALSE(oven->getChildByName("fireMc")->visible());
}

TEST_F(ApplianceTest, TheBeltCarriesItsItemsThreePixelsATickAndLetsThemGoPastItsEnd) {
    using ui::canting::ChuanSongDai;
    auto belt = place<ChuanSongDai>(ChuanSongDai::CLASS_NAME, 0, 700);
    // Noted before an item is dropped, to tell later that the belt moves its riders and not its
    // own picture.
    auto drawing = belt->numChildren() > 0 ? belt->getChildAt(0) : nullptr;
    double drawnX = drawing ? drawing->x() : 0;
    auto apple = item("ui.canting.Apple");
    ASSERT_TRUE(offer(*belt, apple, {100, 100}));
    EXPECT_EQ(apple->parent(), belt.get());
    EXPECT_NEAR(apple->getValidRect(*belt).bottom(), ChuanSongDai::ROW, 0.01) << "lifted onto the belt at once";
    double x0 = apple->x();
    frames(10);
    EXPECT_NEAR(apple->x(), x0 + 30, 0.01);
    if (drawing) {
        EXPECT_EQ(drawing->x(), drawnX) << "the belt's drawing stays";
    }
    core::Ticker::getInstance().setPaused(true);
    frames(10);
    EXPECT_NEAR(apple->x(), x0 + 30, 0.01);
    core::Ticker::getInstance().setPaused(false);

    // Past x 1153 with the whole drawing right of it, the item is handed to the place's search.
    int dropsBefore = 0;
    stage->addEventListener("drag_drop", [&](rt::Event&) { ++dropsBefore; });
    // Ends when the belt lets the apple go or its left edge passes END_X; the limit of 2000 fails
    // the test instead of letting it loop for ever.
    while (apple->parent() == belt.get() && apple->getBounds(belt.get()).x <= ChuanSongDai::END_X) {
        frames(1);
        ASSERT_LT(apple->x(), 2000);
    }
    EXPECT_GT(apple->x(), ChuanSongDai::END_X);
    // Thirty more ticks give a second hand-back of the same item time to show.
    frames(30);
    EXPECT_EQ(dropsBefore, 1) << "handed back once";

    EXPECT_FALSE(offer(*belt, item("ui.canting.Apple"), {100, 400})) << "below the belt";
    auto person = std::dynamic_pointer_cast<InteractiveObj>(rt::ClassRegistry::instance().create("ui.base.SmallPerson"));
    ASSERT_TRUE(person);
    EXPECT_FALSE(offer(*belt, person, {100, 60})) << "characters do not ride";
}

TEST_F(ApplianceTest, TheBurnerSmokesOnlyWithAVesselInTheLeftSlot) {
    using ui::shoushushi::ShaoPingJia;
    auto stand = place<ShaoPingJia>(ShaoPingJia::CLASS_NAME, 900, 600);
    auto lamp = stand->getChildByNameAs<rt::MovieClip>("lamp");
    auto* smoke = stand->particle();
    ASSERT_TRUE(smoke);
    EXPECT_FALSE(smoke->isStarting());

    auto tube = item("ui.shoushushi.ShiGuan1");
    ASSERT_TRUE(offer(*stand, tube, {-10, 30})) << "near the right slot's place, but left of the origin";
    EXPECT_EQ(tube->parent(), stand->leftSlot());
    EXPECT_EQ(tube->x(), -66);
    EXPECT_EQ(tube->y(), -76);
    EXPECT_GT(stand->rightSlot()->numChildren(), 0) << "the drawn right flask stays";
    EXPECT_FALSE(offer(*stand, item("ui.canting.Apple"), {81, 33}));

    // Empty the left slot: the pushed-out tube leaves it.
    stand->leftSlot()->removeChildren();
    tapAt(middleOf(*lamp));
    // Lighting the lamp does not look at the slot at once; the tick after it does.
    EXPECT_TRUE(stand->isLit());
    frames(1);
    EXPECT_FALSE(stand->isChecking()) << "an empty left slot stops the smoke at the next tick";
    auto flask2 = item("ui.shoushushi.ShaoPing");
    ASSERT_TRUE(offer(*stand, flask2, {-60, -60}));
    EXPECT_TRUE(stand->isChecking()) << "a flask in the left slot with the burner lit restarts it";
    EXPECT_TRUE(smoke->isStarting());
    frames(12);
    EXPECT_FALSE(smoke->particles().empty());
}

}  // namespace
}  // namespace hospital::test
