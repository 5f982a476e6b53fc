// Every kind of the catalogue: built from its symbol as its own class, with
// its kind's type id and settings, drawing something.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "game/ui/base/CatalogueItems.h"
#include "game/ui/base/IBook.h"
#include "game/ui/base/IEatable.h"
#include "game/ui/base/Virus.h"
#include "game/vo/Constant.h"
#include "items_fixture.h"
#include "runtime/display/class_registry.h"

namespace hospital::test {
namespace {

using vo::Constant;

// One row of expected values. The defaults describe a plain item, so a row names just the fields
// in which its kind differs: {.name = "ui.canting.Paper"} expects type 0, gravity 1, an in-hand
// limit of 50 and one frame. Designated initialisers must follow the order of declaration, so
// moving a field here can stop the rows from compiling.
struct Kind {
    const char* name;
    std::int32_t type = 0;
    int gravity = 1;
    double inHandLimit = 50;
    bool destroyable = true;
    double bottomOffset = 0;
    bool isMedicine = false;
    // Empty means that the item must have no rectangle. The optional is compared as a whole, so an
    // item that sets one unexpectedly fails as well.
    std::optional<rt::Rect> areaRect = {};
    // 0 is also what the test reads when the cast to IBook fails, so the row of a book needs
    // another number.
    int bookId = 0;        // an IBook opening on this picture
    bool eatable = false;  // an IEatable
    bool canWeiBo = false;
    // Null is compared as the empty text, which also stands for an item that is no FloatingItem.
    const char* targetName = nullptr;  // a floating thing from this stand slot, held by its grip
    // Expects a child named "holder". The two ui.yake eye chart pieces set it without a
    // targetName, so it is a column of its own.
    bool grip = false;
    // 0 for a kind that is not a Virus.
    int virusType = 0;
    // Also the number of frames the test steps through and checks for a drawing.
    int frames = 1;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it the struct would be shown as raw bytes.
void PrintTo(const Kind& kind, std::ostream* os) {
    *os << kind.name;
}

// Shared by the two PenZai rows, which are separate classes with the same expected rectangle.
constexpr rt::Rect kPlant{-55, -65, 107, 110};

const Kind kCatalogue[] = {
    {.name = "ui.f1.FirstAidBox", .type = Constant::TYPE_FIRST_AID_BOX},
    {.name = "ui.f1.PenZai", .type = Constant::TYPE_PEN_ZAI, .areaRect = kPlant},
    {.name = "ui.yake.PenZai", .type = Constant::TYPE_PEN_ZAI, .areaRect = kPlant},
    {.name = "ui.f2.Reporter", .type = Constant::TYPE_BAO_GAO_DAN},
    {.name = "ui.muyingshi.BaoGaoDan", .type = Constant::TYPE_BAO_GAO_DAN},
    {.name = "ui.menzhen.ZheDieLian", .type = Constant::TYPE_PING_FENG, .bottomOffset = 80},
    {.name = "ui.shoushushi.ShaoBei1", .type = Constant::TYPE_SHAO_BEI},
    {.name = "ui.shoushushi.ShaoPing", .type = Constant::TYPE_SHAO_PING},
    {.name = "ui.shoushushi.ShiGuan1", .type = Constant::TYPE_SHI_GUAN},
    {.name = "ui.shoushushi.ShiGuan2", .type = Constant::TYPE_SHI_GUAN},
    {.name = "ui.f4.GuaiGun", .type = Constant::TYPE_GUAI_GUN},
    {.name = "ui.f4.GuaiZhang", .type = Constant::TYPE_GUAI_ZHANG},
    {.name = "ui.canting.Paper"},
    {.name = "ui.f2.WeiShengZhi"},
    {.name = "ui.menzhen.ReportPaper"},
    {.name = "ui.f1.No"},
    {.name = "ui.bf1.Money", .type = Constant::TYPE_MONEY},
    {.name = "ui.shiwai.Bubble0", .type = Constant::TYPE_BUBBLE, .gravity = -1, .targetName = "b0", .grip = true},
    {.name = "ui.shiwai.Bubble1", .type = Constant::TYPE_BUBBLE, .gravity = -1, .targetName = "b1", .grip = true},
    {.name = "ui.shiwai.Bubble2", .type = Constant::TYPE_BUBBLE, .gravity = -1, .targetName = "b2", .grip = true},
    {.name = "ui.shiwai.Bubble3", .type = Constant::TYPE_BUBBLE, .gravity = -1, .targetName = "b3", .grip = true},
    {.name = "ui.shiwai.Bubble4", .type = Constant::TYPE_BUBBLE, .gravity = -1, .targetName = "b4", .grip = true},
    {.name = "ui.shiwai.Bubble5", .type = Constant::TYPE_BUBBLE, .gravity = -1, .targetName = "b5", .grip = true},
    {.name = "ui.shiwai.Bubble6", .type = Constant::TYPE_BUBBLE, .gravity = -1, .targetName = "b6", .grip = true},
    {.name = "ui.shiwai.Bubble7", .type = Constant::TYPE_BUBBLE, .gravity = -1, .targetName = "b7", .grip = true},
    {.name = "ui.shiwai.Bubble8", .type = Constant::TYPE_BUBBLE, .gravity = -1, .targetName = "b8", .grip = true},
    {.name = "ui.bingfang.BingFangBalloon1",
     .type = Constant::TYPE_BING_FANG_BALLOON,
     .gravity = -1,
     .targetName = "p1",
     .grip = true},
    {.name = "ui.bingfang.BingFangBalloon2",
     .type = Constant::TYPE_BING_FANG_BALLOON,
     .gravity = -1,
     .targetName = "p2",
     .grip = true},
    {.name = "ui.bingfang.BingFangBalloon3",
     .type = Constant::TYPE_BING_FANG_BALLOON,
     .gravity = -1,
     .targetName = "p3",
     .grip = true},
    {.name = "ui.yake.ShiLiBiaoGun", .type = Constant::TYPE_SHI_LI_GUN, .grip = true},
    {.name = "ui.yake.ShiLiZheYan", .type = Constant::TYPE_SHI_LI_ZHE_YAN, .grip = true},
    {.name = "ui.f3.Book", .bookId = 5},
    {.name = "ui.f4.Book1", .bookId = 6},
    {.name = "ui.f4.Book2", .bookId = 2},
    {.name = "ui.f4.Book3", .bookId = 1},
    {.name = "ui.shoushushi.Book1", .bookId = 8},
    {.name = "ui.shoushushi.Book2", .bookId = 7},
    {.name = "ui.shoushushi.Book3", .bookId = 4},
    {.name = "ui.shoushushi.Book4", .bookId = 1},
    {.name = "ui.base.BookInHand", .frames = 8},
    {.name = "ui.f2.MieHuoQi",
     .type = Constant::TYPE_MIE_HUO_QI,
     .inHandLimit = 150,
     .destroyable = false,
     .areaRect = rt::Rect{-50, -80, 117, 185}},
    {.name = "ui.canting.TiaoWeiPing1"},
    {.name = "ui.canting.TiaoWeiPing2"},
    {.name = "ui.f4.BengDaiWa", .type = Constant::TYPE_BENG_DAI_WA},
    {.name = "ui.toystore.Toy", .frames = 2},
    {.name = "ui.canting.Apple", .type = Constant::TYPE_APPLE, .eatable = true},
    {.name = "ui.canting.Beaf", .eatable = true, .canWeiBo = true},
    {.name = "ui.canting.ChaShao", .eatable = true, .canWeiBo = true},
    {.name = "ui.canting.Hotdog3", .eatable = true, .canWeiBo = true},
    {.name = "ui.canting.ZhaXia", .eatable = true, .canWeiBo = true},
    {.name = "ui.canting.ZhaYu", .eatable = true, .canWeiBo = true},
    {.name = "ui.canting.ZhuShi1", .eatable = true, .canWeiBo = true},
    {.name = "ui.canting.ZhuShi2", .eatable = true, .canWeiBo = true},
    {.name = "ui.bf1.Cake1", .type = Constant::TYPE_CAKE1, .eatable = true},
    {.name = "ui.bf1.Cake2", .type = Constant::TYPE_CAKE1, .eatable = true},
    {.name = "ui.caidan.SpecialMHT", .inHandLimit = 100, .eatable = true},
    {.name = "ui.muyingshi.NaiPing", .type = Constant::TYPE_NAI_PING},
    {.name = "ui.bingfang.YaoPing", .isMedicine = true},
    {.name = "ui.bingfang.YaoPing2", .isMedicine = true},
    {.name = "ui.bingfang.YaoPing3", .isMedicine = true},
    {.name = "ui.bingfang.YaoPing4", .isMedicine = true},
    {.name = "ui.menzhen.YaoPing1", .isMedicine = true},
    {.name = "ui.menzhen.YaoPing2", .isMedicine = true},
    {.name = "ui.menzhen.YaoPing3", .isMedicine = true},
    {.name = "ui.menzhen.YaoPing4", .isMedicine = true},
    {.name = "ui.menzhen.YaoPing5", .isMedicine = true},
    {.name = "ui.yake.YaoPing1", .isMedicine = true},
    {.name = "ui.yake.YaoPing2", .isMedicine = true},
    {.name = "ui.shoushushi.Pill", .isMedicine = true, .frames = 7},
    {.name = "ui.base.Virus1", .type = Constant::TYPE_VIRUS, .virusType = 1},
    {.name = "ui.base.Virus2", .type = Constant::TYPE_VIRUS, .virusType = 2},
    {.name = "ui.base.Virus3", .type = Constant::TYPE_VIRUS, .virusType = 3},
    {.name = "ui.base.Virus4", .type = Constant::TYPE_VIRUS, .virusType = 4},
    {.name = "ui.base.Virus5", .type = Constant::TYPE_VIRUS, .virusType = 5},
    {.name = "ui.common.GiftBox", .type = Constant::TYPE_GIFT_BOX, .frames = 4},
    {.name = "ui.jinianpindian.JiNianPin1", .bookId = 1},
    {.name = "ui.jinianpindian.JiNianPin2", .bookId = 5},
    {.name = "ui.jinianpindian.JiNianPin3"},
    {.name = "ui.shangdian.BrokenPlante", .frames = 2},
    // Drawer props: plain things.
    {.name = "ui.bingfang.CupCake1"},
    {.name = "ui.bingfang.CupCake2"},
    {.name = "ui.bingfang.CaoMei"},
    {.name = "ui.bingfang.PuTao"},
    {.name = "ui.bingfang.Cake3"},
    {.name = "ui.bingfang.Cake4"},
    {.name = "ui.bingfang.Icecream"},
    {.name = "ui.bingfang.MianHuaTang"},
    {.name = "ui.muyingshi.FuShi3"},
    {.name = "ui.muyingshi.WanJu1"},
};

// Joins the item fixture to GoogleTest's parameter interface, so each row runs on a fixture
// object, and thus a floor, of its own.
class CatalogueTest : public ItemsTest, public ::testing::WithParamInterface<Kind> {};

// Compares one built item with its row. Abilities are found by casting to the interface, and a
// failed cast is mapped to the field's default, so the same line checks that a book is a book and
// that a plain item is not.
TEST_P(CatalogueTest, BuildsFromItsSymbolWithItsSettings) {
    const Kind& kind = GetParam();
    auto item = make(kind.name);
    // Null when nothing was created or when the object is no InteractiveObj. The test has to stop
    // here, as the checks below dereference the item.
    ASSERT_TRUE(item) << "an item of its own class";
    // Asks the registry about the finished object, so an item of another class fails even if its
    // settings all match.
    EXPECT_EQ(rt::ClassRegistry::instance().className(*item), kind.name);
    EXPECT_EQ(item->type, kind.type);
    EXPECT_EQ(item->gravity, kind.gravity);
    EXPECT_EQ(item->inHandLimit, kind.inHandLimit);
    EXPECT_EQ(item->destroyable, kind.destroyable);
    EXPECT_EQ(item->bottomOffset, kind.bottomOffset);
    EXPECT_EQ(item->isMedicine, kind.isMedicine);
    EXPECT_EQ(item->areaRect, kind.areaRect);
    EXPECT_EQ(item->canWeiBo(), kind.canWeiBo);
    // No column of the table: the same click sound is expected for each row.
    EXPECT_EQ(item->_clickSoundId, "FX_CLICK");

    auto* book = dynamic_cast<ui::base::IBook*>(item.get());
    // For ui.f3.Book this compares the book's own id with 5; for a row without bookId both sides
    // are 0.
    EXPECT_EQ(book ? book->getBookId() : 0, kind.bookId);
    EXPECT_EQ(dynamic_cast<ui::base::IEatable*>(item.get()) != nullptr, kind.eatable);
    auto* floating = dynamic_cast<ui::base::FloatingItem*>(item.get());
    // Both sides fall back to the empty text: ui.shiwai.Bubble4 must give "b4", a plain item "".
    EXPECT_EQ(floating ? floating->targetName : "", kind.targetName ? kind.targetName : "");
    EXPECT_EQ(item->getChildByName("holder") != nullptr, kind.grip);
    auto* germ = dynamic_cast<ui::base::Virus*>(item.get());
    EXPECT_EQ(germ ? germ->virusType : 0, kind.virusType);

    EXPECT_EQ(item->totalFrames(), kind.frames);
    // Has to come before the loop, which moves the item off its first frame.
    EXPECT_EQ(item->currentFrame(), 1);
    // Frames count from 1, so a plain item goes round once and ui.shoushushi.Pill seven times,
    // from 1 to 7.
    for (int frame = 1; frame <= kind.frames; ++frame) {
        item->gotoAndStop(frame);
        // Measured in the item's own coordinates, so its place on the floor has no influence.
        EXPECT_FALSE(item->getBounds(item.get()).isEmpty()) << "frame " << frame << " draws something";
    }
}

// Cases are named after their row instead of its index, so a failure tells which kind broke and
// the name survives a reordering of the table.
INSTANTIATE_TEST_SUITE_P(Items, CatalogueTest, ::testing::ValuesIn(kCatalogue),
                         [](const ::testing::TestParamInfo<Kind>& param) {
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name, so ui.f1.PenZai becomes ui_f1_PenZai.
                             std::string name = param.param.name;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

// The last part of a name does not identify a class. Both PenZai rows expect the same settings, so
// the class is what tells them apart, while the two Book1 kinds also differ in their book id, 6
// against 8.
TEST_F(ItemsTest, KindsOfOneNameInTwoPlacesAreTwoClasses) {
    auto floorPlant = make("ui.f1.PenZai");
    auto clinicPlant = make("ui.yake.PenZai");
    ASSERT_TRUE(floorPlant && clinicPlant);
    // The pointers are dereferenced because both have the same static type; typeid of a
    // polymorphic object gives its real class.
    EXPECT_NE(typeid(*floorPlant), typeid(*clinicPlant));
    auto storyBook = make("ui.f4.Book1");
    auto medicalBook = make("ui.shoushushi.Book1");
    ASSERT_TRUE(storyBook && medicalBook);
    EXPECT_NE(typeid(*storyBook), typeid(*medicalBook));
}

}  // namespace
}  // namespace hospital::test
