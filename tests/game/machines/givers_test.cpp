/*
 * Drives the dispensers with simulated presses and clock steps and checks what leaves their
 * outlets. A press that is served raises a drag start; the fixture then moves the item's view into
 * dragLayer and appends its record to drags, which is where the tests look for the item. Between
 * presses they wait for the slide or rest of the machine, and they also press too early to see
 * that nothing is served. An item's reborn() stands for throwing it away and sends it or a
 * replacement back to its source. The tissue stock and the ticket pool outlast a single test, so
 * the tests depend on who took from them before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MouseTouch.h"
#include "game/ui/canting/PaperBox.h"
#include "game/ui/f1/AutoSaleMachine.h"
#include "game/ui/f1/No.h"
#include "game/ui/f1/OrderMachine.h"
#include "game/ui/f2/Items.h"
#include "game/ui/f2/WeiShengZhiBox.h"
#include "game/ui/menzhen/DaYinJi.h"
#include "machines_fixture.h"
#include "runtime/base/device.h"
#include "runtime/display/class_registry.h"

namespace hospital::test {
namespace {

using ui::base::InteractiveObj;

// Looks through the direct children in index order and skips plain artwork, which is not an
// InteractiveObj. A null outlet, a node that is no container and a container without items all
// give null, which the tests read as an empty outlet.
std::shared_ptr<InteractiveObj> firstItemOf(const rt::NodePtr& outlet) {
    auto* box = outlet ? outlet->asContainer() : nullptr;
    if (!box) return nullptr;
    for (int i = 0; i < box->numChildren(); ++i)
        if (auto item = rt::nodeAs<InteractiveObj>(box->getChildAt(i))) return item;
    return nullptr;
}

class GiverTest : public MachineTest {};

// The stock is shared by every dispenser for the whole run, so one test follows it from 20 to none and back.
TEST_F(GiverTest, TheTissueStockCountsDownToEmptyAndABinnedTissueBringsOneBack) {
    using ui::f2::WeiShengZhiBox;
    // Holds only while no other test in the same process has taken a tissue, so this test has to
    // stay ahead of the others that use the dispenser.
    ASSERT_EQ(WeiShengZhiBox::stock(), WeiShengZhiBox::START_STOCK);
    auto box = place<WeiShengZhiBox>(WeiShengZhiBox::CLASS_NAME);
    ASSERT_TRUE(box);
    rt::NodePtr outlet = box->getChildByName("ani");
    ASSERT_TRUE(firstItemOf(outlet)) << "the drawn tissue waits in the outlet";
    // Measured once while a tissue still fills the outlet; the same point then serves for the
    // later taps, when the outlet may be empty and have no bounds to measure.
    rt::Point at = middleOf(*outlet);

    std::vector<std::shared_ptr<InteractiveObj>> taken;
    // Each round makes one press that is served and one that comes too early. With n = 3 there are
    // three drags and the stock is START_STOCK - 3, and the early press changes neither.
    for (int n = 1; n <= WeiShengZhiBox::START_STOCK; ++n) {
        ASSERT_TRUE(box->canTouch()) << n;
        pressAt(at);
        releaseAt(at);
        ASSERT_EQ(drags.size(), static_cast<size_t>(n));
        taken.push_back(rt::nodeAs<InteractiveObj>(drags.back()->view));
        EXPECT_EQ(taken.back()->parent(), dragLayer.get());
        EXPECT_EQ(WeiShengZhiBox::stock(), WeiShengZhiBox::START_STOCK - n);
        pressAt(at);  // while the next one comes up, nothing is served
        releaseAt(at);
        EXPECT_EQ(drags.size(), static_cast<size_t>(n));
        // Gives the next tissue time to come up; the canTouch() check at the top of the next round
        // depends on it.
        wait(520);
    }
    // The press that is served is stopped before the stage, while the early one gets through and
    // is counted, so 20 rounds leave a count of 20 and not 40.
    EXPECT_EQ(stagePresses, WeiShengZhiBox::START_STOCK) << "only the presses served were stopped";
    EXPECT_FALSE(firstItemOf(outlet)) << "20 tissues, the drawn one included, and the dispenser stands empty";
    tapAt(at);
    EXPECT_EQ(drags.size(), 20u);

    // The fourth tissue taken is binned while the stock is 0, so the stock goes to 1 and the
    // outlet fills again without a press.
    std::dynamic_pointer_cast<ui::f2::WeiShengZhi>(taken[3])->reborn();
    EXPECT_EQ(WeiShengZhiBox::stock(), 1);
    EXPECT_FALSE(taken[3]->parent()) << "the binned tissue itself is gone";
    wait(520);
    ASSERT_TRUE(firstItemOf(outlet)) << "a binned tissue comes back as a new one in the outlet";
    tapAt(at);
    EXPECT_EQ(drags.size(), 21u);
    EXPECT_EQ(WeiShengZhiBox::stock(), 0);
}

TEST_F(GiverTest, AFingerPullsATissueIntoItsOwnDrag) {
    // The device description is global. It is saved here and put back at the end, and MouseTouch
    // is initialised again after both changes so that it works with the values then in force.
    rt::DeviceInfo saved = rt::device();
    rt::device().touchSupported = true;
    rt::device().os = "Android 13";
    MouseTouch::init(*stage);
    {
        auto box = place<ui::f2::WeiShengZhiBox>(ui::f2::WeiShengZhiBox::CLASS_NAME);
        rt::NodePtr outlet = box->getChildByName("ani");
        auto waiting = firstItemOf(outlet);
        // The stock is shared by the whole run and an earlier test may have used it up, so the
        // press is made only when a tissue is there to be taken.
        if (ui::f2::WeiShengZhiBox::stock() > 0 && waiting) {
            rt::Point at = middleOf(*outlet);
            // Finger 4 is used rather than the default id, so that the touchedId in the drag
            // record can be told from a mouse press.
            pressAt(at, 4);
            ASSERT_EQ(drags.size(), 1u);
            EXPECT_EQ(drags[0]->view, waiting);
            EXPECT_EQ(drags[0]->touchedId, 4);
            EXPECT_EQ(drags[0]->curPoint.x, at.x);
            EXPECT_EQ(waiting->scaleX(), 1) << "not told SELECTED";
            EXPECT_FALSE(waiting->bornInfo) << "a tissue has no birthplace";
            releaseAt(at, 4);
        }
    }
    rt::device() = saved;
    MouseTouch::init(*stage);
}

// The ticket pool lives for the whole run; this is the one test that takes numbers from it.
TEST_F(GiverTest, TicketsComeOutInOrderUntilThePoolIsEmptyAndABinnedOneComesBackLast) {
    using ui::f1::No;
    using ui::f1::OrderMachine;
    auto machine = place<OrderMachine>(OrderMachine::CLASS_NAME);
    ASSERT_EQ(OrderMachine::getInstance(), machine.get());
    rt::NodePtr button = machine->getChildByName("clickMc");
    rt::NodePtr outlet = machine->getChildByName("noC");
    rt::NodePtr sign = machine->getChildByName("noResource");
    EXPECT_FALSE(sign->visible());
    EXPECT_FALSE(firstItemOf(outlet)) << "the outlet starts empty";

    std::vector<std::shared_ptr<No>> tickets;
    // Issues one ticket and takes it, or returns null when the press brings none. The ticket is in
    // the outlet at once but can be taken only after its slide, so the first tap at the slot must
    // fail and the one after 520 ms must succeed.
    auto issue = [&] {
        tapAt(middleOf(*button));
        auto ticket = std::dynamic_pointer_cast<No>(firstItemOf(outlet));
        if (!ticket) return std::shared_ptr<No>();
        rt::Point slot = machine->localToGlobal({0, 79});
        tapAt(slot);
        // The empty() test comes first because no drag exists yet when the first ticket is issued,
        // and back() on an empty vector is undefined.
        EXPECT_TRUE(drags.empty() || drags.back()->view != ticket) << "not before it has slid out";
        wait(520);
        tapAt(slot);
        EXPECT_EQ(drags.back()->view, ticket);
        return ticket;
    };
    for (int n = 1; n <= No::POOL_SIZE; ++n) {
        auto ticket = issue();
        ASSERT_TRUE(ticket) << n;
        char expected[4];
        // Numbers are padded to two digits, so 1 gives "01" and 20 gives "20"; with the closing
        // null that fits the four characters.
        std::snprintf(expected, sizeof expected, "%02d", n);
        EXPECT_EQ(ticket->number(), expected);
        EXPECT_EQ(sign->visible(), n == No::POOL_SIZE) << n;
        tickets.push_back(ticket);
    }
    // Drops the sounds of the tickets issued so far, so that the check below sees only what the
    // press on an empty pool causes.
    takeSounds();
    tapAt(middleOf(*button));
    EXPECT_FALSE(firstItemOf(outlet)) << "the 21st press issues nothing";
    EXPECT_TRUE(takeSounds().empty());

    // Index 6 holds the seventh ticket, number 07. The pool was empty, so it is now the only
    // ticket there: the next press must issue it and bring the sign back.
    tickets[6]->reborn();
    EXPECT_FALSE(sign->visible()) << "a ticket back in the pool hides the sign";
    auto again = issue();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->number(), "07");
    EXPECT_TRUE(sign->visible());
}

TEST_F(GiverTest, ThePaperBoxRestsOneSecondBetweenNapkinsAndNeverRunsOut) {
    auto box = place<ui::canting::PaperBox>(ui::canting::PaperBox::CLASS_NAME, 960, 300);
    rt::NodePtr outlet = box->getChildByName("ani");
    // Converted to a stage point while the outlet is up, so the taps keep aiming at the same place
    // when the outlet drops to HIDDEN_Y.
    rt::Point at = outlet->localToGlobal({0, 20});
    for (int n = 1; n <= 25; ++n) {
        tapAt(at);
        ASSERT_EQ(drags.size(), static_cast<size_t>(n));
        EXPECT_EQ(rt::ClassRegistry::instance().className(*drags.back()->view), "ui.canting.Paper");
        EXPECT_EQ(outlet->y(), ui::canting::PaperBox::HIDDEN_Y);
        // The two waits bracket the one-second rest: a tap after 900 ms is still refused, and
        // after 120 ms more the outlet is back at SHOWN_Y, ready for the next round.
        wait(900);
        tapAt(at);
        EXPECT_EQ(drags.size(), static_cast<size_t>(n)) << "still resting";
        wait(120);
        EXPECT_EQ(outlet->y(), ui::canting::PaperBox::SHOWN_Y);
    }
}

TEST_F(GiverTest, ThePrinterPrintsOneReportAtATime) {
    using ui::menzhen::DaYinJi;
    auto printer = place<DaYinJi>(DaYinJi::CLASS_NAME);
    rt::NodePtr outlet = printer->getChildByName("ani");
    EXPECT_FALSE(firstItemOf(outlet));
    tapAt(middleOf(*printer));
    auto report = firstItemOf(outlet);
    ASSERT_TRUE(report);
    EXPECT_EQ(outlet->y(), DaYinJi::START_Y);
    wait(200);
    // The middle is measured anew for each tap because the report moves with the outlet, from
    // START_Y to END_Y.
    tapAt(middleOf(*report));
    EXPECT_TRUE(drags.empty()) << "still printing";
    EXPECT_EQ(firstItemOf(outlet), report) << "a press meanwhile prints nothing more";
    wait(400);
    EXPECT_EQ(outlet->y(), DaYinJi::END_Y);
    tapAt(middleOf(*report));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0]->view, report);
    // The report taken now lies in dragLayer, so anything found in the outlet after this press
    // must be a new one.
    tapAt(middleOf(*printer));
    EXPECT_TRUE(firstItemOf(outlet)) << "once taken, the next press prints again";
}

TEST_F(GiverTest, AVendingSaleRunsToTheTrayAndOnlyAFinishedProductIsHandedOut) {
    auto machine = place<ui::f1::AutoSaleMachine>(ui::f1::AutoSaleMachine::CLASS_NAME, 960, 500);
    rt::NodePtr showcase = machine->getChildByName("objContainer");
    rt::NodePtr tray = machine->getChildByName("container");
    auto product = firstItemOf(showcase);
    ASSERT_TRUE(product);
    // The place in the showcase is noted before the sale, because the product changes parent at
    // the press; bornInfo must hold these old coordinates for the way back.
    double bornX = product->x(), bornY = product->y();
    tapAt(middleOf(*product));
    EXPECT_EQ(stagePresses, 0) << "a press on the showcase is always stopped";
    ASSERT_EQ(product->parent(), tray.get());
    EXPECT_EQ(product->rotation(), 90);
    ASSERT_TRUE(product->bornInfo);
    EXPECT_EQ(product->bornInfo->x, bornX);
    EXPECT_EQ(product->bornInfo->y, bornY);
    EXPECT_TRUE(machine->isSelling(*product));

    tapAt(middleOf(*product));
    EXPECT_TRUE(drags.empty()) << "a product still being sold is not handed out";
    wait(2000);
    EXPECT_FALSE(machine->isSelling(*product));
    // The bounds are taken in the machine's coordinates, so the check is that the lower edge of
    // the product, lying on its side, rests on REST_ROW to within half a pixel.
    EXPECT_NEAR(product->getBounds(machine.get()).bottom(), ui::f1::AutoSaleMachine::REST_ROW, 0.5);
    tapAt(middleOf(*product));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0]->view, product);
    EXPECT_EQ(product->rotation(), 0);

    // The same object returns to the showcase, unlike a binned tissue, which is replaced. The way
    // back takes time, hence the waits before its parent is checked and before it is sold again.
    product->reborn();
    wait(1100);
    EXPECT_EQ(product->parent(), showcase.get()) << "thrown away, it goes back to its spot in the showcase";
    wait(1500);
    tapAt(middleOf(*product));
    EXPECT_EQ(product->parent(), tray.get()) << "and can be sold again";
}

}  // namespace
}  // namespace hospital::test
