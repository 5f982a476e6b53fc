// The drink vessels: what filling, drinking, a tea bag and stacking do to
// what each one shows, what it reports on the food channel while dragged,
// and what comes back after it is thrown away.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "carriers_fixture.h"
#include "game/core/FoodListener.h"
#include "game/ui/canting/CoffeeCup.h"
#include "game/ui/f1/Cup.h"
#include "game/ui/f3/TeaCup.h"
#include "game/vo/GameData.h"

namespace carriers_test {
namespace {

using hospital::ui::canting::CoffeeCup;
using hospital::ui::f1::Cup;
using hospital::ui::f3::TeaCup;
using hospital::ui::f3::TeaPack;

// What the food channel hears while it is watched.
class FoodWatch {
public:
    // Listens from construction to destruction, so a watch hears the channel just inside its own
    // scope. The callback's lambda captures this, so a copy of the object would still write into
    // the first one's list.
    FoodWatch() { hospital::vo::GameData::foodListener().addListener(callback_); }
    ~FoodWatch() { hospital::vo::GameData::foodListener().removeListener(callback_); }
    // Whether `vessel` reports itself when told "DragMove".
    bool reports(InteractiveObj& vessel) {
        seen.clear();
        vessel.doAction(InteractiveObj::action("DragMove"));
        // False covers silence, more than one report and a report of another node; true needs
        // exactly one report whose "obj" is this vessel.
        return seen.size() == 1 && seen[0] == vessel.self();
    }
    std::vector<rt::NodePtr> seen;

private:
    int owner_ = 0;
    hospital::core::Listener::Callback callback_{&owner_, rt::CallbackKey::unique(),
                                                 [this](const rt::RecordPtr& r) { seen.push_back(r->get("obj").asNode()); }};
};

// Gives -1 when the part is missing or is no MovieClip, so a wrong name fails the comparison
// instead of dereferencing null.
int shown(const rt::DisplayObjectContainer& vessel, const char* part) {
    auto clip = vessel.getChildByNameAs<rt::MovieClip>(part);
    return clip ? clip->currentFrame() : -1;
}

TEST_F(CarriersTest, TheWaterCupFillsIsDrunkAndReportsOnlyWithADrink) {
    auto cup = make<Cup>(Cup::CLASS_NAME);
    ASSERT_TRUE(cup);
    FoodWatch food;
    EXPECT_TRUE(cup->isEmpty()) << "a new cup is empty";
    EXPECT_EQ(shown(*cup, "water"), Cup::EMPTY);
    EXPECT_FALSE(food.reports(*cup));
    for (int drink : {Cup::WATER, Cup::COFFEE}) {
        cup->setContent(drink);
        EXPECT_EQ(shown(*cup, "water"), drink);
        EXPECT_FALSE(cup->isEmpty());
        EXPECT_TRUE(food.reports(*cup));
        cup->doDrink();
        EXPECT_TRUE(cup->isEmpty());
        EXPECT_EQ(shown(*cup, "water"), Cup::EMPTY);
        EXPECT_FALSE(food.reports(*cup)) << "a drunk cup draws no one's attention";
    }
    // The birthplace is recorded before reborn, so that the missing return is due to the cup
    // itself and not to a place it lacks.
    cup->createBornInfo();
    cup->reborn();
    EXPECT_EQ(cup->parent(), nullptr) << "a used paper cup is gone for good";
    EXPECT_FALSE(cup->isPressable());
}

// What a tea cup shows after each step from each frame.
TEST_F(CarriersTest, TheTeaCupBrewsWithItsBagAndEmptiesToTheBag) {
    enum class Step { Drink, PourWater, PourCoffee, DropBag };
    struct Case {
        int from;
        Step step;
        int to;
    };
    // A bag turns water and coffee alike into tea, whichever comes first: WATER then bag gives
    // TEA, and BAG then coffee gives TEA. Drinking takes the liquid but leaves the bag, so TEA
    // goes to BAG while plain WATER goes to EMPTY.
    const Case cases[] = {
        {TeaCup::EMPTY, Step::DropBag, TeaCup::BAG},    {TeaCup::WATER, Step::DropBag, TeaCup::TEA},
        {TeaCup::COFFEE, Step::DropBag, TeaCup::TEA},   {TeaCup::TEA, Step::Drink, TeaCup::BAG},
        {TeaCup::WATER, Step::Drink, TeaCup::EMPTY},    {TeaCup::COFFEE, Step::Drink, TeaCup::EMPTY},
        {TeaCup::BAG, Step::Drink, TeaCup::BAG},        {TeaCup::EMPTY, Step::Drink, TeaCup::EMPTY},
        {TeaCup::BAG, Step::PourWater, TeaCup::TEA},    {TeaCup::BAG, Step::PourCoffee, TeaCup::TEA},
        {TeaCup::EMPTY, Step::PourWater, TeaCup::WATER}, {TeaCup::EMPTY, Step::PourCoffee, TeaCup::COFFEE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << " step " << static_cast<int>(c.step));
        auto cup = make<TeaCup>(TeaCup::CLASS_NAME, 900, 700);
        ASSERT_TRUE(cup);
        // The start frame is set directly, so a case from BAG or TEA begins with a bag that is
        // drawn but not held as an item.
        cup->setContent(c.from);
        switch (c.step) {
        case Step::Drink: cup->doDrink(); break;
        case Step::PourWater: cup->setContent(TeaCup::WATER); break;
        case Step::PourCoffee: cup->setContent(TeaCup::COFFEE); break;
        case Step::DropBag: {
            auto bag = make<TeaPack>(TeaPack::CLASS_NAME, 400, 700);
            ASSERT_TRUE(bag);
            dropAt(bag, cup->localToGlobal({10, -30}));
            EXPECT_EQ(cup->lastTea(), bag);
            // The bag becomes a hidden child at a fixed place: the cup's own frame draws it, while
            // the item is kept so that it can be pulled out.
            EXPECT_EQ(bag->parent(), cup.get());
            EXPECT_FALSE(bag->visible());
            EXPECT_EQ(bag->x(), TeaCup::BAG_PLACE.x);
            EXPECT_EQ(bag->y(), TeaCup::BAG_PLACE.y);
            break;
        }
        }
        EXPECT_EQ(cup->content(), c.to);
        EXPECT_EQ(shown(*cup, "water"), c.to);
        EXPECT_EQ(cup->isEmpty(), c.to == TeaCup::BAG || c.to == TeaCup::EMPTY);
        FoodWatch food;
        // The comparison leans on the order of the frame constants: water, coffee and tea have to
        // stay below BAG, and EMPTY must not. Renumbering them would change what this line
        // expects.
        EXPECT_EQ(food.reports(*cup), c.to < TeaCup::BAG) << "water, coffee and tea are reported";
        cup->removeFromParent();
    }
}

TEST_F(CarriersTest, ASecondBagOrOneBesideTheRimIsLeftToTheFloor) {
    struct Case {
        rt::Point at;  // the bag's registration point in the cup
        bool taken;
    };
    // The accepted area runs from -32 to 55 in x and from -62 to -3 in y, limits included. The two
    // taken points are opposite corners, and each refused one is 1 px beyond a single side: -33
    // left, 56 right, -63 above, -2 below.
    for (const Case& c : {Case{{-32, -3}, true}, Case{{55, -62}, true}, Case{{-33, -30}, false},
                          Case{{56, -30}, false}, Case{{10, -63}, false}, Case{{10, -2}, false}}) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
        auto cup = make<TeaCup>(TeaCup::CLASS_NAME, 900, 700);
        auto bag = make<TeaPack>(TeaPack::CLASS_NAME, 400, 700);
        dropAt(bag, cup->localToGlobal(c.at));
        EXPECT_EQ(bag->parent() == cup.get(), c.taken);
        if (c.taken) {
            // The second bag is let go at the point that has just been accepted, so its place
            // cannot be the reason for landing on the floor.
            auto second = make<TeaPack>(TeaPack::CLASS_NAME, 400, 700);
            dropAt(second, cup->localToGlobal(c.at));
            EXPECT_EQ(second->parent(), floor->childContainer.get()) << "one bag at a time";
            EXPECT_EQ(cup->lastTea(), bag);
        }
        cup->removeFromParent();
    }
}

TEST_F(CarriersTest, APressNearTheTagPullsTheBagOutIntoTheFinger) {
    struct Case {
        int from;
        bool bagDroppedIn;
        int left;  // what the cup shows after the pull
    };
    // Pulling the bag out of tea leaves coffee, even where the tea was made from water as in the
    // first case; a cup with just a bag is left empty. The third case has no item inside, so the
    // cup must make one.
    for (const Case& c : {Case{TeaCup::TEA, true, TeaCup::COFFEE}, Case{TeaCup::BAG, true, TeaCup::EMPTY},
                          Case{TeaCup::TEA, false, TeaCup::COFFEE}}) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << (c.bagDroppedIn ? " with" : " without") << " a bag");
        auto cup = make<TeaCup>(TeaCup::CLASS_NAME, 900, 700);
        std::shared_ptr<TeaPack> bag;
        if (c.bagDroppedIn) {
            // The frame is reached through the drop rather than set: WATER plus a bag gives TEA,
            // and EMPTY plus a bag gives BAG, so the cup really holds the item.
            cup->setContent(c.from == TeaCup::TEA ? TeaCup::WATER : TeaCup::EMPTY);
            bag = make<TeaPack>(TeaPack::CLASS_NAME, 400, 700);
            // Recorded before the drop, so the bag still has its birthplace when it comes out,
            // unlike a bag the cup made.
            bag->createBornInfo();
            dropAt(bag, cup->localToGlobal({10, -30}));
        } else {
            cup->setContent(c.from);  // a cup of tea from outside shows a bag it does not hold
        }
        ASSERT_EQ(cup->content(), c.from);
        // The counter runs on through the loop, so each case compares with the value it found.
        int starts = drag->dragStarts;
        rt::Point tag = cup->localToGlobal({TeaCup::TAG.x + 20, TeaCup::TAG.y});
        input.down(tag.x, tag.y);
        ASSERT_EQ(drag->dragStarts, starts + 1);
        auto pulled = rt::nodeAs<TeaPack>(drag->drags.back()->view);
        ASSERT_TRUE(pulled) << "the bag is dragged, not the cup";
        if (bag) {
            EXPECT_EQ(pulled, bag);
        }
        EXPECT_EQ(pulled->parent(), drag->dragLayer.get());
        EXPECT_TRUE(pulled->visible());
        EXPECT_FALSE(cup->lastTea());
        EXPECT_EQ(cup->content(), c.left);
        EXPECT_EQ(pulled->bornInfo.has_value(), c.bagDroppedIn)
            << "a bag the cup makes has no birthplace until it is pressed on its own";
        input.up(tag.x, tag.y);
        cup->removeFromParent();
    }
}

