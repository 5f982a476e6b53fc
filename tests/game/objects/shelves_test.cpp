// Shelves, racks and slot holders: what each takes and where a dropped item
// comes to rest, one row per case, each holder built bare with the drawn
// parts its row reaches.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/bingfang/Holders.h"
#include "game/ui/canting/Holders.h"
#include "game/ui/f2/Holders.h"
#include "game/ui/f3/Holders.h"
#include "game/ui/f4/Holders.h"
#include "game/ui/menzhen/Holders.h"
#include "game/ui/muyingshi/Holders.h"
#include "game/ui/shoushushi/Holders.h"
#include "game/ui/yake/Holders.h"
#include "game/vo/Constant.h"
#include "game/vo/Eclipse.h"
#include "objects_fixture.h"

namespace objects_test {
namespace {

using hospital::ui::base::Holder;
using hospital::vo::Constant;
namespace bf = hospital::ui::bingfang;
namespace ct = hospital::ui::canting;
namespace f2 = hospital::ui::f2;
namespace f3 = hospital::ui::f3;
namespace f4 = hospital::ui::f4;
namespace mz = hospital::ui::menzhen;
namespace my = hospital::ui::muyingshi;
namespace ss = hospital::ui::shoushushi;
namespace yk = hospital::ui::yake;

// Marks an expectation the row leaves open. NaN is unequal even to itself, so it has to be tested
// with std::isnan and never with ==.
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

// Gives back a maker instead of a piece, so filling the case table builds no display objects. Each
// row's piece comes into being only when the loop reaches it.
template <class T>
std::function<std::shared_ptr<Holder>()> holder() {
    return [] { return std::make_shared<T>(); };
}

// A drawn part of a piece: a small box under its instance name.
std::shared_ptr<rt::Sprite> part(const std::string& name, double x = 0, double y = 0) {
    // The box is drawn around the registration point, so x and y give its centre in the parent's
    // coordinates.
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x888888);
    s->graphics().drawRect(-10, -10, 20, 20);
    s->setPosition(x, y);
    return s;
}

// The base constructor has already linked the classes and loaded the library when makeFloor runs
// here. GoogleTest makes a new fixture object for each test, so a floor is shared by the rows of
// one test but not between tests.
class ShelvesTest : public ObjectsTest {
protected:
    ShelvesTest() { floor = makeFloor(); }
    std::shared_ptr<BaseFloor> floor;
};

TEST_F(ShelvesTest, EachShelfTakesWhatItsTestsAllowAndSettlesItByItsRules) {
    // What is dropped and what should become of it. The defaults describe a plain 40 x 40 item of
    // kind 0 that is taken by the piece itself and stays exactly where it was let go, so a row
    // names only its differences.
    struct Expect {
        double w_ = 40, h_ = 40, scale_ = 1;
        std::int32_t kind_ = 0;
        bool taken_ = true;
        // Where it rests: the valid rectangle's centre and bottom (NONE: as let go), or the registration point.
        double centre_ = NONE, bottom_ = NONE, atX_ = NONE, atY_ = NONE;
        std::string parent_;  // the receiving layer's name, when it is not the piece
        // Asks that the item end at child index 0 of its new parent, behind whatever else that
        // parent holds.
        bool behindAll_ = false;
        // The setters assign through the comma operator and return the object, so calls can be
        // chained on a temporary. The reference lives only to the end of the full expression,
        // which is long enough because the row copies it into its own Expect.
        Expect& size(double w, double h) { return w_ = w, h_ = h, *this; }
        Expect& scale(double s) { return scale_ = s, *this; }
        Expect& kind(std::int32_t k) { return kind_ = k, *this; }
        Expect& refused() { return taken_ = false, *this; }
        Expect& centre(double v) { return centre_ = v, *this; }
        Expect& bottom(double v) { return bottom_ = v, *this; }
        Expect& at(double x, double y) { return atX_ = x, atY_ = y, *this; }
        Expect& in(std::string name) { return parent_ = std::move(name), *this; }
        Expect& behindAll() { return behindAll_ = true, *this; }
    };
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Holder>()> make;
        std::vector<std::string> parts;  // drawn children its constructor reaches; "container" is put 30 px down
        // Given in the coordinates of the piece, or of its "container" part when the row lists
        // one.
        double centre, bottom;           // of the dropped rectangle (its registration point is its bottom centre)
        Expect o;
    };
    const std::int32_t SHEET = Constant::TYPE_BAO_GAO_DAN, GLASSES = Constant::TYPE_GLASS;
    const std::vector<std::string> books = {"book1", "book2", "book3"};
    // This name is special to the loop below: the part is lowered, and the row's numbers are then
    // read in its coordinates.
    const std::vector<std::string> container = {"container"};
    // Rows often come in pairs on both sides of a limit, so a changed limit shows up as one
    // failing row. An item that straddles a divider is pushed until its edge touches it: 40 wide
    // at centre -200 covers -220 to -180, and with the divider at -202 its right edge goes there,
    // giving centre -222. On the wall rack the hooks stand at x -10 and 82, so x 36 is 46 from
    // each; the square root in that row makes both distances exactly 150, and the first hook wins
    // the tie.
    const Case cases[] = {
        // The toy stand's two tiers.
        {"toy stand: above the upper tier, onto its rim", holder<bf::ToySet>(), {}, 12, -100, Expect().bottom(-80)},
        {"toy stand: under the upper tier, onto 133", holder<bf::ToySet>(), {}, 12, 100, Expect().bottom(133)},
        {"toy stand: below 133 on the lower tier, stays", holder<bf::ToySet>(), {}, 12, 150, Expect()},
        {"toy stand: on the upper tier, stays", holder<bf::ToySet>(), {}, 12, 0, Expect()},
        {"toy stand: the lower rim's lowest point", holder<bf::ToySet>(), {}, 6, 223, Expect()},
        {"toy stand: below the lower rim", holder<bf::ToySet>(), {}, 6, 223.5, Expect().refused()},
        {"toy stand: beyond the upper tier, taken but not moved",
         holder<bf::ToySet>(),
         {},
         250,
         170,
         Expect().size(10, 40)},
        {"toy stand: below the lower rim at 250 (175.6)",
         holder<bf::ToySet>(),
         {},
         250,
         176,
         Expect().size(10, 40).refused()},
        {"toy stand: beyond the lower tier's span", holder<bf::ToySet>(), {}, 330, 0, Expect().size(10, 40).refused()},
        {"toy stand: reaching x 343", holder<bf::ToySet>(), {}, 323, 0, Expect().refused()},
        {"toy stand: no character", holder<bf::ToySet>(), {}, 12, 0, Expect().kind(Constant::TYPE_PERSON).refused()},
        // The fruit-and-food display.
        {"display: straddling -202, pushed left; up to -22",
         holder<ct::ShuiGuoShiWu>(),
         {},
         -200,
         -10,
         Expect().centre(-222).bottom(-22)},
        {"display: straddling 203, pushed right; up to 152",
         holder<ct::ShuiGuoShiWu>(),
         {},
         200,
         155,
         Expect().centre(223).bottom(152)},
        {"display: past the left end wall",
         holder<ct::ShuiGuoShiWu>(),
         {},
         -463.5,
         100,
         Expect().centre(-463).bottom(152)},
        {"display: a high item falls to -22", holder<ct::ShuiGuoShiWu>(), {}, 0, -200, Expect().bottom(-22)},
        {"display: 310 px tall", holder<ct::ShuiGuoShiWu>(), {}, 0, 100, Expect().size(40, 310).refused()},
        {"display: 260 px drawn 1.2 times",
         holder<ct::ShuiGuoShiWu>(),
         {},
         0,
         100,
         Expect().size(40, 260).scale(1.2).refused()},
        // The little cabinets: the top or the inner shelf.
        {"floor-2 cabinet: 240 wide on its top, stays", holder<f2::XiaoGui>(), books, 0, -90,
         Expect().size(240, 40).in("top")},
        {"floor-3 cabinet: 240 wide is too wide", holder<f3::XiaoGui>(), books, 0, -90,
         Expect().size(240, 40).refused()},
        {"floor-4 cabinet: 240 wide is too wide", holder<f4::XiaoGui>(), books, 0, -90,
         Expect().size(240, 40).refused()},
        {"floor-3 cabinet: onto its top at -103", holder<f3::XiaoGui>(), books, 0, -130,
         Expect().bottom(-103).in("top")},
        {"floor-4 cabinet: onto its inner shelf at 41", holder<f4::XiaoGui>(), books, 0, 10,
         Expect().size(40, 30).bottom(41).in("inner")},
        {"floor-2 cabinet: too tall for the inner shelf", holder<f2::XiaoGui>(), books, 0, 20,
         Expect().size(40, 60).refused()},
        {"floor-2 cabinet: no wheelchair", holder<f2::XiaoGui>(), books, 0, -120,
         Expect().kind(Constant::TYPE_LUN_YI).refused()},
        // The outpatient cabinet.
        {"outpatient cabinet: -110 stays", holder<mz::GuiZi>(), {}, 0, -110, Expect()},
        {"outpatient cabinet: 0 stays", holder<mz::GuiZi>(), {}, 0, 0, Expect()},
        {"outpatient cabinet: -50 falls to -13", holder<mz::GuiZi>(), {}, 0, -50, Expect().bottom(-13)},
        {"outpatient cabinet: -140 falls to -134", holder<mz::GuiZi>(), {}, 0, -140, Expect().bottom(-134)},
        {"outpatient cabinet: 50 falls to 123", holder<mz::GuiZi>(), {}, 0, 50, Expect().bottom(123)},
        // The mother-and-baby shelf units.
        {"shelf unit: upper part, -95 lifted to -101", holder<my::ChuGui1>(), {}, 100, -95, Expect().bottom(-101)},
        {"shelf unit: upper part, -200 falls to -148", holder<my::ChuGui1>(), {}, 100, -200, Expect().bottom(-148)},
        {"shelf unit: straddling 5, pushed right", holder<my::ChuGui1>(), {}, 5, 50, Expect().size(20, 40).centre(15)},
        {"shelf unit: against its right end",
         holder<my::ChuGui1>(),
         {},
         230,
         20,
         Expect().size(20, 40).centre(227).bottom(32)},
        {"shelf unit: no baby", holder<my::ChuGui1>(), {}, 100, 50, Expect().kind(Constant::TYPE_BABY).refused()},
        {"wide shelf unit: upper shelf, falls to -45", holder<my::ChuGui2>(), books, 0, -100, Expect().bottom(-45)},
        {"wide shelf unit: upper shelf, lifted to 29", holder<my::ChuGui2>(), books, 0, 35, Expect().bottom(29)},
        {"wide shelf unit: straddling -102, pushed left; falls to 156", holder<my::ChuGui2>(), books, -100, 100,
         Expect().size(20, 40).centre(-112).bottom(156)},
        // The eye and dental cabinets.
        {"glasses cabinet: -100 stays", holder<yk::GlassGui>(), {}, 0, -100, Expect().kind(GLASSES)},
        {"glasses cabinet: -50 falls to 8", holder<yk::GlassGui>(), {}, 0, -50, Expect().kind(GLASSES).bottom(8)},
        {"glasses cabinet: pushed off its left side",
         holder<yk::GlassGui>(),
         {},
         -138,
         100,
         Expect().size(30, 40).kind(GLASSES).centre(-124).bottom(168)},
        {"glasses cabinet: only glasses", holder<yk::GlassGui>(), {}, 0, -50, Expect().refused()},
        {"dental cabinet: 200 tall", holder<yk::YaGui>(), {}, 0, 100, Expect().size(40, 200).refused()},
        {"dental cabinet: 199 tall, below its shelf, stays", holder<yk::YaGui>(), {}, 0, 100, Expect().size(40, 199)},
        {"dental cabinet: 0 falls to 76", holder<yk::YaGui>(), {}, 0, 0, Expect().bottom(76)},
        {"cabinet top: the pointer 25 px from its holder",
         holder<yk::XiaoGuiTop>(),
         {},
         45,
         100,
         Expect().size(10, 80).kind(Constant::TYPE_SHI_LI_GUN).at(20, 107).behindAll()},
        {"cabinet top: the pointer 35 px away rests on 224",
         holder<yk::XiaoGuiTop>(),
         {},
         55,
         100,
         Expect().size(10, 80).kind(Constant::TYPE_SHI_LI_GUN).bottom(224)},
        {"cabinet top: the occluder near its holder",
         holder<yk::XiaoGuiTop>(),
         {},
         120,
         150,
         Expect().size(30, 30).kind(Constant::TYPE_SHI_LI_ZHE_YAN).at(132, 129).behindAll()},
        {"cabinet top: anything else on 224", holder<yk::XiaoGuiTop>(), {}, 20, 100, Expect().bottom(224)},
        // Slot holders.
        {"report holder: y -37, the first slot",
         holder<f2::ReporterC>(),
         {"r1", "r2"},
         30,
         -37,
         Expect().kind(SHEET).at(0, -89).in("r1Layer")},
        {"report holder: y -36, the second slot",
         holder<f2::ReporterC>(),
         {"r1", "r2"},
         30,
         -36,
         Expect().kind(SHEET).at(0, 36).in("r2Layer")},
        {"report holder: only report sheets", holder<f2::ReporterC>(), {"r1", "r2"}, 0, 0, Expect().refused()},
        {"card holder: takes no item of the game",
         holder<f3::InfoCardC>(),
         {"card"},
         0,
         0,
         Expect().kind(Constant::TYPE_PHOTO).refused()},
        {"card holder: a card, were there one",
         holder<f3::InfoCardC>(),
         {"card"},
         20,
         40,
         Expect().kind(Constant::TYPE_INFO_CARD).at(0, -14).in("cardLayer")},
        {"report rack: to x 5, bottom 65",
         holder<my::BaoGaoJia>(),
         {"reporter"},
         30,
         0,
         Expect().kind(SHEET).at(5, 65).in("reporterLayer")},
        {"report rack: centre 50 away", holder<my::BaoGaoJia>(), {"reporter"}, 50, 0, Expect().kind(SHEET).refused()},
        {"test-tube rack: exactly 45, behind its drawn parts",
         holder<ss::ShiGuanJia>(),
         {"shiGuan1", "shiGuan2"},
         0,
         0,
         Expect().kind(Constant::TYPE_SHI_GUAN).bottom(45).in("inner")},
        {"test-tube rack: too high",
         holder<ss::ShiGuanJia>(),
         {"shiGuan1", "shiGuan2"},
         0,
         -49,
         Expect().kind(Constant::TYPE_SHI_GUAN).refused()},
        // The wall rack's hooks (measured in its container).
        {"wall rack: a crutch 150 px from both hooks hangs on the first", holder<f4::WallC>(), container, 36,
         47 + std::sqrt(150 * 150 - 46 * 46), Expect().kind(Constant::TYPE_GUAI_GUN).at(-10, 47).in("container")},
        {"wall rack: 242 px from the first hook, 150 from the second", holder<f4::WallC>(), container, 232, 47,
         Expect().kind(Constant::TYPE_GUAI_GUN).at(82, 47).in("container")},
        {"wall rack: a crutch far from both, where a plain item hangs", holder<f4::WallC>(), container, -200, -100,
         Expect().kind(Constant::TYPE_GUAI_GUN).refused()},
        {"wall rack: a sock nearer its second hook takes the first", holder<f4::WallC>(), container, -134, 100,
         Expect().kind(Constant::TYPE_BENG_DAI_WA).at(-238, 73).in("container")},
        {"wall rack: the walking stick on its hook", holder<f4::WallC>(), container, 300, 100,
         Expect().kind(Constant::TYPE_GUAI_ZHANG).at(206, 0).in("container")},
        {"wall rack: a plain item on its shelf at -92", holder<f4::WallC>(), container, -200, -120,
         Expect().bottom(-92).in("container")},
        {"wall rack: a plain item between its shelves", holder<f4::WallC>(), container, -80, -120, Expect().refused()},
    };
    // All rows share one floor and put their piece on the same spot, so each row must clear away
    // both piece and item before the next one starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Holder> piece = c.make();
        std::shared_ptr<rt::Sprite> drawnContainer;
        for (const std::string& name : c.parts) {
            auto p = part(name);
            // The 30 px offset makes container coordinates differ from piece coordinates. A holder
            // that mixed up the two would be 30 px out vertically instead of passing by chance.
            if (name == "container") {
                drawnContainer = p;
                p->setY(30);
            }
            piece->addChild(p);
        }
        // Added last but still before onConstructed, so any layers the piece makes there have a
        // drawn part to be ordered against.
        piece->addChild(part("front"));  // a drawn part over the props
        // Has to follow the addChild calls, because this is where the piece looks for its named
        // parts and sorts them into layers.
        piece->onConstructed();
        piece->setPosition(1000 - BaseFloor::MARGIN, 600);
        floor->childContainer->addChild(piece);
        // The space in which the row's start and its expected rectangle are both measured, so the
        // two can be compared directly.
        const rt::DisplayObjectContainer& space =
            drawnContainer ? static_cast<const rt::DisplayObjectContainer&>(*drawnContainer) : *piece;
        auto item = std::make_shared<Box>(c.o.w_, c.o.h_, c.o.kind_);
        // The item starts as a child of the floor's container, not of the piece, so the row's
        // point is converted by way of global coordinates. For the toy stand row at (12, -100),
        // the piece stands at y 600 and the item therefore starts at y 500.
        rt::Point at = floor->childContainer->globalToLocal(space.localToGlobal({c.centre, c.bottom}));
        item->setPosition(at.x, at.y);
        // Scaling works about the registration point, the bottom centre, so the item grows upwards
        // and sideways while its bottom stays put. The 260 px item drawn at 1.2 is 312 px tall and
        // is refused like the 310 px one.
        item->setScale(c.o.scale_);
        floor->childContainer->addChild(item);
        // What art-preview shows: where the piece says a plain item would rest.
        std::optional<rt::Rect> probed = piece->probe(item->getValidRect(piece->probeSpace()));
        // The probe above must come before this call, since the drop can move the item and give it
        // another parent, and the probe needs the rectangle as it was let go.
        floor->handleDrop(dragOf(item));
        // A change of parent is the sign of acceptance: a refused item is still a child of the
        // floor's container.
        bool taken = item->parent() != floor->childContainer.get();
        EXPECT_EQ(taken, c.o.taken_);
        // Without an accepted item there is no resting place to check. A row whose outcome was
        // wrong also leaves here, already reported by the expectation above, so it adds no
        // misleading position failures.
        if (!taken || !c.o.taken_) {
            item->removeFromParent();
            piece->removeFromParent();
            continue;
        }
        // Resting places are measured at natural size. The one row that sets another scale expects
        // a refusal and does not get this far.
        item->setScale(1);
        // Lets the fall or push finish first; measured earlier, the item could still be on its
        // way.
        settle(*item);
        const rt::DisplayObjectContainer* parent = item->parent();
        // An empty parent_ stands for the piece itself. Layers are compared by name, since the
        // piece makes them and the row has no pointer to them.
        EXPECT_EQ(parent->name(), c.o.parent_.empty() ? piece->name() : c.o.parent_);
        // Rows with at() check the registration point in the new parent's coordinates. The others
        // check the valid rectangle in the row's space, and an open centre or bottom falls back to
        // the starting value, so a bare Expect() demands that the item has not moved.
        if (!std::isnan(c.o.atX_)) {
            EXPECT_NEAR(item->x(), c.o.atX_, 1e-6);
            EXPECT_NEAR(item->y(), c.o.atY_, 1e-6);
        } else {
            rt::Rect r = item->getValidRect(space);
            EXPECT_NEAR((r.left() + r.right()) / 2, std::isnan(c.o.centre_) ? c.centre : c.o.centre_, 1e-6);
            EXPECT_NEAR(r.bottom(), std::isnan(c.o.bottom_) ? c.bottom : c.o.bottom_, 1e-6);
        }
        // Hung tools and walking aids have their own places, which the probe of a plain item leaves out.
        const std::int32_t ownPlaces[] = {Constant::TYPE_GUAI_ZHANG, Constant::TYPE_GUAI_GUN,
                                          Constant::TYPE_BENG_DAI_WA, Constant::TYPE_SHI_LI_GUN,
                                          Constant::TYPE_SHI_LI_ZHE_YAN};
        // For every other kind the probe must agree with the real drop. The left edge and the
        // bottom are compared in the probe's own space, which need not be the one the row is
        // measured in.
        if (std::find(std::begin(ownPlaces), std::end(ownPlaces), c.o.kind_) == std::end(ownPlaces)) {
            rt::Rect r = item->getValidRect(piece->probeSpace());
            // A failed ASSERT leaves the whole test function, so the remaining rows do not run. It
            // has to be fatal because the next lines dereference the optional.
            ASSERT_TRUE(probed.has_value()) << "the probe refuses what the piece takes";
            EXPECT_NEAR(probed->x, r.x, 1e-6);
            EXPECT_NEAR(probed->bottom(), r.bottom(), 1e-6);
        }
        if (c.o.behindAll_) {
            EXPECT_EQ(parent->getChildIndex(item.get()), 0);
        }
        // The piece holds the item by now, so the item is detached from it before the piece leaves
        // the floor.
        item->removeFromParent();
        piece->removeFromParent();
    }
}

