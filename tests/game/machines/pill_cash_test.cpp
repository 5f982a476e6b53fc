/*
 * Tests the pill maker and the cash machine by pressing their parts and stepping the clock. For
 * pills, the colour buttons fill a short list, the lever starts the making, and the finished pill
 * has to be taken before the machine accepts colours again. For cash, a tap slides a note out, a
 * second tap takes it, and a drop on the slot pays one in. Items taken are read from the fixture's
 * drags, and a drop is played by asking the machine for its handler and then calling handleDrop().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/controller/ScreenSolution.h"
#include "game/core/Ticker.h"
#include "game/ui/base/DropTarget.h"
#include "game/ui/bf1/ATMMachine.h"
#include "game/ui/bf1/Items.h"
#include "game/ui/shoushushi/Items.h"
#include "game/ui/shoushushi/PillMaker.h"
#include "machines_fixture.h"
#include "runtime/display/class_registry.h"

namespace hospital::test {
namespace {

using ui::shoushushi::PillMaker;

class PillMakerTest : public MachineTest {
protected:
    PillMakerTest() {
        maker = place<PillMaker>(PillMaker::CLASS_NAME, 960, 500);
        // The smoke request is caught on the stage and its point kept, so the tests can check when
        // and where the puff came.
        stage->addEventListener("ShowSmoke", [this](rt::Event& e) {
            auto& data = static_cast<rt::DataEvent&>(e);
            smokes.push_back(data.data().asRecord()->get("pt").asPoint());
        });
    }

    void press(int button) { tapAt(middleOf(*maker->getChildByName("btn" + std::to_string(button)))); }
    void pull() { tapAt(middleOf(*maker->getChildByName("switcher"))); }
    std::shared_ptr<rt::MovieClip> lever() { return maker->getChildByNameAs<rt::MovieClip>("switcher"); }
    // Pills that are not visible are passed over, so null means that no finished pill is waiting,
    // even if the holder has children.
    std::shared_ptr<ui::shoushushi::Pill> waitingPill() {
        auto* holder = maker->pillContainer();
        for (int i = 0; i < holder->numChildren(); ++i)
            if (auto pill = rt::nodeAs<ui::shoushushi::Pill>(holder->getChildAt(i)); pill && pill->visible())
                return pill;
        return nullptr;
    }
    // Pulls the lever and waits until the pill has come out and the lever is back at rest.
    std::shared_ptr<ui::shoushushi::Pill> make() {
        pull();
        // The lever's own frames are not enough, since it stands at OPEN_FRAME while the pill is
        // being made; the 60 extra frames cover that stop.
        frames(lever()->totalFrames() + 60);
        return waitingPill();
    }

    std::shared_ptr<PillMaker> maker;
    std::vector<rt::Point> smokes;
};

TEST_F(PillMakerTest, TheColoursPressedGiveThePillKind) {
    struct Case {
        std::vector<int> presses;
        std::vector<int> kept;
        int kind;
    };
    // Only the last three presses are kept: 1, 2, 3, 1 leaves 2, 3, 1. The kind depends on which
    // colours are present, not on how often: 1, 1, 2 gives kind 1 just as 1, 2 does.
    const Case cases[] = {
        {{1}, {1}, 6},        {{2}, {2}, 5},          {{3}, {3}, 4},          {{1, 1}, {1, 1}, 6},
        {{1, 2}, {1, 2}, 1},  {{3, 1}, {3, 1}, 3},    {{2, 3}, {2, 3}, 2},    {{1, 2, 3}, {1, 2, 3}, 7},
        {{1, 2, 3, 1}, {2, 3, 1}, 7}, {{1, 1, 1, 2}, {1, 1, 2}, 1}, {{2, 2, 2, 2}, {2, 2, 2}, 5},
    };
    // All cases run on the same machine. Taking the pill at the end of a round empties the
    // colours, and without that the next case would start with those of the last.
    for (const Case& c : cases) {
        for (int b : c.presses) press(b);
        EXPECT_EQ(maker->colors(), c.kept);
        // One band lights up for each colour kept, from the first on: with two colours, bands 1
        // and 2 have alpha 1 and band 3 has 0.
        for (int i = 0; i < PillMaker::MAX_COLORS; ++i)
            EXPECT_EQ(maker->shapes()[i]->alpha(), i < static_cast<int>(c.kept.size()) ? 1 : 0) << "band " << i + 1;
        auto pill = make();
        ASSERT_TRUE(pill);
        EXPECT_EQ(pill->currentFrame(), c.kind);
        tapAt(middleOf(*pill));
        ASSERT_FALSE(drags.empty());
        EXPECT_EQ(drags.back()->view, pill);
        EXPECT_TRUE(maker->colors().empty()) << "taking the pill starts the machine again";
        EXPECT_TRUE(maker->canTouch());
        for (const auto& band : maker->shapes()) EXPECT_EQ(band->alpha(), 0);
    }
    EXPECT_EQ(PillMaker::getPillType({}), 0);
}

TEST_F(PillMakerTest, MakingTakesTwoSecondsOfTickerTimeAndPuffsSmokeAtTheOutlet) {
    press(2);
    pull();
    EXPECT_FALSE(maker->canTouch());
    frames(PillMaker::OPEN_FRAME);
    EXPECT_EQ(lever()->currentFrame(), PillMaker::OPEN_FRAME);
    double before = maker->times();
    // The making is timed by the Ticker, so pausing it must freeze times() even though frames go
    // on passing.
    core::Ticker::getInstance().setPaused(true);
    frames(72);
    EXPECT_EQ(maker->times(), before) << "paused, the making stands still";
    core::Ticker::getInstance().setPaused(false);
    // Goes one frame at a time, so that the smoke is noticed in the frame it comes and the upper
    // limit below can be as tight as one frame. The 3000 bound ends the wait if no smoke is sent.
    while (smokes.empty() && maker->times() < 3000) {
        EXPECT_FALSE(waitingPill());
        frames(1);
    }
    EXPECT_GE(maker->times(), PillMaker::MAKING_MS);
    EXPECT_LT(maker->times(), PillMaker::MAKING_MS + FRAME_MS + 1);
    ASSERT_EQ(smokes.size(), 1u);
    rt::Point expected = maker->localToGlobal({PillMaker::PILL_X, PillMaker::PILL_Y});
    EXPECT_EQ(smokes[0].x, expected.x);
    EXPECT_EQ(smokes[0].y, expected.y);
    ASSERT_TRUE(waitingPill());
    // Colour 2 alone gives kind 5, which is also the frame the pill shows.
    EXPECT_EQ(waitingPill()->currentFrame(), 5);

    press(1);
    EXPECT_EQ(maker->colors(), std::vector<int>{2}) << "the buttons are dead while a pill waits";
    frames(lever()->totalFrames());
    EXPECT_EQ(lever()->currentFrame(), 1);
    pull();
    frames(3);
    EXPECT_EQ(lever()->currentFrame(), 1) << "nor does the lever answer";
}

TEST_F(PillMakerTest, TheLeverAnswersOnlyAtRestSoTheMachineAlwaysMakesPillsAgain) {
    pull();
    frames(3);
    EXPECT_EQ(lever()->currentFrame(), 1) << "no colour, no swing";

    press(3);
    pull();
    // Covers the swing to OPEN_FRAME, the making, and a few frames of the way back; the check on
    // currentFrame() below makes sure the lever really is still moving.
    frames(PillMaker::OPEN_FRAME + 50);  // the pill is out, the lever swings back
    auto pill = waitingPill();
    ASSERT_TRUE(pill);
    ASSERT_GT(lever()->currentFrame(), PillMaker::OPEN_FRAME);
    tapAt(middleOf(*pill));
    // The colour counts, since taking the pill has already reset the machine; only the pull that
    // follows is lost. So make() later finds colour 1 in place and gives a pill of kind 6.
    press(1);
    pull();  // while the lever is still swinging back
    EXPECT_TRUE(maker->canTouch()) << "the tap is ignored";
    frames(lever()->totalFrames());
    EXPECT_EQ(lever()->currentFrame(), 1);
    auto next = make();
    ASSERT_TRUE(next) << "from rest the lever makes the next pill";
    EXPECT_EQ(next->currentFrame(), 6);
}

using ui::bf1::ATMMachine;

class CashMachineTest : public MachineTest {
protected:
    CashMachineTest() { atm = place<ATMMachine>(ATMMachine::CLASS_NAME, 960, 400); }

    void tapMachine() { tapAt(middleOf(*atm)); }
    rt::NodePtr part(const char* name) { return atm->getChildByName(name); }
    // Taps, waits for the note to slide out and takes it; the note or null.
    std::shared_ptr<ui::bf1::Money> takeNote() {
        // The number of drags before the tap shows whether the second tap really took the note,
        // because drags.back() alone could be one from an earlier call.
        size_t before = drags.size();
        tapMachine();
        wait(350);
        if (!part("moneyView")->visible()) return nullptr;
        tapAt(middleOf(*part("moneyView")));
        if (drags.size() == before) return nullptr;
        return rt::nodeAs<ui::bf1::Money>(drags.back()->view);
    }
    // The drop search of the machine with the note at a stage point.
    bool offer(const rt::NodePtr& note, rt::Point at) {
        // Works with a stage point, unlike the inherited offer() that it hides, and leaves a
        // refused item standing on the stage, so the same note can be offered again.
        note->setPosition(at.x, at.y);
        if (note->parent() != stage.get()) stage->addChild(note);
        vo::TouchedPointItem item;
        item.view = note;
        if (atm->findHandler(item) != atm.get()) return false;
        atm->handleDrop(item);
        return true;
    }

    std::shared_ptr<ATMMachine> atm;
};

TEST_F(CashMachineTest, TwentyNotesThenTheSignAndADepositGivesOneMore) {
    EXPECT_EQ(ATMMachine::stock(), ATMMachine::START_STOCK);
    std::shared_ptr<ui::bf1::Money> last;
    for (int n = 1; n <= ATMMachine::START_STOCK; ++n) {
        last = takeNote();
        ASSERT_TRUE(last) << n;
        if (n == 1) {
            // The note grows to its selected size over time, so the scale is read only after a
            // wait; checking the first note is enough.
            wait(500);
            EXPECT_NEAR(last->scaleX(), 1.2, 1e-9) << "the note is told SELECTED";
        }
        EXPECT_EQ(ATMMachine::stock(), ATMMachine::START_STOCK - n);
        EXPECT_EQ(part("noResource")->visible(), n == ATMMachine::START_STOCK) << n;
    }
    EXPECT_FALSE(takeNote()) << "no notes left";

    rt::Point slot = middleOf(*part("hitView"));
    // The note is refused 600 to the right of the slot and accepted at its middle, so the place
    // alone decides here.
    EXPECT_FALSE(offer(last, {slot.x + 600, slot.y})) << "a note away from the slot is refused";
    ASSERT_TRUE(offer(last, slot));
    EXPECT_FALSE(last->parent()) << "the deposited note is gone";
    // The deposit takes time to run; the stock and the hidden moneyView are checked once it is
    // over. A binned note, further down, counts at once without a wait.
    wait(600);
    EXPECT_EQ(ATMMachine::stock(), 1);
    EXPECT_FALSE(part("noResource")->visible());
    EXPECT_FALSE(part("moneyView")->visible());
    auto again = takeNote();
    ASSERT_TRUE(again);
    EXPECT_TRUE(part("noResource")->visible());

    again->reborn();
    EXPECT_EQ(ATMMachine::stock(), 1) << "a binned note goes straight back into the stock";
    EXPECT_FALSE(part("noResource")->visible());
}

TEST_F(CashMachineTest, OnlyANoteThroughTheSlotWhileTheMachineRestsIsTaken) {
    rt::Point slot = middleOf(*part("hitView"));
    auto note = takeNote();
    ASSERT_TRUE(note);
    tapMachine();  // a second note slides out: the machine is working
    EXPECT_FALSE(offer(note, slot)) << "refused while the machine works";
    wait(350);
    // Taking the second note brings the machine back to rest. Without this the cake could be
    // refused because the machine is busy, and the check on its type would prove nothing.
    tapAt(middleOf(*part("moneyView")));
    auto cake = std::dynamic_pointer_cast<ui::base::InteractiveObj>(rt::ClassRegistry::instance().create("ui.bf1.Cake1"));
    ASSERT_TRUE(cake);
    EXPECT_FALSE(offer(cake, slot)) << "only banknotes";
    EXPECT_TRUE(offer(note, slot));
}

TEST_F(CashMachineTest, ATapIsAReleaseCloserThanThirtyScreenPixels) {
    double scale = controller::ScreenSolution::getInstance().scale();
    rt::Point at = middleOf(*atm);
    for (double d : {29.0, 30.0, 45.0}) {
        // The limit is in screen pixels but the input takes stage coordinates, hence the division:
        // at a scale of 0.5, 29 screen pixels are 58 on the stage. The limit itself is excluded,
        // so 29 is a tap and 30 is not.
        rt::Point away{at.x + d / scale, at.y};
        pressAt(at);
        // The pointer strays far off and comes back, which shows that only the place of the
        // release counts and not the way there.
        input.move(at.x + 200, at.y);
        releaseAt(away);
        EXPECT_EQ(part("moneyView")->visible(), d < 30) << d;
        wait(400);
        // Takes the note that a tap brought out, so the next round starts with moneyView hidden.
        if (part("moneyView")->visible()) tapAt(middleOf(*part("moneyView")));
    }
    releaseAt(at);
    EXPECT_FALSE(part("moneyView")->visible()) << "a release without its own press is no tap";
}

}  // namespace
}  // namespace hospital::test