TEST_F(CarriersTest, APressAwayFromTheTagOrOnAPlainCupPicksTheCupUp) {
    auto cup = make<TeaCup>(TeaCup::CLASS_NAME, 900, 700);
    cup->setContent(TeaCup::TEA);
    rt::Point foot = cup->localToGlobal({54, -32});  // on the handle, 50 px or more from the tag
    input.down(foot.x, foot.y);
    ASSERT_EQ(drag->dragStarts, 1);
    EXPECT_EQ(drag->drags.back()->view, cup);
    EXPECT_EQ(cup->content(), TeaCup::TEA);
    input.up(foot.x, foot.y);

    // With no bag shown any more, even a press exactly on the tag has to pick up the cup.
    cup->setContent(TeaCup::EMPTY);
    rt::Point tag = cup->localToGlobal(TeaCup::TAG);
    input.down(tag.x, tag.y);
    ASSERT_EQ(drag->dragStarts, 2);
    EXPECT_EQ(drag->drags.back()->view, cup) << "no bag to pull";
    input.up(tag.x, tag.y);
}

TEST_F(CarriersTest, TheTeaBoardsSecondCupIsTeaWithItsBagIn) {
    auto board = make<rt::DisplayObjectContainer>("ui.f3.HengBan", 900, 700);
    ASSERT_TRUE(board);
    auto inner = board->getChildByNameAs<rt::DisplayObjectContainer>("inner");
    ASSERT_TRUE(inner);
    auto findCup = [&](const std::string& name) { return inner->getChildByNameAs<TeaCup>(name); };
    auto cup1 = findCup("cup1"), cup2 = findCup("cup2");
    ASSERT_TRUE(cup1 && cup2);
    EXPECT_EQ(cup1->content(), TeaCup::EMPTY);
    EXPECT_EQ(cup2->content(), TeaCup::TEA);
    EXPECT_FALSE(cup2->lastTea()) << "the bag is only drawn";
    rt::Point tag = cup2->localToGlobal(TeaCup::TAG);
    input.down(tag.x, tag.y);
    ASSERT_EQ(drag->dragStarts, 1);
    EXPECT_TRUE(rt::nodeAs<TeaPack>(drag->drags.back()->view)) << "its bag can be pulled out";
    EXPECT_EQ(cup2->content(), TeaCup::COFFEE);
    input.up(tag.x, tag.y);
}

