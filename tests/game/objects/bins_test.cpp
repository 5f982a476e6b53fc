// The five rubbish bins against the kinds of things a child throws away:
// what each takes, what becomes of it after the swallow, and what is refused
// and lands on the floor instead.
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/RubbishBin.h"
#include "game/ui/bf1/ATMMachine.h"
#include "game/ui/bf1/Items.h"
#include "game/ui/canting/Items.h"
#include "game/ui/canting/LaJiTong.h"
#include "game/ui/f1/No.h"
#include "game/ui/f2/LaJiTong.h"
#include "game/ui/muyingshi/LaJiTong.h"
#include "game/ui/shoushushi/LaJiTong.h"
#include "game/vo/Constant.h"
#include "objects_fixture.h"
#include "support/drag_harness.h"

namespace objects_test {
namespace {

using hospital::ui::base::RubbishBin;
using hospital::vo::Constant;

// What becomes of a thing let go over a bin: swallowed and sent back to its birthplace, swallowed
// and removed from display, or not swallowed at all.
enum class Fate { Returns, Vanishes, Refused };

// Holds a factory and not an item, because a case changes its item's parent, scale and visibility,
// and the next bin needs a fresh one.
struct Kind {
    const char* name;
    std::function<std::shared_ptr<InteractiveObj>()> make;
    // Left out of most table rows, which then keep true; a row that ends in false skips
    // createBornInfo, so its item has no birthplace.
    bool pickedUp = true;  // has a birthplace, as anything the child has pressed
};

// Every thing standing on its origin with the same 40 x 40 footprint, so one drop point reaches every opening.
template <class T>
std::shared_ptr<InteractiveObj> thing(std::int32_t kind = 0, bool destroyable = true) {
    auto item = std::make_shared<T>();
    item->type = kind;
    item->destroyable = destroyable;
    item->areaRect = rt::Rect{-20, -40, 40, 40};
    return item;
}

class BinsTest : public ObjectsTest {
public:
    BinsTest() { floor = makeFloor(); }

    template <class Bin>
    std::shared_ptr<RubbishBin> placeBin() {
        // A bare bin has no artwork, so the filled rectangle gives it its size: 120 wide and 60
        // high, standing on the origin.
        auto bin = std::make_shared<Bin>();
        bin->graphics().beginFill(0x777777);
        bin->graphics().drawRect(-60, -60, 120, 60);
        bin->onConstructed();
        // The container's x is the stage's less MARGIN, so the bin stands at stage x 1000, where
        // the last test releases its finger.
        bin->setPosition(1000 - BaseFloor::MARGIN, 900);
        floor->childContainer->addChild(bin);
        return bin;
    }

protected:
    // Lays the item at its birthplace, presses it there if asked, then lets it go at the bin's opening.
    void throwAway(InteractiveObj& item, RubbishBin& bin, bool pickedUp) {
        item.setPosition(600 - BaseFloor::MARGIN, 900);
        floor->childContainer->addChild(item.self());
        // The birthplace is taken from where the item stands now, so this has to come after the
        // item is placed and added, and before it is moved to the bin. Called later, it would make
        // the bin's opening the birthplace.
        if (pickedUp) item.createBornInfo();
        item.setPosition(bin.x(), bin.y() - 50);  // its rectangle (-20, -90, 40, 40) in the bin
        floor->handleDrop(dragOf(item.self()));
    }

