// The drop targets that hand out and swallow items, end to end through a
// drag on the fixture place: the balloon stand and the general bin.
#include <gmock/gmock.h>

#include "game/ui/base/RubbishBin.h"
#include "game/ui/canting/LaJiTong.h"
#include "game/ui/f2/LaJiTong.h"
#include "game/ui/muyingshi/LaJiTong.h"
#include "game/ui/muyingshi/YuGang.h"
#include "game/ui/shoushushi/LaJiTong.h"
#include "game/vo/Constant.h"
#include "objects_fixture.h"
#include "runtime/display/class_registry.h"
#include "support/drag_harness.h"

namespace objects_test {
namespace {

using hospital::vo::Constant;

class Balloon : public Box {
public:
    Balloon() : Box(60, 80, Constant::TYPE_BING_FANG_BALLOON) { gravity = -1; }
};

class StandsTest : public ObjectsTest {
protected:
    StandsTest() {
        rt::ClassRegistry::instance().add<Balloon>("ui.bingfang.BingFangBalloon2");
        floor = makeFloor();
        harness = std::make_unique<testsupport::DragHarness>(*stage, *floor);
    }
    // A piece of the fixture art, standing in the place at (x, y) after the shift.
    rt::NodePtr place(const std::string& symbol, double x, double y) {
        rt::NodePtr piece = library.instantiate(symbol);
        piece->setPosition(x - BaseFloor::MARGIN, y);
        floor->childContainer->addChild(piece);
        return piece;
    }
    std::shared_ptr<BaseFloor> floor;
    std::unique_ptr<testsupport::DragHarness> harness;
};

TEST_F(StandsTest, ABalloonTakenFromItsSlotComesBackOverTheStandAndFloatsUpElsewhere) {
    rt::NodePtr stand = place("fixture.BalloonStand", 1000, 500);
    auto slot = rt::nodeAs<rt::DisplayObjectContainer>(stand)->getChildByName("p2");
    ASSERT_TRUE(slot);
    rt::InputInjector input(*stage);
    input.down(1010, 520);
    ASSERT_EQ(harness->drags.size(), 1u);
    auto balloon = rt::nodeAs<Balloon>(harness->drags[0]->view);
    ASSERT_TRUE(balloon);
    EXPECT_FALSE(slot->visible());
    EXPECT_EQ(balloon->parent(), harness->dragLayer.get());
    EXPECT_EQ(balloon->actions("SELECTED"), 0) << "a handed-out item travels at its size";
    EXPECT_FALSE(balloon->bornInfo);

    input.move(1000, 700);  // its rectangle now meets the return area (-59, 136, 140, 150)
    input.up(1000, 700);
    EXPECT_TRUE(slot->visible());
    EXPECT_EQ(balloon->parent(), nullptr);

    auto table = std::make_shared<Table>(rt::Rect{-300, -300, 600, 300});
    table->setPosition(1000 - BaseFloor::MARGIN, 900);
    floor->childContainer->addChild(table);
    input.down(1010, 520);
    auto second = rt::nodeAs<Balloon>(harness->drags.at(0)->view);
    input.move(1300, 850);
    input.up(1300, 850);
    EXPECT_TRUE(table->taken.empty()) << "a table does not take a floater";
    EXPECT_FALSE(slot->visible());
    settle(*second, 600);
    EXPECT_NEAR(second->getValidRect(*floor).top(), 10, 1e-9);
}

TEST_F(StandsTest, ABinSwallowsAnItemThatThenReturnsToItsBirthplace) {
    place("fixture.Bin", 1500, 900);
    auto item = std::make_shared<Box>();
    item->setPosition(800 - BaseFloor::MARGIN, 900);
    floor->childContainer->addChild(item);
    auto keeper = std::make_shared<Box>();
    keeper->destroyable = false;
    keeper->setPosition(700 - BaseFloor::MARGIN, 900);
    floor->childContainer->addChild(keeper);

    rt::InputInjector input(*stage);
    input.down(700, 880);
    input.move(1500, 870);
    input.up(1500, 870);
    EXPECT_EQ(keeper->parent(), floor->childContainer.get()) << "the bin refuses what may not be thrown away";

    input.down(800, 880);
    input.move(1500, 870);
    input.up(1500, 870);
    EXPECT_NE(item->parent(), floor->childContainer.get());
    EXPECT_TRUE(std::any_of(fakeAudio().events().begin(), fakeAudio().events().end(),
                            [](const auto& e) { return e.name == "FX_IN_RUBBISH_BIN"; }));
    frames(13);  // the swallow's 0.5 s
    EXPECT_EQ(item->parent(), floor->childContainer.get());
    EXPECT_FALSE(item->visible());
    frames(26);  // a second of frame-clock time
    EXPECT_TRUE(item->visible());
    settle(*item, 600);
    EXPECT_EQ(item->x(), 800 - BaseFloor::MARGIN);
    EXPECT_EQ(item->y(), 900);
    EXPECT_EQ(item->scaleX(), 1);
}

TEST_F(StandsTest, EachBinHasItsOwnOpeningAndRefusals) {
    using Make = std::function<std::shared_ptr<DropContainer>()>;
    auto make = [](auto tag) -> Make {
        return [] { return std::make_shared<typename decltype(tag)::type>(); };
    };
    struct Case {
        const char* name;
        Make bin;
        rt::Rect item;  // the valid rectangle in the bin
        std::int32_t kind;
        bool taken;
    } cases[] = {
        {"general: overlapping the opening", make(std::type_identity<hospital::ui::base::RubbishBin>{}),
         {-20, -120, 40, 60}, 0, true},
        {"general: touching its top edge only", make(std::type_identity<hospital::ui::base::RubbishBin>{}),
         {-20, -128, 40, 60}, 0, false},
        {"general: a coin", make(std::type_identity<hospital::ui::base::RubbishBin>{}), {-20, -90, 40, 60},
         Constant::TYPE_COIN, false},
        {"canteen: inside its sides", make(std::type_identity<hospital::ui::canting::LaJiTong>{}),
         {-90, -120, 180, 40}, 0, true},
        {"canteen: wider than its sides", make(std::type_identity<hospital::ui::canting::LaJiTong>{}),
         {-100, -120, 180, 40}, 0, false},
        {"floor 2: above its band", make(std::type_identity<hospital::ui::f2::LaJiTong>{}), {-20, -150, 40, 46}, 0,
         false},
        {"floor 2: into its band", make(std::type_identity<hospital::ui::f2::LaJiTong>{}), {-20, -150, 40, 47}, 0,
         true},
        {"mother and baby: takes a coin", make(std::type_identity<hospital::ui::muyingshi::LaJiTong>{}),
         {-20, -100, 40, 40}, Constant::TYPE_COIN, true},
        {"operating room: half the item's width inside", make(std::type_identity<hospital::ui::shoushushi::LaJiTong>{}),
         {-150, -110, 200, 40}, 0, true},
        {"operating room: a sliver of a large item", make(std::type_identity<hospital::ui::shoushushi::LaJiTong>{}),
         {40, -110, 300, 300}, 0, false},
        {"operating room: a garment", make(std::type_identity<hospital::ui::shoushushi::LaJiTong>{}),
         {-20, -100, 40, 40}, Constant::TYPE_CLOTHE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<DropContainer> bin = c.bin();
        bin->onConstructed();
        bin->setPosition(500, 500);
        stage->addChild(bin);
        auto item = std::make_shared<InteractiveObj>();
        item->type = c.kind;
        item->areaRect = rt::Rect{0, 0, c.item.width, c.item.height};
        item->setPosition(500 + c.item.x, 500 + c.item.y);
        stage->addChild(item);
        EXPECT_EQ(bin->findHandler(dragOf(item)) == bin.get(), c.taken);
        bin->removeFromParent();
        item->removeFromParent();
    }
}

TEST_F(StandsTest, AnItemNeverPickedUpStaysSwallowed) {
    rt::NodePtr bin = place("fixture.Bin", 1500, 900);
    auto stray = std::make_shared<Box>();
    stray->setPosition(1500 - BaseFloor::MARGIN, 870);
    floor->childContainer->addChild(stray);
    rt::TraceCapture trace;
    floor->handleDrop(dragOf(stray));
    frames(13 + 30);
    EXPECT_TRUE(rt::nodeAs<rt::DisplayObjectContainer>(bin)->contains(stray.get()));
    EXPECT_EQ(stray->scaleX(), 0) << "out of sight";
    EXPECT_TRUE(trace.contains("Error 没有初始信息"));
}

TEST_F(StandsTest, TheBathLetsAnItemSettleIntoTheWaterThenTellsItInWater) {
    auto bath = std::make_shared<hospital::ui::muyingshi::YuGang>();
    bath->graphics().beginFill(0xffffff);
    bath->graphics().drawRect(-160, -60, 320, 80);
    bath->onConstructed();
    bath->setPosition(1000 - BaseFloor::MARGIN, 800);
    floor->childContainer->addChild(bath);
    auto toy = std::make_shared<Box>(40, 40);
    toy->setPosition(1000 - BaseFloor::MARGIN, 740);  // bottom 60 above the water
    floor->childContainer->addChild(toy);
    auto person = std::make_shared<Box>(40, 40, Constant::TYPE_PERSON);
    person->setPosition(toy->x(), toy->y());
    floor->childContainer->addChild(person);

    floor->handleDrop(dragOf(person));
    EXPECT_EQ(person->parent(), floor->childContainer.get()) << "no characters in the bath";
    floor->handleDrop(dragOf(toy));
    EXPECT_NE(toy->parent(), floor->childContainer.get());
    EXPECT_EQ(toy->actions("InWater"), 0);
    settle(*toy);
    EXPECT_NEAR(toy->getValidRect(*bath).bottom(), -30, 1e-9);
    EXPECT_EQ(toy->actions("InWater"), 1);
}

}  // namespace
}  // namespace objects_test
