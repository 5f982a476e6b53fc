// What thrown-away items do: disposable kinds leave for good, tickets give
// their numbers back to the pool, banknotes and tissues go back into their
// machine's stock; an ordinary item comes back where it was first picked up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/RubbishBin.h"
#include "game/ui/bf1/ATMMachine.h"
#include "game/ui/f1/No.h"
#include "game/ui/f1/OrderMachine.h"
#include "game/ui/f2/WeiShengZhiBox.h"
#include "items_fixture.h"
#include "runtime/display/text_field.h"

namespace hospital::test {
namespace {

using ui::base::InteractiveObj;
using ui::f1::No;

// Adds the child named "noResource" that the tests expect a machine to hide once something is
// given back. A new sprite is visible, so a later false shows that the machine acted.
std::shared_ptr<rt::Sprite> addSign(rt::DisplayObjectContainer& machine) {
    auto sign = std::make_shared<rt::Sprite>();
    sign->setName("noResource");
    machine.addChild(sign);
    return sign;
}

// The born info is recorded first, as for an item that does come back, so staying away is the
// doing of the kind and not of a missing starting place.
TEST_F(ItemsTest, DisposableKindsLeaveForGoodWhenThrownAway) {
    for (const char* name :
         {"ui.canting.Paper", "ui.menzhen.ReportPaper", "ui.shoushushi.Pill", "ui.f2.WeiShengZhi", "ui.bf1.Money"}) {
        SCOPED_TRACE(name);
        auto item = make(name);
        ASSERT_TRUE(item);
        item->createBornInfo();
        item->reborn();
        EXPECT_EQ(item->parent(), nullptr);
        EXPECT_FALSE(item->isPressable());
        // Gives a delayed return time to show up, since the parent was already null right after
        // reborn().
        frames(48);
        EXPECT_EQ(item->parent(), nullptr) << "it never comes back";
    }
}

TEST_F(ItemsTest, AMedicineBottleComesBackWhereItWasFirstPickedUp) {
    auto bottle = make("ui.menzhen.YaoPing1", {300, 500});
    ASSERT_TRUE(bottle);
    // Must be recorded before the move: reborn() returns the bottle to 300, 500 and not to 900,
    // 200, where it was thrown away.
    bottle->createBornInfo();
    bottle->setPosition(900, 200);
    bottle->reborn();
    frames(60);
    EXPECT_EQ(bottle->parent(), floor.get());
    EXPECT_TRUE(bottle->visible());
    EXPECT_EQ(bottle->x(), 300);
    EXPECT_EQ(bottle->y(), 500);
}

// Follows the numbers through the pool, which works as a queue: getNo() takes from the front and a
// ticket's reborn() adds its number at the end.
TEST_F(ItemsTest, TicketsTakeTheirNumbersFromThePoolAndGiveThemBack) {
    auto machine = std::make_shared<ui::f1::OrderMachine>();
    auto sign = addSign(*machine);
    EXPECT_EQ(ui::f1::OrderMachine::getInstance(), machine.get());

    std::vector<std::shared_ptr<No>> tickets;
    std::vector<std::string> issued;
    // Ends because getNo() removes the number it returns. The tickets are kept, so index i holds
    // number i + 1.
    while (No::hasNo()) {
        tickets.push_back(No::create(No::getNo()));
        ASSERT_TRUE(tickets.back());
        floor->addChild(tickets.back());
        issued.push_back(tickets.back()->number());
    }
    ASSERT_EQ(issued.size(), 20u) << "twenty numbers at most are out at once";
    EXPECT_EQ(issued.front(), "01");
    EXPECT_EQ(issued[6], "07");
    EXPECT_EQ(issued.back(), "20");
    EXPECT_EQ(No::getNo(), "") << "an empty pool gives the empty text";
    if (auto text = tickets[6]->getChildByNameAs<rt::TextField>("no_txt")) {
        EXPECT_EQ(text->text(), "07");
    }
    EXPECT_FALSE(tickets[6]->mouseChildren()) << "a ticket takes touches as a whole";

    // Thrown away "05" and then "02" come back in that order; the machine's empty sign goes.
    tickets[4]->reborn();
    EXPECT_FALSE(sign->visible());
    tickets[1]->reborn();
    tickets[4]->reborn();  // thrown away again: its number is not given twice
    EXPECT_EQ(tickets[4]->parent(), nullptr);
    // The pool was empty before, so it now holds just the two returned numbers, in the order of
    // their return.
    EXPECT_EQ(No::getNo(), "05");
    EXPECT_EQ(No::getNo(), "02");
    EXPECT_FALSE(No::hasNo());

    // Every ticket back: the pool holds the numbers in the order they came back.
    sign->setVisible(true);
    // These two tickets have already given their numbers back, and getNo() took them out again, so
    // new tickets are needed to return them.
    for (int i : {1, 4}) tickets[i] = No::create(i == 1 ? "02" : "05");
    for (auto& ticket : tickets) ticket->reborn();
    EXPECT_FALSE(sign->visible());
    std::vector<std::string> again;
    while (No::hasNo()) again.push_back(No::getNo());
    // Tickets go back from index 0 to 19, so the pool is again "01" to "20".
    EXPECT_EQ(again, issued);
    // The pool outlives the test, so the numbers just taken out are returned for the tests that
    // follow.
    for (const std::string& number : again) No::create(number)->reborn();
}

// Throws the same note away twice; the stock goes from 20 to 21 and must stay there.
TEST_F(ItemsTest, AThrownAwayBanknoteGoesBackIntoTheCashMachine) {
    auto atm = std::make_shared<ui::bf1::ATMMachine>();
    auto sign = addSign(*atm);
    EXPECT_EQ(ui::bf1::ATMMachine::stock(), 20);
    auto note = make("ui.bf1.Money");
    ASSERT_TRUE(note);
    note->reborn();
    EXPECT_EQ(ui::bf1::ATMMachine::stock(), 21);
    EXPECT_FALSE(sign->visible());
    note->reborn();
    EXPECT_EQ(ui::bf1::ATMMachine::stock(), 21) << "one note, given back once";
}

// Replaces refill() with a counter, so the test can tell when the dispenser asks for a new tissue
// to show.
class CountingDispenser : public ui::f2::WeiShengZhiBox {
public:
    int refills = 0;

protected:
    void refill() override { ++refills; }
};

TEST_F(ItemsTest, AThrownAwayTissueGoesBackIntoTheDispenser) {
    auto dispenser = std::make_shared<CountingDispenser>();
    // Empties the shared stock and keeps the count, so that it can be restored at the end.
    int handedOut = 0;
    while (ui::f2::WeiShengZhiBox::take()) ++handedOut;
    EXPECT_EQ(ui::f2::WeiShengZhiBox::stock(), 0);

    auto tissue = make("ui.f2.WeiShengZhi");
    ASSERT_TRUE(tissue);
    tissue->reborn();
    EXPECT_EQ(ui::f2::WeiShengZhiBox::stock(), 1);
    EXPECT_EQ(dispenser->refills, 1) << "the empty dispenser shows a new tissue";
    tissue->reborn();
    EXPECT_EQ(ui::f2::WeiShengZhiBox::stock(), 1);

    make("ui.f2.WeiShengZhi")->reborn();
    EXPECT_EQ(ui::f2::WeiShengZhiBox::stock(), 2);
    EXPECT_EQ(dispenser->refills, 1) << "a dispenser that still had one needs no new one";
    // Two tissues are back already, so the count starts at 2 and the stock ends at handedOut.
    for (int i = 2; i < handedOut; ++i) ui::f2::WeiShengZhiBox::recycle();
}

// Sends the three kinds through the bin instead of calling reborn() directly, so the drop handling
// is tested along with the return to each stock.
TEST_F(ItemsTest, TheBinSendsATicketANoteAndATissueBackAndRefusesTheExtinguisher) {
    auto bin = make<ui::base::RubbishBin>("ui.base.RubbishBin", {800, 600});
    ASSERT_TRUE(bin);
    auto atm = std::make_shared<ui::bf1::ATMMachine>();
    // Read beforehand and compared as a difference, since the stock is shared between tests.
    int tissues = ui::f2::WeiShengZhiBox::stock();
    std::string number = No::getNo();
    ASSERT_FALSE(number.empty());
    auto ticket = No::create(number);
    floor->addChild(ticket);
    std::vector<std::shared_ptr<InteractiveObj>> thrown{ticket};
    for (const char* name : {"ui.bf1.Money", "ui.f2.WeiShengZhi"}) thrown.push_back(make(name));
    for (const auto& item : thrown) {
        item->setPosition(800, 570);
        vo::TouchedPointItem record;
        record.view = item;
        ASSERT_EQ(bin->findHandler(record), bin.get());
        bin->handleDrop(record);
    }
    // The bin needs time on the virtual clock before the items are gone and the stocks are
    // checked.
    frames(36);
    for (const auto& item : thrown) EXPECT_EQ(item->parent(), nullptr);
    EXPECT_EQ(ui::bf1::ATMMachine::stock(), 21);
    EXPECT_EQ(ui::f2::WeiShengZhiBox::stock(), tissues + 1);
    std::vector<std::string> pool;
    while (No::hasNo()) pool.push_back(No::getNo());
    ASSERT_FALSE(pool.empty());
    EXPECT_EQ(pool.back(), number) << "the ticket's number is back at the end of the pool";
    pool.pop_back();
    // The number came from the front of the pool, so it goes back before the others and the old
    // order is restored.
    No::create(number)->reborn();
    for (const std::string& n : pool) No::create(n)->reborn();
    // Takes out the one tissue that the bin added.
    ui::f2::WeiShengZhiBox::take();

    auto extinguisher = make("ui.f2.MieHuoQi", {800, 570});
    vo::TouchedPointItem record;
    record.view = extinguisher;
    EXPECT_EQ(bin->findHandler(record), nullptr);
}

}  // namespace
}  // namespace hospital::test