    std::shared_ptr<BaseFloor> floor;
};

// Crosses each bin with each kind, 5 * 8 = 40 cases. A kind's fate is a function of the bin,
// though the coin is the one kind whose answer depends on it.
TEST_F(BinsTest, EachBinTakesOrRefusesEachKindAndTheKindDecidesWhatComesBack) {
    using MakeBin = std::function<std::shared_ptr<RubbishBin>(BinsTest&)>;
    struct BinCase {
        const char* name;
        MakeBin make;
        bool takesCoins;
        // The scale the swallow ends at: 0 for a bin that shrinks the item away, 1 for one that
        // leaves its size alone.
        double endScale;
    } bins[] = {
        {"general", [](BinsTest& t) { return t.placeBin<RubbishBin>(); }, false, 0},
        {"canteen", [](BinsTest& t) { return t.placeBin<hospital::ui::canting::LaJiTong>(); }, false, 0},
        {"floor 2", [](BinsTest& t) { return t.placeBin<hospital::ui::f2::LaJiTong>(); }, false, 1},
        {"mother and baby", [](BinsTest& t) { return t.placeBin<hospital::ui::muyingshi::LaJiTong>(); }, true, 1},
        {"operating room", [](BinsTest& t) { return t.placeBin<hospital::ui::shoushushi::LaJiTong>(); }, false, 0},
    };
    struct KindCase {
        Kind kind;
        std::function<Fate(const BinCase&)> fate;
    } kinds[] = {
        {{"a toy picked up on the floor", [] { return thing<Box>(); }}, [](auto&) { return Fate::Returns; }},
        {{"a toy never picked up (nowhere to go back to)", [] { return thing<Box>(); }, false},
         [](auto&) { return Fate::Refused; }},
        {{"a garment (it would stay in the bin)", [] { return thing<Box>(Constant::TYPE_CLOTHE); }},
         [](auto&) { return Fate::Refused; }},
        {{"a coin", [] { return thing<Box>(Constant::TYPE_COIN); }},
         [](const BinCase& b) { return b.takesCoins ? Fate::Returns : Fate::Refused; }},
        {{"the extinguisher", [] { return thing<Box>(Constant::TYPE_MIE_HUO_QI, false); }},
         [](auto&) { return Fate::Refused; }},
        {{"a napkin", [] { return thing<hospital::ui::canting::Paper>(); }}, [](auto&) { return Fate::Vanishes; }},
        {{"a napkin never picked up", [] { return thing<hospital::ui::canting::Paper>(); }, false},
         [](auto&) { return Fate::Vanishes; }},
        {{"a banknote", [] { return thing<hospital::ui::bf1::Money>(Constant::TYPE_MONEY); }},
         [](auto&) { return Fate::Vanishes; }},
    };
    for (const BinCase& b : bins) {
        for (const KindCase& k : kinds) {
            SCOPED_TRACE(std::string(b.name) + ": " + k.kind.name);
            std::shared_ptr<RubbishBin> bin = b.make(*this);
            std::shared_ptr<InteractiveObj> item = k.kind.make();
            // The stock is static and carries over from case to case, so the check below compares
            // against the count before this throw and not against a fixed number.
            int notes = hospital::ui::bf1::ATMMachine::stock();
            throwAway(*item, *bin, k.kind.pickedUp);
            Fate fate = k.fate(b);
            if (fate == Fate::Refused) {
                EXPECT_EQ(item->parent(), floor->childContainer.get()) << "it lands on the floor";
                settle(*item);
                EXPECT_TRUE(item->visible());
            } else {
                // During the swallow the item is a child of the bin, whatever its later fate.
                EXPECT_TRUE(bin->contains(item.get())) << "swallowed";
                frames(6);
                // Part-way through, the scale must lie between 1 and the end scale. With an end
                // scale of 0 that is the range 0 to 1; with 1 both bounds meet, and the scale may
                // not change at all.
                EXPECT_GT(item->scaleX(), std::min(b.endScale, 1.0) - 1e-9);
                EXPECT_LE(item->scaleX(), std::max(b.endScale, 1.0) + 1e-9);
                frames(7);  // the swallow's 0.5 s are over
                if (fate == Fate::Vanishes) {
                    EXPECT_EQ(item->parent(), nullptr);
                    EXPECT_FALSE(item->isPressable());
                } else {
                    EXPECT_EQ(item->parent(), floor->childContainer.get()) << "back at its birthplace";
                    EXPECT_FALSE(item->visible()) << "hidden for a second";
                    // Counted from the drop, 6 + 7 + 23 = 36 frames still find it hidden, and 3
                    // more, 39 in all, find it shown again.
                    frames(23);
                    EXPECT_FALSE(item->visible());
                    frames(3);
                    EXPECT_TRUE(item->visible());
                    settle(*item);
                    // Position and scale must be exactly those of the birthplace, so a bin that
                    // shrank the item to 0 has to have its scale set back to 1.
                    EXPECT_EQ(item->x(), 600 - BaseFloor::MARGIN);
                    EXPECT_EQ(item->y(), 900);
                    EXPECT_EQ(item->scaleX(), 1);
                }
            }
            // A swallowed banknote adds one to the machine's stock in whichever bin it ends; the
            // other kinds, coins included, leave the count as it was.
            bool banknote = item->type == Constant::TYPE_MONEY;
            EXPECT_EQ(hospital::ui::bf1::ATMMachine::stock(), notes + (banknote ? 1 : 0));
            // Both go before the next case, since its bin is placed at the same point. An item
            // that has vanished has no parent by now, and the call is made on it all the same.
            item->removeFromParent();
            bin->removeFromParent();
        }
    }
}

TEST_F(BinsTest, AThrownAwayTicketGivesItsNumberBackWhicheverBinTakesIt) {
    // The numbers are shared by all tickets, so the pool is emptied first: from here on, a number
    // in it can only have come back from a thrown ticket.
    std::vector<std::string> out;
    while (hospital::ui::f1::No::hasNo()) out.push_back(hospital::ui::f1::No::getNo());
    ASSERT_FALSE(out.empty());
    for (const auto& bin : {placeBin<RubbishBin>(), placeBin<hospital::ui::canting::LaJiTong>(),
                            placeBin<hospital::ui::f2::LaJiTong>(), placeBin<hospital::ui::muyingshi::LaJiTong>(),
                            placeBin<hospital::ui::shoushushi::LaJiTong>()}) {
        auto ticket = std::static_pointer_cast<hospital::ui::f1::No>(thing<hospital::ui::f1::No>());
        // The ticket gets a number that has been drawn, as if it had been handed out; the same one
        // serves for each bin.
        ticket->setNumber(out.front());
        throwAway(*ticket, *bin, true);
        EXPECT_FALSE(hospital::ui::f1::No::hasNo()) << "not before the swallow ends";
        frames(13);
        EXPECT_EQ(ticket->parent(), nullptr);
        // Drawing the number proves it came back and also empties the pool again, so the check
        // before the swallow's end holds for the next bin.
        EXPECT_EQ(hospital::ui::f1::No::getNo(), out.front());
        bin->removeFromParent();
    }
    // The pool outlives this test, so the numbers drawn at the start are given back for the tests
    // that follow.
    for (const std::string& number : out) std::make_shared<hospital::ui::f1::No>(number)->reborn();
}

TEST_F(BinsTest, OnlyTheGeneralBinAsksForTheGreenMedal) {
    for (bool general : {true, false}) {
        std::shared_ptr<RubbishBin> bin =
            general ? placeBin<RubbishBin>() : placeBin<hospital::ui::canting::LaJiTong>();
        auto item = thing<Box>();
        // The capture opens after the bin and the item are made, so it hears just the throw. Both
        // bins swallow a toy, which leaves the bin as the difference.
        rt::TraceCapture trace;
        throwAway(*item, *bin, true);
        EXPECT_EQ(trace.contains("medal green got true"), general);
        bin->removeFromParent();
    }
}

// Three changes of scale meet here: the press enlarges, the release brings the size back, the
// swallow shrinks to 0. If one of the first two kept running, the scale would rise in some frame
// or miss 0 at the end.
TEST_F(BinsTest, TheSwallowTakesTheScaleOverFromTheReleaseAndThePress) {
    testsupport::DragHarness harness(*stage, *floor);
    std::shared_ptr<RubbishBin> bin = placeBin<hospital::ui::canting::LaJiTong>();
    auto item = thing<Box>();
    item->setPosition(600 - BaseFloor::MARGIN, 900);
    floor->childContainer->addChild(item);
    rt::InputInjector input(*stage);
    // The finger lands 20 above the item's origin at 900. Released at 830 with that offset kept,
    // the item's origin is at 850, the height throwAway uses, 50 above the bin's foot.
    input.down(600, 880);  // the press starts growing the item
    frames(1);
    input.move(1000, 830);
    input.up(1000, 830);  // the release starts shrinking it back
    ASSERT_TRUE(bin->contains(item.get()));
    double last = item->scaleX();
    for (int i = 0; i < 12; ++i) {
        frames(1);
        EXPECT_LE(item->scaleX(), last) << "it only shrinks, frame " << i;
        last = item->scaleX();
    }
    // Twelve frames stop just short of the 13 the other tests allow for the swallow, hence the
    // small tolerance.
    EXPECT_NEAR(last, 0, 0.02);
}

}  // namespace
}  // namespace objects_test