TEST_F(CarriersTest, ABagTheCupMadeStaysWhereABinPutsItUntilItIsPressed) {
    auto cup = make<TeaCup>(TeaCup::CLASS_NAME, 900, 700);
    cup->setContent(TeaCup::TEA);
    rt::Point tag = cup->localToGlobal(TeaCup::TAG);
    input.down(tag.x, tag.y);
    ASSERT_EQ(drag->dragStarts, 1);
    auto bag = rt::nodeAs<TeaPack>(drag->drags.back()->view);
    ASSERT_TRUE(bag);
    input.move(300, 600);
    input.up(300, 600);
    ASSERT_EQ(bag->parent(), floor->childContainer.get());
    rt::DisplayObjectContainer* lying = bag->parent();
    bag->reborn();
    EXPECT_EQ(bag->parent(), lying) << "no birthplace: reborn leaves it where it is";
    EXPECT_TRUE(bag->visible());
}

class CoffeeStack : public CarriersTest {
protected:
    // A stack of n cups standing at (900, 700), the bottom one returned.
    std::shared_ptr<CoffeeCup> stackOf(int n) {
        auto bottom = make<CoffeeCup>(CoffeeCup::CLASS_NAME);
        // findChildCup gives the innermost cup, or the cup itself when nothing is stacked, so each
        // new cup goes into the one added before it and the stack is a chain of nested cups. For n
        // of 1 or less the bottom cup stands alone.
        for (int i = 1; i < n; ++i) bottom->findChildCup().addCup(make<CoffeeCup>(CoffeeCup::CLASS_NAME, 0, 0));
        return bottom;
    }
};

