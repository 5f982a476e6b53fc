// The wearable kinds: their types and numbers, and the garment's two views.
#include <gmock/gmock.h>

#include "characters_fixture.h"
#include "game/Linkage.h"
#include "game/ui/base/KouZhao.h"
#include "game/ui/clothesstore/Cloth.h"
#include "game/ui/clothesstore/Glass.h"
#include "game/ui/clothesstore/Hat.h"
#include "game/ui/yake/JiaYa.h"
#include "game/vo/Constant.h"
#include "runtime/display/class_registry.h"

namespace characters_test {
namespace {

using hospital::vo::Constant;
namespace cs = hospital::ui::clothesstore;

TEST_F(CharacterTest, EachWearableKindCarriesItsTypeAndNumber) {
    struct Row {
        const char* cls;
        std::int32_t type;
        int number;
    } rows[] = {
        {"ui.f4.BengDai", Constant::TYPE_HAT, 24},       {"ui.hats.Hat1", Constant::TYPE_HAT, 6},
        {"ui.hats.Hat2", Constant::TYPE_HAT, 7},         {"ui.hats.Hat3", Constant::TYPE_HAT, 8},
        {"ui.hats.Hat4", Constant::TYPE_HAT, 9},         {"ui.hats.Hat5", Constant::TYPE_HAT, 10},
        {"ui.hats.Hat6", Constant::TYPE_HAT, 11},        {"ui.hats.Hat7", Constant::TYPE_HAT, 13},
        {"ui.hats.Hat8", Constant::TYPE_HAT, 14},        {"ui.hats.Hat9", Constant::TYPE_HAT, 15},
        {"ui.hats.Hat10", Constant::TYPE_HAT, 16},       {"ui.shoushushi.Hat1", Constant::TYPE_HAT, 5},
        {"ui.shoushushi.Hat2", Constant::TYPE_HAT, 4},   {"ui.yake.GlassHat", Constant::TYPE_HAT, 21},
        {"ui.yake.Glass1", Constant::TYPE_GLASS, 1},     {"ui.yake.Glass2", Constant::TYPE_GLASS, 2},
        {"ui.yake.Glass3", Constant::TYPE_GLASS, 3},     {"ui.yake.Glass4", Constant::TYPE_GLASS, 4},
        {"ui.yake.Glass5", Constant::TYPE_GLASS, 5},     {"ui.menzhen.KouZhao1", Constant::TYPE_KOU_ZHAO, 2},
        {"ui.menzhen.KouZhao2", Constant::TYPE_KOU_ZHAO, 1}, {"ui.shoushushi.KouZhao1", Constant::TYPE_KOU_ZHAO, 4},
        {"ui.shoushushi.KouZhao2", Constant::TYPE_KOU_ZHAO, 3}, {"ui.yake.JiaYa1", Constant::TYPE_JIA_YA, 1},
        {"ui.yake.JiaYa2", Constant::TYPE_JIA_YA, 2},    {"ui.yake.JiaYa3", Constant::TYPE_JIA_YA, 3},
        {"ui.yake.JiaYa4", Constant::TYPE_JIA_YA, 4},    {"ui.yake.JiaYa5", Constant::TYPE_JIA_YA, 5},
        {"ui.yake.JiaYa6", Constant::TYPE_JIA_YA, 6},    {"ui.clothesstore.Cloth", Constant::TYPE_CLOTHE, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cls);
        auto thing = item(row.cls);
        ASSERT_TRUE(thing);
        EXPECT_EQ(thing->type, row.type);
        EXPECT_FALSE(thing->getBounds(thing.get()).isEmpty()) << "drawn";
        // The value -1 survives if none of the casts below matches. No row expects it, so an item
        // built as some other C++ type fails the number check instead of passing unnoticed.
        int number = -1;
        // Each kind keeps its number behind a getter of its own, so the casts pick the getter from
        // the object's real type, independently of the type field checked above.
        if (auto h = rt::nodeAs<cs::Hat>(thing)) number = h->hatId();
        else if (auto g = rt::nodeAs<cs::Glass>(thing)) number = g->glassId();
        else if (auto k = rt::nodeAs<hospital::ui::base::KouZhao>(thing)) number = k->kouZhaoId();
        else if (auto j = rt::nodeAs<hospital::ui::yake::JiaYa>(thing)) number = j->yaType();
        else if (auto c = rt::nodeAs<cs::Cloth>(thing)) number = c->clothId();
        EXPECT_EQ(number, row.number);
    }
}

// A hat or glasses kind that sets no number takes the last character of its class name.
struct Plain : cs::Hat {};
struct PlainGlass : cs::Glass {};

// The same C++ type is registered under different names, so a differing number can come only from
// the name. "test.Cap7" gives 7 and "test.Specs3" gives 3, while the X of "test.CapX" is no digit
// and gives 0.
TEST_F(CharacterTest, AKindThatSetsNoNumberReadsItFromTheEndOfItsClassName) {
    hospital::link<Plain>("test.Cap7");
    hospital::link<Plain>("test.CapX");
    hospital::link<PlainGlass>("test.Specs3");
    auto make = [](const char* cls) { return rt::ClassRegistry::instance().create(cls); };
    EXPECT_EQ(rt::nodeAs<cs::Hat>(make("test.Cap7"))->hatId(), 7);
    EXPECT_EQ(rt::nodeAs<cs::Hat>(make("test.CapX"))->hatId(), 0);
    EXPECT_EQ(rt::nodeAs<cs::Glass>(make("test.Specs3"))->glassId(), 3);
}

TEST_F(CharacterTest, AGarmentShowsOneNumberInBothViewsSpreadInTheFingerFoldedWhenItLies) {
    auto c = rt::nodeAs<cs::Cloth>(item(cs::Cloth::CLASS_NAME));
    ASSERT_TRUE(c);
    ASSERT_EQ(c->numChildren(), 2);
    auto expanded = rt::nodeAs<rt::MovieClip>(c->getChildAt(0)), folded = rt::nodeAs<rt::MovieClip>(c->getChildAt(1));
    EXPECT_EQ(expanded->scaleX(), 1.6);
    EXPECT_EQ(folded->scaleX(), 1.5);
    EXPECT_TRUE(c->isExpanded());
    EXPECT_GE(expanded->totalFrames(), 25);
    // One call on the garment has to move both inner clips. The garment's number is the frame they
    // show, so frame 4 makes it garment 4, and none of the three clips may be left playing.
    c->gotoAndStop(4);
    EXPECT_EQ(c->clothId(), 4);
    EXPECT_EQ(expanded->currentFrame(), 4);
    EXPECT_EQ(folded->currentFrame(), 4);
    EXPECT_FALSE(expanded->isPlaying() || folded->isPlaying() || c->isPlaying());
    scene->addChild(c);
    c->setPosition(300, 400);
    // Taken while the garment is still spread out, so that the comparison after DragStop shows
    // whether folding changes the measured area.
    rt::Rect spread = c->getValidRect(*scene);
    c->doAction(InteractiveObj::action("DragStop"));
    EXPECT_FALSE(c->isExpanded());
    EXPECT_EQ(c->getValidRect(*scene), spread) << "always measured by its folded size";
    // These bounds are in the garment's own coordinates. The garment stands at x 300 in the scene,
    // so the rectangle measured there has to start at 300 + f.x and keep the same width.
    rt::Rect f = folded->getBounds(c.get());
    EXPECT_NEAR(spread.x, 300 + f.x, 1e-9);
    EXPECT_NEAR(spread.width, f.width, 1e-9);
    c->doAction(InteractiveObj::action("SELECTED"));
    EXPECT_TRUE(c->isExpanded());
    c->doAction(InteractiveObj::action("RELEASED"));
    EXPECT_FALSE(c->isExpanded());
    // For a garment reborn moves nothing: x stays 300, the scene stays the parent and the folded
    // view stays on.
    c->reborn();
    EXPECT_EQ(c->x(), 300);
    EXPECT_EQ(c->parent(), scene.get()) << "a garment stays where it is";
    EXPECT_FALSE(c->isExpanded());
}

// Ties the character's hat clip to the hat kinds: a kind's number is also the frame that shows it,
// so a hat found inside frame f must report f. A frame without a Hat child passes this loop
// unchecked.
TEST_F(CharacterTest, EveryHatFrameOfACharacterHoldsAHatOfTheKindThatShowsIt) {
    auto p = person(1, 800, 800);
    rt::MovieClip& hat = *p->parts().hat;
    for (int f = 1; f <= hat.totalFrames(); ++f) {
        // Frames are counted from 1, and the children are read after the jump because they depend
        // on the frame shown.
        hat.gotoAndStop(f);
        for (const rt::NodePtr& child : hat.children())
            if (auto h = rt::nodeAs<cs::Hat>(child)) {
                EXPECT_EQ(h->hatId(), f) << "frame " << f;
            }
    }
    hat.gotoAndStop(12);
    EXPECT_TRUE(hat.getBounds(&hat).isEmpty()) << "no kind shows hat 12";
}

}  // namespace
}  // namespace characters_test