// The ellipse has its centre at (6, 94), a half width of 315 and a half height of 129, and the toy
// stand rows match its rim. At x 250 the lower rim lies at 94 + 129 * sqrt(1 - (244 / 315)^2),
// about 175.6, so a bottom of 170 is taken there and 176 is refused.
TEST(Eclipse, RimsAreNotNumbersOutsideTheSpan) {
    hospital::vo::Eclipse e({6, 94}, 315, 129);
    // Returns the upper rim first, as y grows downwards: at the centre column that is -35, then
    // 223.
    auto [upper, lower] = e.getY(6);
    EXPECT_DOUBLE_EQ(upper, 94 - 129);
    EXPECT_DOUBLE_EQ(lower, 94 + 129);
    // The right end is at 6 + 315 = 321, so 322 is one pixel outside the span and no rim exists
    // there. Callers have to expect NaN, with which every ordered comparison is false.
    EXPECT_TRUE(std::isnan(e.getY(6 + 316).first));
    // The rim itself counts as inside: 223 is the lowest point of the ellipse.
    EXPECT_TRUE(e.contains({6, 223}));
    EXPECT_FALSE(e.contains({400, 94}));
    // Angle 0 is the right end of the horizontal axis.
    rt::Point right = e.getPoint(0);
    EXPECT_DOUBLE_EQ(right.x, 321);
    EXPECT_DOUBLE_EQ(right.y, 94);
}