TEST_F(CoffeeStack, FillingRaisesTheLevelOfTheTopCupFromTheBottomToTheBrim) {
    auto cup = stackOf(2);
    ASSERT_TRUE(cup);
    CoffeeCup& top = cup->findChildCup();
    ASSERT_NE(&top, cup.get());
    EXPECT_TRUE(cup->hasChild());
    EXPECT_FALSE(top.hasChild());
    auto mask = top.getChildByName("maskView");
    ASSERT_TRUE(mask);
    EXPECT_EQ(shown(top, "content"), CoffeeCup::EMPTY);
    EXPECT_EQ(mask->y(), CoffeeCup::LEVEL_EMPTY);

    // Called on the bottom cup but passed on to the innermost one. Choosing a drink sets the frame
    // while the mask, whose y is the level, stays at the bottom.
    cup->setContentIdx(2);
    EXPECT_EQ(shown(top, "content"), 2);
    EXPECT_EQ(shown(*cup, "content"), CoffeeCup::EMPTY) << "only the top cup fills";
    EXPECT_FALSE(top.hasDrink()) << "a drink chosen but not poured yet";
    // Half the progress lifts the mask by 31.5, from y 70 to 38.5.
    cup->addProgress(0.5);
    EXPECT_DOUBLE_EQ(mask->y(), 70 - 31.5);
    cup->setContentIdx(2);
    EXPECT_DOUBLE_EQ(mask->y(), 70 - 31.5) << "the same drink goes on filling";
    // The amounts add up to 0.5 + 0.75 = 1.25, which is held at full.
    cup->addProgress(0.75);
    EXPECT_EQ(mask->y(), CoffeeCup::LEVEL_FULL) << "no higher than full";
    EXPECT_TRUE(top.hasCoffee());
    cup->setContentIdx(3);
    EXPECT_EQ(mask->y(), CoffeeCup::LEVEL_EMPTY) << "another drink starts from the bottom";

    // Unlike setContentIdx, fillWater is not passed up the stack, so the bottom cup stays empty.
    // On the top cup it replaces the chosen drink and fills to the brim at once, without
    // addProgress.
    cup->fillWater();
    EXPECT_EQ(shown(*cup, "content"), CoffeeCup::EMPTY) << "water only into a cup with nothing stacked in it";
    top.fillWater();
    EXPECT_EQ(shown(top, "content"), CoffeeCup::WATER);
    EXPECT_FALSE(top.hasCoffee());
    EXPECT_EQ(mask->y(), CoffeeCup::LEVEL_FULL);
}

