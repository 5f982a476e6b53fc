// Wardrobes: garments taken off a hanger straight into a drag, hung on a
// hanger, and swapped (the old garment falls out and lands elsewhere).
#include "game/ui/menzhen/Cabinets.h"

#include <gmock/gmock.h>

#include "cabinets_fixture.h"
#include "game/ui/clothesstore/Cloth.h"
#include "game/ui/shoushushi/Cabinets.h"
#include "runtime/display/class_registry.h"

namespace objects_test {
namespace {

using hospital::ui::base::Wardrobe;
using hospital::ui::clothesstore::Cloth;

// Drives two kinds of wardrobe through taking, hanging and swapping garments. A hanger shows its
// garment as a frame, and a press on it turns that garment into a `Cloth` already in a drag. Held
// garments are also made directly with `garment` and released with `letGo`, which bypasses the
// pointer. The door must be tapped open before a hanger gives or takes anything. A swap has two
// stages: the old garment first appears inside the wardrobe, then leaves it within a few frames,
// so the checks before and after `frames(3)` differ on purpose.
class WardrobesTest : public CabinetsTest {
protected:
    // A garment of the given id held over a point of `space`.
    std::shared_ptr<Cloth> garment(int id, const rt::DisplayObject& space, rt::Point local) {
        auto cloth = rt::nodeAs<Cloth>(rt::ClassRegistry::instance().create(Cloth::CLASS_NAME));
        // The frame number is the garment's id, the same number that `clothId` and `garmentOn`
        // report.
        cloth->gotoAndStop(id);
        harness->dragLayer->addChild(cloth);
        // The point goes through stage coordinates, because `space` may be the wardrobe or its
        // inner container while the garment hangs in the drag layer.
        rt::Point at = harness->dragLayer->globalToLocal(space.localToGlobal(local));
        cloth->setPosition(at.x, at.y);
        return cloth;
    }
    // Lets a held garment go, as the game screen does at a release.
    void letGo(const std::shared_ptr<InteractiveObj>& item) {
        // The action goes first, while the garment is still in the drag layer; `handleDrop` may
        // then move it or take it out of the tree.
        item->doAction(InteractiveObj::action("DragStop"));
        floor->handleDrop(dragOf(item));
    }
    // The garments lying anywhere in the place.
    std::vector<std::shared_ptr<Cloth>> garmentsIn(const rt::DisplayObjectContainer& where) {
        std::vector<std::shared_ptr<Cloth>> found;
        for (int i = 0; i < where.numChildren(); ++i) {
            rt::NodePtr child = where.getChildAt(i);
            // A `Cloth` is counted and not searched further, while other containers are searched
            // to any depth. Visibility is not looked at, so hidden garments count too.
            if (auto cloth = rt::nodeAs<Cloth>(child)) found.push_back(cloth);
            else if (auto inner = rt::nodeAs<rt::DisplayObjectContainer>(child)) {
                auto more = garmentsIn(*inner);
                found.insert(found.end(), more.begin(), more.end());
            }
        }
        return found;
    }
    static rt::Point middleOf(const rt::DisplayObject& part, const rt::DisplayObject& space) {
        // The bounds are measured in `space`, so the result can serve directly as a press point
        // when `space` is the stage.
        rt::Rect r = part.getBounds(&space);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

TEST_F(WardrobesTest, APressTakesTheGarmentOffIntoTheFingersDragAndLeavesTheHangerEmpty) {
    auto wardrobe = place<hospital::ui::menzhen::YiGui1>("ui.menzhen.YiGui1", 700, 880);
    ASSERT_EQ(wardrobe->hangers().size(), 2u);
    const auto& top = wardrobe->hangers()[0];
    EXPECT_EQ(Wardrobe::garmentOn(*top), 3);
    EXPECT_EQ(Wardrobe::garmentOn(*wardrobe->hangers()[1]), 2);
    EXPECT_GE(top->totalFrames(), 26) << "a frame per garment the characters wear, and the empty hanger";

    tapOn(*wardrobe->door());
    // The point is measured while the garment hangs there and used again for the second press, so
    // both presses hit the same spot even though the hanger's picture changes.
    rt::Point p = middleOf(*top, *stage);
    rt::InputInjector input(*stage);
    input.down(p.x, p.y);
    ASSERT_EQ(harness->drags.size(), 1u);
    auto cloth = rt::nodeAs<Cloth>(harness->drags[0]->view);
    ASSERT_TRUE(cloth);
    EXPECT_EQ(cloth->clothId(), 3);
    EXPECT_TRUE(cloth->isExpanded()) << "spread out in the finger, never told SELECTED";
    EXPECT_EQ(cloth->scaleX(), 1);
    EXPECT_EQ(harness->drags[0]->touchedId, hospital::vo::Constant::DEFAULT_TOUCHED_ID);
    EXPECT_EQ(Wardrobe::garmentOn(*top), 0);
    // The last frame is the empty hanger, which `garmentOn` reports as 0.
    EXPECT_EQ(top->currentFrame(), top->totalFrames());
    input.move(p.x + 500, p.y + 300);
    // The release is 500 to the right and 300 down, away from the wardrobe, so the garment is not
    // hung up again and the hanger stays empty for the next press.
    input.up(p.x + 500, p.y + 300);

    input.down(p.x, p.y);
    EXPECT_EQ(harness->drags.size(), 0u) << "an empty hanger gives nothing";
    input.up(p.x, p.y);
}

TEST_F(WardrobesTest, AGarmentHangsOnTheNearerHangerAndTheOneThereFallsOutElsewhere) {
    auto wardrobe = place<hospital::ui::menzhen::YiGui1>("ui.menzhen.YiGui1", 700, 880);
    const auto& top = wardrobe->hangers()[0];
    const auto& bottom = wardrobe->hangers()[1];
    // The midpoint between the hangers decides which is nearer. One pixel above it favours the
    // upper hanger, one pixel below it the lower.
    double mid = (top->y() + bottom->y()) / 2;

    // The garment is level with the upper hanger, a spot that would suit it, so the shut door is
    // the reason it is not taken.
    auto shut = garment(7, *wardrobe, {0, top->y()});
    letGo(shut);
    EXPECT_FALSE(inside(*shut, *wardrobe)) << "shut, it takes nothing";
    tapOn(*wardrobe->door());
    ASSERT_TRUE(wardrobe->isOpen());

    auto aside = garment(7, *wardrobe, {120, top->y()});
    letGo(aside);
    EXPECT_FALSE(inside(*aside, *wardrobe)) << "120 px to the side";
    EXPECT_EQ(Wardrobe::garmentOn(*top), 3);

    // Just above the midpoint: the upper hanger, holding 3, which falls out.
    auto seven = garment(7, *wardrobe, {10, mid - 1});
    letGo(seven);
    EXPECT_EQ(Wardrobe::garmentOn(*top), 7);
    // The hanger now shows garment 7 by its frame, so the dropped object is no longer needed and
    // leaves the tree.
    EXPECT_EQ(seven->parent(), nullptr);
    EXPECT_FALSE(seven->isPressable()) << "the hung one is done with";
    auto fallen = garmentsIn(*wardrobe);
    ASSERT_EQ(fallen.size(), 1u);
    EXPECT_EQ(fallen[0]->clothId(), 3);
    // The old garment appears exactly at the hanger's origin. This has to be read before any frame
    // runs, since it is then moved out of the wardrobe.
    EXPECT_NEAR(fallen[0]->x(), top->x(), 1e-9);
    EXPECT_NEAR(fallen[0]->y(), top->y(), 1e-9);
    frames(3);
    EXPECT_EQ(harness->dragDrops, 1) << "handed back with the wardrobe as its last handler";
    EXPECT_FALSE(inside(*fallen[0], *wardrobe));
    EXPECT_FALSE(fallen[0]->isExpanded()) << "it lies folded";
    // The fallen garment starts within reach of the hanger it came from. Were it offered to this
    // wardrobe again, 3 and 7 could keep changing places.
    EXPECT_EQ(Wardrobe::garmentOn(*top), 7) << "never back onto the same wardrobe";

    // Just below the midpoint: the lower hanger, emptied first, so nothing falls.
    rt::Point p = middleOf(*bottom, *stage);
    // The press itself empties the lower hanger, so garment 2 comes back to a free hanger and
    // there is nothing to swap.
    rt::InputInjector(*stage).down(p.x, p.y);
    ASSERT_EQ(harness->drags.size(), 1u);
    auto two = rt::nodeAs<Cloth>(harness->drags[0]->view);
    rt::Point below = wardrobe->localToGlobal({-10, mid + 1});
    rt::InputInjector(*stage).move(below.x, below.y);
    rt::InputInjector(*stage).up(below.x, below.y);
    EXPECT_EQ(Wardrobe::garmentOn(*bottom), 2);
    frames(3);
    // The count is still 1 from the first swap; an ordinary release by the finger does not add to
    // it.
    EXPECT_EQ(harness->dragDrops, 1) << "no garment fell out of the empty hanger";

    auto notCloth = dropAt(*wardrobe, 0, top->y());
    EXPECT_FALSE(inside(*notCloth, *wardrobe)) << "garments only";
}

TEST_F(WardrobesTest, AGownWardrobeShowsItsHangerAndShelvesOnlyWhileOpen) {
    auto wardrobe = place<hospital::ui::shoushushi::YiChu1>("ui.shoushushi.YiChu1", 700, 500);
    auto container = wardrobe->getChildByNameAs<rt::DisplayObjectContainer>("container");
    ASSERT_TRUE(container);
    ASSERT_EQ(wardrobe->hangers().size(), 1u);
    const auto& hanger = wardrobe->hangers()[0];
    EXPECT_EQ(Wardrobe::garmentOn(*hanger), 5);
    EXPECT_FALSE(container->visible());

    rt::Point p = middleOf(*hanger, *stage);
    rt::InputInjector(*stage).down(p.x, p.y);
    EXPECT_TRUE(harness->drags.empty()) << "the hanger is out of reach behind the shut door";
    rt::InputInjector(*stage).up(p.x + 600, p.y);  // let go elsewhere: no tap on the door
    // The same drop height, 50, is taken once the door is open, as the second row of `shelves`
    // shows.
    auto shut = dropAt(*wardrobe, 0, 50);
    EXPECT_FALSE(inside(*shut, *wardrobe));

    tapOn(*wardrobe->door());
    EXPECT_TRUE(container->visible());
    EXPECT_EQ(Wardrobe::garmentOn(*hanger), 5) << "as it was left";

    struct {
        double bottom, rest;
    } shelves[] = {{-100, -48}, {50, 118}, {140, 140}, {200, 270}, {-20, -20}};
    for (const auto& row : shelves) {
        SCOPED_TRACE(row.bottom);
        auto item = dropAt(*wardrobe, 0, row.bottom);
        // Items go into the inner container and not the wardrobe itself, so they are hidden along
        // with it when the door shuts.
        ASSERT_EQ(item->parent(), container.get());
        settle(*item);
        EXPECT_NEAR(item->getValidRect(*wardrobe).bottom(), row.rest, 1e-6);
    }
    auto person = dropAt(*wardrobe, 0, 50, 40, 40, hospital::vo::Constant::TYPE_PERSON);
    EXPECT_FALSE(inside(*person, *wardrobe));

    // A garment far from the hanger lies on a shelf; one near it is hung, the old one falling out.
    auto far = garment(9, *wardrobe, {0, 100});
    letGo(far);
    EXPECT_EQ(far->parent(), container.get());
    settle(*far);
    EXPECT_EQ(Wardrobe::garmentOn(*hanger), 5);
    // The point is given in the container's coordinates, the same ones as the hanger's x and y. An
    // offset of 20 across and 60 down still counts as near.
    auto near = garment(9, *container, {hanger->x() + 20, hanger->y() + 60});
    letGo(near);
    EXPECT_EQ(Wardrobe::garmentOn(*hanger), 9);
    auto fallen = garmentsIn(*container);
    // `near` is not among them, as it became the hanger's frame. The two are the 9 on the shelf
    // and the old 5.
    ASSERT_EQ(fallen.size(), 2u) << "the one on the shelf and the one that fell";
    frames(3);
    EXPECT_EQ(garmentsIn(*container).size(), 1u) << "the fallen one left the wardrobe";

    tapOn(*wardrobe->door());
    EXPECT_FALSE(container->visible());
}

}  // namespace
}  // namespace objects_test
