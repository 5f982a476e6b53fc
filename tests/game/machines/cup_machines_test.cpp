/*
 * Tests the machines that fill vessels: two water machines and a coffee machine, which share the
 * CupFiller interface, and a drink machine with three spouts and a shelf. A vessel offered at a
 * point in machine coordinates is refused or moves into one of the machine's holders, where it is
 * filled. A CupFiller pushes out the vessel already standing there, which the fixture then records
 * in handedBack. The fixture also gathers drags, presses that reach the stage, sounds and trace
 * lines, so a test clears those it is about to compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/core/Ticker.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/canting/CoffeeCup.h"
#include "game/ui/canting/DrinkMachine.h"
#include "game/ui/f1/Cup.h"
#include "game/ui/f1/WaterMachine.h"
#include "game/ui/f3/CoffeeMachine.h"
#include "game/ui/f3/TeaCup.h"
#include "game/ui/muyingshi/WaterMachine.h"
#include "machines_fixture.h"

namespace hospital::test {
namespace {

using ui::base::CupFiller;
using ui::base::InteractiveObj;
using ui::canting::CoffeeCup;
using ui::canting::DrinkMachine;
using ui::f1::Cup;
using ui::f3::TeaCup;
using F1Water = ui::f1::WaterMachine;
using MbWater = ui::muyingshi::WaterMachine;
using ui::f3::CoffeeMachine;

// The frame a cup or tea cup shows, 0 for anything else.
int contentOf(const rt::NodePtr& node) {
    if (auto cup = rt::nodeAs<Cup>(node)) return cup->content();
    if (auto tea = rt::nodeAs<TeaCup>(node)) return tea->content();
    // A vessel of another class, such as a CoffeeCup, fails both casts and ends here, so comparing
    // it with a drink's frame fails cleanly.
    return 0;
}

// The vessels standing in a machine's holder, bottom first.
std::vector<rt::NodePtr> inHolder(const CupFiller& machine) {
    std::vector<rt::NodePtr> out;
    for (int i = 0; i < machine.holder()->numChildren(); ++i) out.push_back(machine.holder()->getChildAt(i));
    return out;
}

// Places machines through their common CupFiller base, so that one table of cases can run over
// several classes. Expected positions come from the machine's own row().
class CupFillerTest : public MachineTest {
protected:
    std::shared_ptr<CupFiller> machine(const char* className) { return place<CupFiller>(className, 900, 500); }
    // A content of 0 leaves the vessel as it was made. For an item that is not IFillable, such as
    // an apple, the content is ignored.
    std::shared_ptr<InteractiveObj> vessel(const char* className, int content) {
        auto v = item(className);
        if (auto* f = dynamic_cast<ui::base::IFillable*>(v.get()); f && content) f->setContent(content);
        return v;
    }
    // The registration point that brings the vessel's valid rectangle's `edge` ("left", "right",
    // "bottom") onto `value` of the machine, the vessel otherwise standing under the tap.
    rt::Point pointFor(CupFiller& m, InteractiveObj& v, const std::string& edge, double value) {
        // Tea cups and cups have separate resting points, so the type decides where the measuring
        // starts.
        rt::Point at = typeOf(&v) == vo::Constant::TYPE_TEA_CUP ? m.row().teaCupAt : m.row().cupAt;
        rt::Point stageAt = m.localToGlobal(at);
        v.setPosition(stageAt.x, stageAt.y);
        // The vessel has to be on the stage, at the stage position of its resting point, before
        // its rectangle can be measured in the machine's coordinates.
        if (v.parent() != stage.get()) stage->addChild(v.self());
        rt::Rect r = v.getValidRect(m);
        // Moves the point by the distance the edge still lacks. Were the left edge at -30 and the
        // wanted value -98, x would change by -98 - (-30) = -68.
        if (edge == "left") at.x += value - r.x;
        if (edge == "right") at.x += value - r.right();
        if (edge == "bottom") at.y += value - r.bottom();
        return at;
    }
    static int typeOf(const InteractiveObj* v) { return v ? v->type : 0; }
};

// Each cup machine against each vessel: taken or refused, and what the vessel holds once it stands there.
TEST_F(CupFillerTest, EachCupMachineFillsOnlyEmptyVesselsOfItsKinds) {
    struct Case {
        const char* machine;
        const char* vessel;
        int before;  // the vessel's content when it comes; 0 for a new one
        bool taken;
        int after;  // the frame it shows once it stands under the tap
    };
    const Case cases[] = {
        {F1Water::CLASS_NAME, Cup::CLASS_NAME, 0, true, Cup::WATER},
        {F1Water::CLASS_NAME, Cup::CLASS_NAME, Cup::COFFEE, true, Cup::COFFEE},
        {F1Water::CLASS_NAME, TeaCup::CLASS_NAME, 0, true, TeaCup::WATER},
        {F1Water::CLASS_NAME, TeaCup::CLASS_NAME, TeaCup::BAG, true, TeaCup::TEA},
        {F1Water::CLASS_NAME, TeaCup::CLASS_NAME, TeaCup::TEA, true, TeaCup::TEA},
        {F1Water::CLASS_NAME, CoffeeCup::CLASS_NAME, 0, false, 0},
        {F1Water::CLASS_NAME, "ui.canting.Apple", 0, false, 0},
        {MbWater::CLASS_NAME, Cup::CLASS_NAME, 0, true, Cup::WATER},
        {MbWater::CLASS_NAME, TeaCup::CLASS_NAME, TeaCup::BAG, true, TeaCup::TEA},
        {MbWater::CLASS_NAME, TeaCup::CLASS_NAME, TeaCup::COFFEE, true, TeaCup::COFFEE},
        {MbWater::CLASS_NAME, CoffeeCup::CLASS_NAME, 0, false, 0},
        {CoffeeMachine::CLASS_NAME, Cup::CLASS_NAME, 0, true, Cup::COFFEE},
        {CoffeeMachine::CLASS_NAME, Cup::CLASS_NAME, Cup::WATER, true, Cup::WATER},
        {CoffeeMachine::CLASS_NAME, TeaCup::CLASS_NAME, 0, true, TeaCup::COFFEE},
        {CoffeeMachine::CLASS_NAME, TeaCup::CLASS_NAME, TeaCup::BAG, true, TeaCup::TEA},
        {CoffeeMachine::CLASS_NAME, CoffeeCup::CLASS_NAME, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + " / " + c.vessel + " from " + std::to_string(c.before));
        auto m = machine(c.machine);
        ASSERT_TRUE(m);
        auto v = vessel(c.vessel, c.before);
        ASSERT_TRUE(v);
        // Drops the sounds made so far, so that the check below hears this row alone.
        takeSounds();
        auto stream = m->getChildByNameAs<rt::MovieClip>("ani");
        ASSERT_TRUE(stream);
        // Tea cups are offered at the cup's point too; the machine itself has to bring them to
        // teaCupAt.
        EXPECT_EQ(offer(*m, v, m->row().cupAt), c.taken);
        if (c.taken) {
            // Long enough for the vessel to reach its place and for the pour and its stream to
            // finish.
            wait(1500);
            EXPECT_EQ(v->parent(), m->holder());
            rt::Point rest = typeOf(v.get()) == vo::Constant::TYPE_TEA_CUP ? m->row().teaCupAt : m->row().cupAt;
            EXPECT_NEAR(v->x(), rest.x, 0.5);
            EXPECT_NEAR(v->y(), rest.y, 0.5);
            EXPECT_EQ(contentOf(v), c.after);
            // A bag counts as unpoured, so it makes the same single sound as an empty vessel.
            bool poured = c.before == 0 || c.before == TeaCup::BAG;
            EXPECT_EQ(takeSounds(), poured ? std::vector<std::string>{"FX_WATER_MACHINE"} : std::vector<std::string>{});
            EXPECT_EQ(stream->currentFrame(), 1) << "the stream rests on frame 1 again";
        }
        // Each row places its machine at the same spot, so the last one has to go first.
        m->removeFromParent();
    }
}

TEST_F(CupFillerTest, TheDispensersDrawnCupsStartFull) {
    for (const char* name : {F1Water::CLASS_NAME, MbWater::CLASS_NAME, CoffeeMachine::CLASS_NAME}) {
        SCOPED_TRACE(name);
        auto m = machine(name);
        auto drawn = inHolder(*m);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(contentOf(drawn[0]), m->row().drink);
        // Above the holder only the drawn parts it was put beneath, the vessel gone into it.
        const char* above = m->row().holderBelowTop == 1 ? "paopaoAni" : "ani";
        // With n children the top one has index n - 1, so a holder at n - 2 has exactly one part
        // drawn over it.
        EXPECT_EQ(m->getChildIndex(m->holder()), m->numChildren() - 2);
        EXPECT_EQ(m->getChildAt(m->numChildren() - 1)->name(), above);
        m->removeFromParent();
    }
}

// The twins measure the vessel's valid rectangle, every side strict; the coffee machine its registration point.
TEST_F(CupFillerTest, TheAcceptanceBoxesAreStrict) {
    struct Case {
        const char* machine;
        const char* edge;  // "left", "right", "bottom", or "point" for the registration point
        double value;
        double y;  // the point's y, for "point"
        bool taken;
    };
    const Case cases[] = {
        {F1Water::CLASS_NAME, "left", -98, 0, false},   {F1Water::CLASS_NAME, "left", -97.5, 0, true},
        {F1Water::CLASS_NAME, "right", 98, 0, false},   {F1Water::CLASS_NAME, "right", 97.5, 0, true},
        {F1Water::CLASS_NAME, "bottom", 46, 0, false},  {F1Water::CLASS_NAME, "bottom", 46.5, 0, true},
        {F1Water::CLASS_NAME, "bottom", 180, 0, false}, {F1Water::CLASS_NAME, "bottom", 179.5, 0, true},
        {MbWater::CLASS_NAME, "bottom", 85, 0, false},  {MbWater::CLASS_NAME, "bottom", 85.5, 0, true},
        {MbWater::CLASS_NAME, "bottom", 200, 0, false}, {MbWater::CLASS_NAME, "bottom", 199.5, 0, true},
        {CoffeeMachine::CLASS_NAME, "point", 32, 41, false}, {CoffeeMachine::CLASS_NAME, "point", 31.5, 41, true},
        {CoffeeMachine::CLASS_NAME, "point", -28, 41, false}, {CoffeeMachine::CLASS_NAME, "point", 2, 17, false},
        {CoffeeMachine::CLASS_NAME, "point", 2, 17.5, true}, {CoffeeMachine::CLASS_NAME, "point", 2, 70, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + " " + c.edge + " " + std::to_string(c.value));
        // A new machine and a new cup for each row keep a cup taken in one row from changing the
        // answer in the next.
        auto m = machine(c.machine);
        auto v = vessel(Cup::CLASS_NAME, 0);
        // For "point" the row gives the registration point itself; otherwise pointFor works it out
        // from the edge.
        rt::Point at = std::string(c.edge) == "point" ? rt::Point{c.value, c.y} : pointFor(*m, *v, c.edge, c.value);
        EXPECT_EQ(offer(*m, v, at), c.taken);
        m->removeFromParent();
    }
}

// The stack's area includes its left and top edges but not its right and bottom ones. On the first
// water machine x 56 gives a cup and 55.5 does not, while 126.5 gives one and 127 does not; y runs
// in the same way from 29 up to 187.
TEST_F(CupFillerTest, APressOnTheStackOfCupsHandsANewEmptyCupIntoTheFinger) {
    struct Case {
        const char* machine;
        rt::Point at;  // machine coordinates
        bool gives;
    };
    const Case cases[] = {
        {F1Water::CLASS_NAME, {56, 29}, true},      {F1Water::CLASS_NAME, {127, 29}, false},
        {F1Water::CLASS_NAME, {56, 28.5}, false},   {F1Water::CLASS_NAME, {126.5, 186.5}, true},
        {F1Water::CLASS_NAME, {90, 187}, false},    {F1Water::CLASS_NAME, {55.5, 100}, false},
        {MbWater::CLASS_NAME, {55, 68}, true},      {MbWater::CLASS_NAME, {118, 100}, false},
        {MbWater::CLASS_NAME, {117.5, 194.5}, true}, {MbWater::CLASS_NAME, {80, 195}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + " " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        auto m = machine(c.machine);
        // Both records belong to the fixture and outlive a row, so they start from nothing here.
        drags.clear();
        stagePresses = 0;
        tapAt(m->localToGlobal(c.at));
        // Stops the test on a wrong count, before drags[0] is read below.
        ASSERT_EQ(drags.size(), c.gives ? 1u : 0u);
        if (c.gives) {
            auto cup = rt::nodeAs<Cup>(drags[0]->view);
            ASSERT_TRUE(cup);
            EXPECT_TRUE(cup->isEmpty());
            EXPECT_EQ(cup->parent(), dragLayer.get());
            // The cup lies in the drag layer and the press is given in machine coordinates, so
            // both are compared on the stage.
            rt::Point where = cup->localToGlobal({0, 0}), finger = m->localToGlobal(c.at);
            EXPECT_NEAR(where.x, finger.x, 0.5) << "made at the press point";
            EXPECT_NEAR(where.y, finger.y, 0.5);
            EXPECT_EQ(drags[0]->touchedId, vo::Constant::DEFAULT_TOUCHED_ID);
            EXPECT_EQ(stagePresses, 0) << "the press goes no further";
            // Clears the drag layer, so that this cup cannot lie in the way of the next row's
            // press.
            cup->removeFromParent();
        }
        m->removeFromParent();
    }
}

TEST_F(CupFillerTest, ANewEmptyCupPushesTheFullOneAsideAndIsFilledWhenItArrives) {
    auto m = machine(F1Water::CLASS_NAME);
    auto full = rt::nodeAs<Cup>(inHolder(*m).at(0));
    ASSERT_TRUE(full);
    // Noted while the full cup still stands at the tap, as the start of its 50 px slide.
    const double x0 = full->x();
    tapAt(m->localToGlobal({80, 100}));
    ASSERT_EQ(drags.size(), 1u);
    auto fresh = rt::nodeAs<Cup>(drags[0]->view);
    // Only the pour that follows the drop is to be counted, not what the press may have sounded.
    takeSounds();
    ASSERT_TRUE(offer(*m, fresh, m->row().cupAt));
    EXPECT_TRUE(fresh->isEmpty()) << "filled when it arrives, not before";
    wait(1500);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"FX_WATER_MACHINE"});
    EXPECT_EQ(fresh->content(), Cup::WATER);
    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_EQ(handedBack[0].view, full) << "handed back to the place";
    EXPECT_EQ(handedBack[0].lastHandler, m.get());
    // Measured on the stage, so the result does not depend on which parent the cup has after the
    // hand-back.
    EXPECT_NEAR(full->localToGlobal({0, 0}).x - m->localToGlobal({x0, 0}).x, 50, 0.5);
    EXPECT_EQ(full->content(), Cup::WATER);
}

// One cup set down while the one pushed out before is still sliding away: the cup at the tap goes.
TEST_F(CupFillerTest, QuickDropsPushOutTheCupAtTheTapNotTheOneAlreadyLeaving) {
    auto m = machine(F1Water::CLASS_NAME);
    auto first = inHolder(*m).at(0);
    auto second = vessel(Cup::CLASS_NAME, 0), third = vessel(Cup::CLASS_NAME, 0);
    ASSERT_TRUE(offer(*m, second, m->row().cupAt));
    // Two ticks are too few for the first cup to finish leaving, so the third arrives while the
    // first is still on its way out.
    frames(2);
    ASSERT_TRUE(offer(*m, third, m->row().cupAt));
    wait(1500);
    // The order matters: the second cup pushes out the first, then the third pushes out the
    // second. Choosing the first again would leave the second at the tap.
    ASSERT_EQ(handedBack.size(), 2u);
    EXPECT_EQ(handedBack[0].view, first);
    EXPECT_EQ(handedBack[1].view, second);
    EXPECT_NEAR(third->x(), m->row().cupAt.x, 0.5) << "the last one stands at the tap";
    EXPECT_EQ(contentOf(third), Cup::WATER);
}

// Unlike the water machine, this one has no slide to wait for: position, content and stream are
// checked straight after the drop, before a tick has run. The drop at 20, 60 lies inside the
// acceptance box and snaps to 2, 41.
TEST_F(CupFillerTest, TheCoffeeMachineSetsTheCupAtOnceAndPushesTheOneThereDown) {
    auto m = machine(CoffeeMachine::CLASS_NAME);
    auto old = rt::nodeAs<TeaCup>(inHolder(*m).at(0));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->content(), TeaCup::COFFEE);
    // Taken before the drop, because the old cup starts to move once the new one is set.
    const rt::Point oldAt = old->localToGlobal({0, 0});
    auto cup = item<Cup>(Cup::CLASS_NAME);
    ASSERT_TRUE(offer(*m, cup, {20, 60}));
    EXPECT_EQ(cup->x(), 2);
    EXPECT_EQ(cup->y(), 41);
    EXPECT_EQ(cup->content(), Cup::COFFEE) << "filled at once";
    EXPECT_EQ(m->getChildByNameAs<rt::MovieClip>("ani")->currentFrame(), 2);
    wait(1500);
    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_EQ(handedBack[0].view, old);
    rt::Point now = old->localToGlobal({0, 0});
    // The old cup goes 10 px straight down, so x has to stay as it was.
    EXPECT_NEAR(now.x - oldAt.x, 0, 0.5);
    EXPECT_NEAR(now.y - oldAt.y, 10, 0.5);
}

// Every test starts from the machine as placed by the constructor, with its spouts occupied; a
// test that needs a free spout empties the holder first.
class DrinkMachineTest : public MachineTest {
protected:
    DrinkMachineTest() { machine = place<DrinkMachine>(DrinkMachine::CLASS_NAME, 900, 500); }
    // Spouts are counted from 1. An empty holder gives null, and so does a child that is not a
    // CoffeeCup.
    std::shared_ptr<CoffeeCup> under(int spout) {
        auto* holder = machine->spoutHolder(spout);
        return holder->numChildren() ? rt::nodeAs<CoffeeCup>(holder->getChildAt(0)) : nullptr;
    }
    rt::NodePtr switcher(int n) { return machine->getChildByName("switcher" + std::to_string(n)); }
    bool streamShows(int n) {
        auto* s = switcher(n)->asContainer();
        return s && s->getChildByName("ani")->visible();
    }
    bool drinkSounds() { return !fakeAudio().sounding().empty(); }
    // The cast is unchecked, so it holds only while the fixture keeps a FakeAudioBackend installed
    // as the audio.
    static rt::FakeAudioBackend& fakeAudio() { return static_cast<rt::FakeAudioBackend&>(rt::audio()); }
    std::shared_ptr<DrinkMachine> machine;
};

TEST_F(DrinkMachineTest, ItStandsWithThreeCupsUnderTheSpoutsAndFourOnTheShelf) {
    for (int n = 1; n <= DrinkMachine::SPOUTS; ++n) {
        ASSERT_TRUE(under(n)) << n;
        // SPOUT_X counts from 0 and the spouts from 1, hence n - 1.
        EXPECT_NEAR(under(n)->x(), DrinkMachine::SPOUT_X[n - 1], 0.5);
        EXPECT_FALSE(streamShows(n));
    }
    EXPECT_EQ(machine->shelf()->numChildren(), 4);
    // From the bottom: the shelf, spout 3, spout 2, spout 1, then the drawing.
    EXPECT_EQ(machine->getChildAt(0).get(), machine->shelf());
    // The spouts lie in reverse order, so spout n has child index 4 - n: spout 3 is at 1 and spout
    // 1 at 3.
    EXPECT_EQ(machine->getChildAt(1).get(), machine->spoutHolder(3));
    EXPECT_EQ(machine->getChildAt(3).get(), machine->spoutHolder(1));
}

TEST_F(DrinkMachineTest, ACupSetUnderASpoutGoesToItsPlaceAndFillsFromEmptyToFullInOnePour) {
    // With spouts 1 and 2 empty, the two refusals below can come only from where the cup is
    // dropped.
    machine->spoutHolder(1)->removeChildren();
    machine->spoutHolder(2)->removeChildren();
    auto cup = item<CoffeeCup>(CoffeeCup::CLASS_NAME);
    // The spouts stand at x -102 and 1, so a drop at -50 is out of reach of both, while the later
    // one at 3 is just 2 px from spout 2.
    EXPECT_FALSE(offer(*machine, cup, {-50, 0})) << "52 px from spout 1, 51 from spout 2";
    EXPECT_FALSE(offer(*machine, cup, {-102, 8})) << "not above y 8";
    ASSERT_TRUE(offer(*machine, cup, {3, 0}));
    EXPECT_EQ(cup->parent(), machine->spoutHolder(2));
    ASSERT_EQ(machine->pours().size(), 1u);
    EXPECT_EQ(machine->pours()[0].spout, 2);
    EXPECT_TRUE(streamShows(2));
    // A pour takes about a second, so this looks in the middle of it and the wait of 600 below
    // goes past its end.
    wait(500);
    EXPECT_NEAR(cup->x(), 1, 0.5);
    EXPECT_NEAR(cup->y(), DrinkMachine::CUP_Y, 0.5);
    EXPECT_EQ(cup->content(), 3) << "spout 2 pours drink 3";
    // The level falls as the cup fills: LEVEL_EMPTY is the larger value and LEVEL_FULL the
    // smaller, so a half-poured cup lies between them.
    EXPECT_GT(cup->level(), CoffeeCup::LEVEL_FULL);
    EXPECT_LT(cup->level(), CoffeeCup::LEVEL_EMPTY);
    EXPECT_TRUE(drinkSounds());
    wait(600);
    EXPECT_TRUE(machine->pours().empty());
    EXPECT_FALSE(streamShows(2));
    EXPECT_NEAR(cup->level(), CoffeeCup::LEVEL_FULL, 1e-9);
    // The sound is given two more ticks to stop after the last pour is gone.
    frames(2);
    EXPECT_FALSE(drinkSounds()) << "the loop stops with the last pour";
}

// The first pour starts at 0 ms with no cup, the second at about 500 when a cup is set down. By
// about 1020 the first has ended and the second has not; by about 1540 both are over.
TEST_F(DrinkMachineTest, APourIntoNothingAndASecondPourOfTheSameSpoutOverlap) {
    machine->spoutHolder(3)->removeChildren();
    auto s3 = switcher(3);
    tapAt(middleOf(*s3));
    EXPECT_EQ(stagePresses, 0) << "the switch keeps its press";
    ASSERT_EQ(machine->pours().size(), 1u) << "a pour into nothing";
    tapAt(middleOf(*s3));
    EXPECT_EQ(machine->pours().size(), 1u) << "the switch takes no press while it pours";
    wait(500);
    auto cup = item<CoffeeCup>(CoffeeCup::CLASS_NAME);
    // The cup comes with another drink in it, to show that a new pour empties it first. The
    // drink's number is the spout's plus one, so spout 3 gives drink 4.
    cup->setContentIdx(3);
    cup->addProgress(1);
    ASSERT_TRUE(offer(*machine, cup, {105, -40}));
    EXPECT_EQ(machine->pours().size(), 2u);
    frames(1);
    EXPECT_EQ(cup->content(), 4) << "a cup of drink 3 under spout 3 is emptied and fills with drink 4";
    EXPECT_GT(cup->level(), CoffeeCup::LEVEL_FULL);
    wait(520);
    ASSERT_EQ(machine->pours().size(), 1u);
    // The switch and the holder are released by whichever pour ends first, even though the second
    // is still running.
    EXPECT_TRUE(s3->asInteractive()->mouseEnabled()) << "the first pour to end frees the switch";
    EXPECT_TRUE(machine->spoutHolder(3)->mouseChildren()) << "and the cup";
    wait(520);
    EXPECT_TRUE(machine->pours().empty());
    EXPECT_NEAR(cup->level(), CoffeeCup::LEVEL_FULL, 1e-9);
}

// While a spout pours the child cannot take its cup; the other spouts pour on their own meanwhile, and
// a paused clock holds every pour.
TEST_F(DrinkMachineTest, ThePouringCupStaysAndTheSpoutsPourIndependently) {
    auto cup1 = under(1), cup2 = under(2);
    tapAt(middleOf(*switcher(1)));
    // Not yet half of the pour, so the cup has to be locked in its place when it is pressed.
    wait(400);
    pressAt(onStage(*cup1, {0, 10}));
    EXPECT_TRUE(drags.empty()) << "the cup under a pouring spout stays";
    releaseAt(onStage(*cup1, {0, 10}));
    tapAt(middleOf(*switcher(2)));
    ASSERT_EQ(machine->pours().size(), 2u);
    // Two seconds would finish both pours if they ran on while the clock is paused.
    core::Ticker::getInstance().setPaused(true);
    const double level1 = cup1->level();
    wait(2000);
    EXPECT_EQ(cup1->level(), level1) << "paused";
    EXPECT_EQ(machine->pours().size(), 2u);
    core::Ticker::getInstance().setPaused(false);
    // Spout 1 has now poured for 400 + 700 = 1100 ms and is done; spout 2, started 400 ms later,
    // has had 700 and is still filling.
    wait(700);
    EXPECT_EQ(machine->pours().size(), 1u);
    EXPECT_NEAR(cup1->level(), CoffeeCup::LEVEL_FULL, 1e-9);
    EXPECT_EQ(cup1->content(), 2);
    EXPECT_LT(cup2->level(), CoffeeCup::LEVEL_EMPTY);
    EXPECT_GT(cup2->level(), CoffeeCup::LEVEL_FULL);
    pressAt(onStage(*cup1, {0, 10}));
    ASSERT_EQ(drags.size(), 1u) << "once its pour has ended the cup is the child's";
    EXPECT_EQ(drags[0]->view, cup1);
    releaseAt(onStage(*cup1, {0, 10}));
}

TEST_F(DrinkMachineTest, AStackOfCupsAndCupsOffTheSpoutsAreRefusedOrShelved) {
    auto stack = item<CoffeeCup>(CoffeeCup::CLASS_NAME);
    // A cup added to another makes a stack, which the machine turns down even at a free spout.
    stack->addCup(item<CoffeeCup>(CoffeeCup::CLASS_NAME));
    machine->spoutHolder(1)->removeChildren();
    // Cleared so that the message found below can come only from this refusal.
    trace.clear();
    EXPECT_FALSE(offer(*machine, stack, {-102, 0}));
    EXPECT_TRUE(trace.contains("cup has child"));
    auto cup = item<CoffeeCup>(CoffeeCup::CLASS_NAME);
    // The drop is 31 px from spout 2 and 72 from spout 1. Spout 1 is free but too far away, so the
    // cup is not passed on to it.
    EXPECT_FALSE(offer(*machine, cup, {-30, 0})) << "spout 2 holds a cup";
    EXPECT_FALSE(offer(*machine, cup, {-102, 100})) << "between the spouts and the shelf";
    // The shelf takes y 190 but not 172 itself, and x 60 but not 123.
    EXPECT_FALSE(offer(*machine, cup, {0, 172})) << "the shelf band is strict";
    EXPECT_FALSE(offer(*machine, cup, {123, 190}));
    EXPECT_FALSE(offer(*machine, item(Cup::CLASS_NAME), {-102, 0})) << "coffee cups only";
    ASSERT_TRUE(offer(*machine, cup, {60, 190}));
    EXPECT_EQ(cup->parent(), machine->shelf());
    EXPECT_TRUE(machine->pours().empty()) << "the shelf pours nothing";
    // The cup sinks to the shelf's height over time and keeps the x it was dropped at; unlike at a
    // spout, it is not drawn to a fixed place.
    wait(1000);
    EXPECT_NEAR(cup->x(), 60, 0.5) << "straight down";
    EXPECT_NEAR(cup->y(), DrinkMachine::SHELF_Y, 0.5);
}

}  // namespace
}  // namespace hospital::test