TEST_F(ShelvesTest, PropsGoIntoTheirLayersAndSlotsKeepTheirDepth) {
    // The little cabinet: books into the inner shelf, the top's prop into the top layer over it.
    auto cabinet = std::make_shared<f3::XiaoGui>();
    // The parts go in before onConstructed, which looks them up by name. The inner and top layers
    // are not added here; the cabinet makes them itself.
    for (const char* name : {"book1", "book2", "book3", "book"}) cabinet->addChild(part(name));
    cabinet->onConstructed();
    auto inner = cabinet->getChildByNameAs<rt::DisplayObjectContainer>("inner");
    auto top = cabinet->getChildByNameAs<rt::DisplayObjectContainer>("top");
    // Fatal, because the checks below dereference both layers.
    ASSERT_TRUE(inner && top);
    // Exactly the three numbered books; "book" belongs to the top and must not be counted here.
    EXPECT_EQ(inner->numChildren(), 3);
    EXPECT_EQ(top->getChildByName("book")->parent(), top.get());
    // A higher child index is drawn later, and so in front.
    EXPECT_GT(cabinet->getChildIndex(top.get()), cabinet->getChildIndex(inner.get()));

    // The report holder's slots stand where their sheets were drawn, between the drawn parts.
    auto rack = std::make_shared<f2::ReporterC>();
    // The sheets alternate with other parts so that the order check can tell a layer put in its
    // sheet's place from one simply added at the front or the back.
    rack->addChild(part("back"));
    rack->addChild(part("r1", 0, -60));
    rack->addChild(part("middle"));
    rack->addChild(part("r2", 0, 60));
    rack->addChild(part("front"));
    rack->onConstructed();
    std::vector<std::string> order;
    for (int i = 0; i < rack->numChildren(); ++i) order.push_back(rack->getChildAt(i)->name());
    EXPECT_THAT(order, ::testing::ElementsAre("back", "r1Layer", "middle", "r2Layer", "front"));
    // The sheet keeps the y it was drawn at when it moves into its layer.
    EXPECT_EQ(rack->getChildByNameAs<rt::DisplayObjectContainer>("r2Layer")->getChildByName("r2")->y(), 60);

    // The test-tube rack's layer lies beneath every drawn part.
    auto tubes = std::make_shared<ss::ShiGuanJia>();
    // The stand is added first, so finding "inner" at index 0 shows that the layer was put beneath
    // it and not merely added before the tubes.
    tubes->addChild(part("stand"));
    tubes->addChild(part("shiGuan1"));
    tubes->addChild(part("shiGuan2"));
    tubes->onConstructed();
    EXPECT_EQ(tubes->getChildAt(0)->name(), "inner");
    // Only the two tubes move into the layer; the stand stays a direct child of the rack.
    EXPECT_EQ(tubes->getChildByNameAs<rt::DisplayObjectContainer>("inner")->numChildren(), 2);
}