TEST_F(CoffeeStack, AFullStackIsReportedDrunkFromTheTopAndThenTakesAnotherCup) {
    auto cup = stackOf(3);
    cup->setContentIdx(1);
    cup->addProgress(1);
    FoodWatch food;
    // The drink is in the innermost cup, but the node reported is the bottom cup, the one being
    // dragged.
    EXPECT_TRUE(food.reports(*cup));

    auto another = make<CoffeeCup>(CoffeeCup::CLASS_NAME, 300, 700);
    dropCentredAt(another, *cup, {0, -30});
    EXPECT_EQ(another->parent(), floor->childContainer.get()) << "a stack whose top cup holds a drink takes none";

    cup->doDrink();
    // This reference keeps naming the third cup. After the next drop findChildCup gives the
    // fourth, which sits in the third cup's container.
    CoffeeCup& top = cup->findChildCup();
    EXPECT_EQ(shown(top, "content"), CoffeeCup::EMPTY);
    EXPECT_FALSE(food.reports(*cup));
    dropCentredAt(another, *cup, {0, -30});
    EXPECT_EQ(another->parent(), top.getChildByName("container").get());
    EXPECT_EQ(another->x(), 0);
    EXPECT_EQ(another->y(), 0);
    EXPECT_EQ(&cup->findChildCup(), another.get());
}

TEST_F(CoffeeStack, ACupIsStackedOnlyCentredWithItsBottomWithinTheStack) {
    struct Case {
        double dx;       // of the dropped cup's centre from the stack's x 0
        double bottom;   // of the dropped cup's footprint, from the stack's drawn bottom
        bool taken;
    };
    for (const Case& c : {Case{0, -10, true}, Case{29, -10, true}, Case{-29, -10, true}, Case{30, -10, false},
                          Case{0, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << c.dx << " " << c.bottom);
        auto cup = stackOf(2);
        rt::Rect drawn = cup->getBounds(cup.get());
        auto dropped = make<CoffeeCup>(CoffeeCup::CLASS_NAME, 300, 700);
        double half = CoffeeCup::AREA.height / 2;
        // dropCentredAt wants the centre, so half the footprint's height is taken off the wanted
        // bottom: for bottom 1 the centre lies half a height above a point 1 px below the drawn
        // bottom.
        dropCentredAt(dropped, *cup, {c.dx, drawn.bottom() + c.bottom - half});
        EXPECT_EQ(dropped->parent() != floor->childContainer.get(), c.taken);
        cup->removeFromParent();
    }
}

TEST_F(CoffeeStack, AFootprintIgnoresTheStackAndTheScaleAndAThrownCupComesBackEmpty) {
    auto cup = stackOf(3);
    cup->setScale(1.2);
    rt::Rect r = cup->getValidRect(*floor->childContainer);
    // Three cups at scale 1.2 still give the footprint of one unscaled cup: left 874, top 663, 54
    // wide, 79 high.
    EXPECT_EQ(r, (rt::Rect{900 - 26, 700 - 37, 54, 79}));
    cup->setScale(1);

    cup->setContentIdx(1);
    cup->addProgress(1);
    CoffeeCup& top = cup->findChildCup();
    // A cup inside the stack is thrown away here with its full drink; reborn has to empty it, or
    // it would return still filled.
    top.createBornInfo();
    top.reborn();
    EXPECT_EQ(shown(top, "content"), CoffeeCup::EMPTY);
}

}  // namespace
}  // namespace carriers_test
