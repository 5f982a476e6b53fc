// The open holders: what each takes and where a dropped item comes to rest,
// one row per case, each holder built bare with the parts its row reaches.
#include "game/ui/bingfang/Holders.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>

#include "game/ui/canting/Holders.h"
#include "game/ui/f3/Holders.h"
#include "game/ui/f4/Holders.h"
#include "game/ui/menzhen/Holders.h"
#include "game/ui/muyingshi/Holders.h"
#include "game/ui/shoushushi/Holders.h"
#include "game/ui/yake/Holders.h"
#include "game/vo/Constant.h"
#include "objects_fixture.h"

namespace objects_test {
namespace {

using hospital::ui::base::Holder;
using hospital::vo::Constant;

// Returns a maker and not an object, so a table row can name a holder type while the loop builds a
// fresh one for each case. T needs a default constructor and must derive from Holder.
template <class T>
std::function<std::shared_ptr<Holder>()> holder() {
    return [] { return std::make_shared<T>(); };
}

class HoldersTest : public ObjectsTest {
protected:
    HoldersTest() { floor = makeFloor(); }
    std::shared_ptr<BaseFloor> floor;
};

// Each row drops a rectangle at a given centre and bottom, then checks whether the holder took it
// and where it came to rest, both measured in the holder's own coordinates.
TEST_F(HoldersTest, EachHolderTakesWhatItsBoxHoldsAndSettlesItByItsRule) {
    namespace bf = hospital::ui::bingfang;
    // Holds what a row expects, with the common case as default: a 40 x 40 item of kind 0 that is
    // taken and stays where it was let go. A row names only what differs.
    struct Expect {
        double w_ = 40, h_ = 40;
        bool taken_ = true;
        double restCentre_ = NAN, restBottom_ = NAN;  // NAN: where it was let go
        std::int32_t kind_ = 0;
        double containerY_ = 0;  // a drawn `container` this far down, when the holder uses one
        // Assigns, then returns the object through the comma operator, so calls can be chained
        // inside a table row. The underscore on the fields leaves the plain names free for these
        // setters.
        Expect& w(double v) { return w_ = v, *this; }
        Expect& h(double v) { return h_ = v, *this; }
        Expect& taken(bool v) { return taken_ = v, *this; }
        Expect& restCentre(double v) { return restCentre_ = v, *this; }
        Expect& restBottom(double v) { return restBottom_ = v, *this; }
        Expect& kind(std::int32_t v) { return kind_ = v, *this; }
        // Only a value other than 0 makes the loop add a container. With -150 the long desk's
        // level 154 lies at 154 - 150 = 4 in the holder, which is the bottom its row expects.
        Expect& containerY(double v) { return containerY_ = v, *this; }
    };
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Holder>()> make;
        // The bottom grows downward: on the bedside table -40 lies above the band and falls to
        // -18, while -5 lies below it and is lifted to -11.
        double centre, bottom;  // of the dropped rectangle, in the holder
        Expect o;
    } cases[] = {
        {"bedside table: above its band, falls to -18", holder<bf::Desk1>(), 0, -40, Expect().restBottom(-18)},
        {"bedside table: below its band, lifted to -11", holder<bf::Desk1>(), 0, -5, Expect().restBottom(-11)},
        {"bedside table: inside its band, stays", holder<bf::Desk1>(), 0, -15, Expect().restBottom(-15)},
        {"bedside table: centre at its right end", holder<bf::Desk1>(), 107, -15, Expect().taken(false)},
        {"bedside table: bottom on its edge", holder<bf::Desk1>(), 0, 0, Expect().taken(false)},
        {"bedside table: the stretcher", holder<bf::Desk1>(), 0, -15,
         Expect().taken(false).kind(Constant::TYPE_DAN_JIA)},
        {"bed tray: stays where let go", holder<bf::LittleDesk>(), 30, -40, Expect().restCentre(30).restBottom(-40)},
        {"bed tray: too low", holder<bf::LittleDesk>(), 0, 4, Expect().taken(false)},
        {"food counter: onto level 0", holder<hospital::ui::canting::FoodHolder>(), 100, -30, Expect().restBottom(0)},
        {"microwave top: lifted to 85", holder<hospital::ui::canting::WeiBoLuTop>(), 0, 90, Expect().restBottom(85)},
        {"microwave top: a bottom at 93 is refused", holder<hospital::ui::canting::WeiBoLuTop>(), 0, 93,
         Expect().taken(false)},
        {"microwave top: exactly 85", holder<hospital::ui::canting::WeiBoLuTop>(), 0, 60, Expect().restBottom(85)},
        {"tea table: takes the wheelchair and leaves it", holder<hospital::ui::f3::Table>(), 0, -40,
         Expect().restBottom(-40).kind(Constant::TYPE_LUN_YI)},
        {"tea table: no mobile bin", holder<hospital::ui::f3::Table>(), 0, -40,
         Expect().taken(false).kind(Constant::TYPE_YI_DONG_LA_JI_TONG)},
        {"floor-4 desk: takes the mobile bin", holder<hospital::ui::f4::Desk>(), 0, 50,
         Expect().restBottom(50).kind(Constant::TYPE_YI_DONG_LA_JI_TONG)},
        {"floor-4 desk: no wheelchair", holder<hospital::ui::f4::Desk>(), 0, 50,
         Expect().taken(false).kind(Constant::TYPE_LUN_YI)},
        {"outpatient stand: slides onto -6 and falls onto 67", holder<hospital::ui::menzhen::DC1>(), 24, 20,
         Expect().restCentre(-6).restBottom(67)},
        {"outpatient stand: the second one alike", holder<hospital::ui::menzhen::DC2>(), -30, 80,
         Expect().restCentre(-6).restBottom(80)},
        {"outpatient cabinet top: falls to -95", holder<hospital::ui::menzhen::MenZhenGui>(), 0, -120,
         Expect().restBottom(-95)},
        {"outpatient cabinet top: lifted to -95", holder<hospital::ui::menzhen::MenZhenGui>(), 0, -89.5,
         Expect().restBottom(-95)},
        {"cupboard: onto level 51", holder<hospital::ui::muyingshi::ChuGui3>(), 0, 0, Expect().restBottom(51)},
        {"cupboard: no baby", holder<hospital::ui::muyingshi::ChuGui3>(), 0, 0,
         Expect().taken(false).kind(Constant::TYPE_BABY)},
        {"bath shelf: a tall item goes down until its top is at -90", holder<hospital::ui::muyingshi::XiYuYongPin>(), 0,
         60, Expect().w(40).h(170).restBottom(80)},
        {"bath shelf: a short one onto 70", holder<hospital::ui::muyingshi::XiYuYongPin>(), 0, 60,
         Expect().w(40).h(100).restBottom(70)},
        {"bath shelf: 180 tall is too tall", holder<hospital::ui::muyingshi::XiYuYongPin>(), 0, 60,
         Expect().w(40).h(180).taken(false)},
        {"bookshelf: exactly 24", holder<hospital::ui::shoushushi::BookStore>(), 0, 40, Expect().restBottom(24)},
        {"long desk: into 154..158 of its container", holder<hospital::ui::shoushushi::ObjDesk>(), 0, -10,
         Expect().restBottom(4).containerY(-150)},
        {"long desk: outside its container's box", holder<hospital::ui::shoushushi::ObjDesk>(), 0, 50,
         Expect().taken(false).containerY(-150)},
        {"dental tray: exactly 75", holder<hospital::ui::yake::YaKeTools>(), 0, 0,
         Expect().restBottom(75).containerY(-20)},
        {"decor desk takes nothing", holder<hospital::ui::muyingshi::Desk>(), 0, -10, Expect().taken(false)},
        {"play tent takes nothing", holder<hospital::ui::muyingshi::ZhangPeng>(), 0, -10, Expect().taken(false)},
        {"tool box takes nothing", holder<hospital::ui::shoushushi::ToolBox>(), 0, -10, Expect().taken(false)},
        {"decor robot takes nothing", holder<hospital::ui::yake::Robot>(), 0, -10, Expect().taken(false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new piece for every row, so nothing an earlier drop left in a holder can affect the
        // next.
        std::shared_ptr<Holder> piece = c.make();
        if (c.o.containerY_ != 0) {
            auto container = std::make_shared<rt::Sprite>();
            // The holder looks its parts up by name, so the sprite must carry this one.
            container->setName("container");
            container->setY(c.o.containerY_);
            piece->addChild(container);
        }
        // Runs after the container is in place, since this call is where a holder sets up the
        // parts it was given.
        piece->onConstructed();
        piece->setPosition(1000 - BaseFloor::MARGIN, 600);
        floor->childContainer->addChild(piece);
        auto item = std::make_shared<Box>(c.o.w_, c.o.h_, c.o.kind_);
        // The box's position is the middle of its bottom edge. The bed tray row with centre 30 and
        // bottom -40 therefore puts the item 30 px right of the piece and 40 px above its origin.
        item->setPosition(piece->x() + c.centre, piece->y() + c.bottom);
        floor->childContainer->addChild(item);
        // Hands the drop straight to the floor, which looks for a taker; no pointer or drag layer
        // is involved, so a row tests the holder's rule alone.
        floor->handleDrop(dragOf(item));
        // The item may sit in a layer inside the piece and not directly on it, so the question is
        // whether the piece contains it at any depth.
        EXPECT_EQ(piece->contains(item.get()), c.o.taken_);
        if (c.o.taken_) {
            // A taken item still has to slide or fall to its place, so the rectangle is read only
            // after its motions have ended. A refused item has no resting place to check.
            settle(*item);
            rt::Rect r = item->getValidRect(*piece);
            // NAN never equals itself, so isnan() picks the fallback. The outpatient stand gives
            // -6 and is held to it; the bed tray row without a special rule would be held to its
            // drop centre.
            EXPECT_NEAR((r.left() + r.right()) / 2, std::isnan(c.o.restCentre_) ? c.centre : c.o.restCentre_, 1e-6);
            EXPECT_NEAR(r.bottom(), std::isnan(c.o.restBottom_) ? c.bottom : c.o.restBottom_, 1e-6);
        }
        // Every row uses the same spot on the floor, so both must go, or the next drop could meet
        // the last piece.
        item->removeFromParent();
        piece->removeFromParent();
    }
}

// The two axes move at once: the item is let go with its centre at 24 and has to reach -6, a slide
// of 30 px to the left, while it falls from 20 to 67.
TEST_F(HoldersTest, TheStandSlidesAtOnePixelAMillisecondWhileTheItemFalls) {
    auto stand = std::make_shared<hospital::ui::menzhen::DC1>();
    stand->onConstructed();
    stand->setPosition(1000 - BaseFloor::MARGIN, 600);
    floor->childContainer->addChild(stand);
    auto item = std::make_shared<Box>(40, 40);
    item->setPosition(stand->x() + 24, stand->y() + 20);
    floor->childContainer->addChild(item);
    floor->handleDrop(dragOf(item));
    // The first 10 ms only set the baseline. The slide lasts 30 ms in all, so the second step is
    // still a full 10 px and is not cut short at the target.
    frame(10);
    double x = item->getValidRect(*stand).x;
    frame(10);
    EXPECT_NEAR(item->getValidRect(*stand).x, x - 10, 1e-6) << "10 px left in 10 ms";
    // A fall from rest covers less than 1 px in 20 ms, so most of the 47 px is still ahead when
    // the slide is two thirds done.
    EXPECT_LT(item->getValidRect(*stand).bottom(), 67) << "still falling";
    settle(*item);
    // x is the left edge; adding half of the 40 px width gives the centre, which the stand brings
    // to -6.
    EXPECT_NEAR(item->getValidRect(*stand).x + 20, -6, 1e-6);
}

// Two holders each get a prop that would take drops itself. The bedside table keeps the item from
// its prop, while the tea board asks its prop first.
TEST_F(HoldersTest, PropsMoveIntoTheInnerLayerAndItemsThereAreNotAskedFirst) {
    auto desk = std::make_shared<hospital::ui::bingfang::Desk1>();
    // Covers -40 to 0 above the table's origin, so the drop at -15 falls inside it. If the table
    // searched its inner layer, this prop would record the item.
    auto flower = std::make_shared<Table>(rt::Rect{-20, -40, 40, 40});  // a prop that would take drops itself
    flower->setName("flower");
    // Added before onConstructed(), because that call moves the children the desk already has into
    // the inner layer.
    desk->addChild(flower);
    desk->onConstructed();
    desk->setPosition(1000 - BaseFloor::MARGIN, 600);
    floor->childContainer->addChild(desk);
    auto inner = desk->getChildByNameAs<rt::DisplayObjectContainer>("inner");
    // An assertion and not an expectation, since the lines below dereference the layer.
    ASSERT_TRUE(inner);
    EXPECT_EQ(flower->parent(), inner.get());
    EXPECT_EQ(desk->getChildIndex(inner.get()), desk->numChildren() - 1) << "the inner layer is on top";
    auto item = std::make_shared<Box>();
    // A bottom at -15 is inside the bedside table's band, so the table itself accepts the item.
    item->setPosition(desk->x(), desk->y() - 15);
    floor->childContainer->addChild(item);
    floor->handleDrop(dragOf(item));
    EXPECT_TRUE(flower->taken.empty()) << "the bedside table's inner layer is not searched";
    // The taken item goes to the same layer as the flower, not directly onto the desk.
    EXPECT_EQ(item->parent(), inner.get());

    // The floor-3 tea board lists its inner layer: a prop there answers before the board.
    auto board = std::make_shared<hospital::ui::f3::HengBan>();
    // Covers -80 to 0 above the board, so the bag's bottom at -40 lies within it.
    auto cup = std::make_shared<Table>(rt::Rect{-20, -80, 40, 80});
    cup->setName("cup1");
    board->addChild(cup);
    board->onConstructed();
    // Stands 400 px to the right of the desk, which is still on the floor, so the desk is no
    // candidate for this drop.
    board->setPosition(1400 - BaseFloor::MARGIN, 600);
    floor->childContainer->addChild(board);
    auto bag = std::make_shared<Box>(20, 20);
    bag->setPosition(board->x(), board->y() - 40);
    floor->childContainer->addChild(bag);
    floor->handleDrop(dragOf(bag));
    // One entry shows that the drop reached the cup, and reached it once.
    EXPECT_EQ(cup->taken.size(), 1u);
}

}  // namespace
}  // namespace objects_test