TEST_F(ShelvesTest, TwoSheetsInOneSlotRestOnTheSameSpotTheLaterInFront) {
    auto rack = std::make_shared<f2::ReporterC>();
    rack->addChild(part("r1"));
    rack->addChild(part("r2"));
    rack->onConstructed();
    rack->setPosition(1000 - BaseFloor::MARGIN, 600);
    floor->childContainer->addChild(rack);
    std::shared_ptr<Box> sheets[2];
    for (int i = 0; i < 2; ++i) {
        sheets[i] = std::make_shared<Box>(40, 40, Constant::TYPE_BAO_GAO_DAN);
        // The sheets start 10 px to the right and 10 px to the left of the rack's origin, so an
        // equal x afterwards can only come from the slot. Both bottoms are at 80 in the rack's
        // coordinates, well below the -36 at which the second slot begins in the table above.
        sheets[i]->setPosition(rack->x() + 10 - 20 * i, rack->y() + 80);
        floor->childContainer->addChild(sheets[i]);
        floor->handleDrop(dragOf(sheets[i]));
        // The first sheet is at rest before the second one is dropped, so the slot is already
        // occupied by then.
        settle(*sheets[i]);
    }
    // Equal parents alone would also hold if both sheets were refused and stayed on the floor; in
    // that case the x check below fails, because they were let go 20 px apart.
    ASSERT_EQ(sheets[0]->parent(), sheets[1]->parent());
    EXPECT_EQ(sheets[0]->x(), sheets[1]->x());
    EXPECT_EQ(sheets[0]->y(), sheets[1]->y());
    // The later sheet must lie over the earlier one, which means a higher index in the shared
    // layer.
    EXPECT_GT(sheets[1]->parent()->getChildIndex(sheets[1].get()), sheets[1]->parent()->getChildIndex(sheets[0].get()));
}

}  // namespace
}  // namespace objects_test
