// Wearing and taking off: garments, masks, glasses, braces and hats put on by
// a drop, given back when another comes, taken off by a press into a drag.
#include <gmock/gmock.h>

#include "characters_fixture.h"
#include "game/ui/base/EatMouth.h"
#include "game/ui/clothesstore/Cloth.h"
#include "game/ui/clothesstore/Glass.h"
#include "game/ui/clothesstore/Hat.h"
#include "game/ui/yake/JiaYa.h"
#include "game/vo/Constant.h"
#include "runtime/display/class_registry.h"

namespace characters_test {
namespace {

using hospital::ui::clothesstore::Cloth;

// A stage point on the worn braces (one of their brackets).
rt::Point onBraces(const Person& p) { return p.parts().jiaYaClip->localToGlobal({4.5, -1}); }

// The frame doubles as the garment's number, so stopping at id is what makes this garment id.
std::shared_ptr<Cloth> garment(int id) {
    auto c = rt::nodeAs<Cloth>(rt::ClassRegistry::instance().create(Cloth::CLASS_NAME));
    c->gotoAndStop(id);
    return c;
}

// Follows two changes of dress. At the first the character has no dropped garment to return, so an
// item with the starting number 8 is made. At the second lastCloth holds the garment dropped
// before, and that same object comes back.
TEST_F(CharacterTest, DressingGivesBackTheGarmentWornBefore) {
    auto p = person(3, 800, 800);
    auto first = garment(2);
    dropAt(*p, first, {0, -55});
    EXPECT_EQ(p->cloth(), 2);
    EXPECT_EQ(p->parts().clothesClips[0]->currentFrame(), 2);
    EXPECT_EQ(p->lastCloth(), first);
    EXPECT_FALSE(first->parent());
    // The starting garment comes back as a new garment item and slides 150 px left.
    auto given = std::find_if(p->children().begin(), p->children().end(),
                              [](const rt::NodePtr& c) { return rt::nodeAs<Cloth>(c) != nullptr; });
    // The garment just put on has no parent any more, so a Cloth found among the children here can
    // only be the one given back.
    ASSERT_NE(given, p->children().end());
    auto start = rt::nodeAs<Cloth>(*given);
    EXPECT_EQ(start->clothId(), 8);
    EXPECT_TRUE(start->isExpanded()) << "spread out until its drop ends";
    EXPECT_EQ(start->x(), p->parts().clothes->x());
    // Before this the returned garment still lies at the x of the worn clothes. The slide needs
    // time to run, and its end raises the event checked below, with the character as last handler.
    settle();
    EXPECT_NEAR(start->x(), p->parts().clothes->x() - 150, 1e-9);
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.back().view, start);
    EXPECT_EQ(raised.back().lastHandler, p.get());
    // Dressed again: the garment dropped the time before comes back.
    auto second = garment(4);
    dropAt(*p, second, {0, -55});
    EXPECT_EQ(p->cloth(), 4);
    // Checks the identity of the object as well as its number: the garment that was dropped
    // returns, not a copy with number 2.
    EXPECT_EQ(first->parent(), p.get());
    EXPECT_EQ(first->clothId(), 2);
}

// Runs one scenario over three kinds. The expected frame is the number of the second item, for
// example 3 for ui.shoushushi.KouZhao2, so it shows that the second replaced the first and did not
// merely push it out.
TEST_F(CharacterTest, ASecondMaskGlassesOrBracesGivesTheFirstBackWhereItWasWorn) {
    struct Row {
        const char* first;
        const char* second;
        rt::Point at;
        std::function<int(const Person&)> frame;
        int expected;
    } rows[] = {
        {"ui.menzhen.KouZhao1", "ui.shoushushi.KouZhao2", {0, -110},
         [](const Person& p) { return p.parts().kouZhaoClip->currentFrame(); }, 3},
        {"ui.yake.Glass1", "ui.yake.Glass4", {0, -150}, [](const Person& p) { return p.parts().glasses->currentFrame(); },
         4},
        {"ui.yake.JiaYa1", "ui.yake.JiaYa6", {0, -100}, [](const Person& p) { return p.parts().jiaYaClip->currentFrame(); },
         6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.first);
        auto p = person(7, 800, 800);
        auto a = item(row.first), b = item(row.second);
        dropAt(*p, a, row.at);
        dropAt(*p, b, row.at);
        EXPECT_EQ(row.frame(*p), row.expected);
        EXPECT_FALSE(b->parent());
        ASSERT_EQ(a->parent(), p.get());
        // The returned item is already a child of the character, but its event comes with the end
        // of its movement, so time has to pass before raised is read.
        settle(5);
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.back().view, a);
        EXPECT_EQ(raised.back().lastHandler, p.get());
        // Both resets keep the rows apart: the old character no longer stands where the next one
        // is put, and an event left over from this row cannot satisfy the next row's check.
        scene->removeChild(p.get());
        raised.clear();
    }
}

TEST_F(CharacterTest, MasksShowTheirOwnPictureFrame) {
    struct Row {
        const char* cls;
        int frame;
    } rows[] = {{"ui.menzhen.KouZhao1", 2}, {"ui.menzhen.KouZhao2", 1}, {"ui.shoushushi.KouZhao1", 4},
                {"ui.shoushushi.KouZhao2", 3}};
    auto p = person(10, 800, 800);
    for (const Row& row : rows) {
        dropAt(*p, item(row.cls), {0, -110});
        EXPECT_EQ(p->parts().kouZhaoClip->currentFrame(), row.frame) << row.cls;
    }
}

// Unlike garments and masks, a displaced hat raises its event during the drop itself. No frames
// are run between a drop and its checks here, so a delay would fail the test.
TEST_F(CharacterTest, AHatPushesOutTheHatOrTheHeadItemAtOnce) {
    auto p = person(2, 800, 800);
    // The character already keeps a hat object before anything is dropped on it, and that object
    // is the one that has to come out.
    auto own = p->lastHat();
    ASSERT_TRUE(own);
    auto hat = item("ui.hats.Hat9");
    dropAt(*p, hat, {0, -210});
    EXPECT_EQ(p->parts().hat->currentFrame(), 15);
    EXPECT_EQ(own->parent(), p.get());
    EXPECT_EQ(raised.back().type, "drag_drop") << "at once, without a move";
    EXPECT_EQ(raised.back().view, own);
    EXPECT_EQ(own->x(), 0) << "never placed: back at the character's origin";
    // Something on the head, then a hat: the head item goes at once.
    auto top = std::make_shared<Box>(0);
    dropAt(*p, top, {0, -140});
    auto cap = item("ui.shoushushi.Hat1");
    dropAt(*p, cap, {0, -210});
    EXPECT_EQ(p->parts().hat->currentFrame(), 5);
    EXPECT_EQ(raised.back().view, top);
}

// The worn glasses are a frame of the character's clip, while the dropped item is kept aside in
// lastGlass. A press must bring that item back as a child, raise one drag for it, clear lastGlass
// and set the clip to its last frame.
TEST_F(CharacterTest, PressingWornGlassesDragsExactlyThoseGlassesAndNotTheCharacter) {
    auto p = person(1, 800, 800);
    auto glasses = item("ui.yake.Glass2");
    dropAt(*p, glasses, {0, -150});
    EXPECT_EQ(p->parts().glasses->currentFrame(), 2);
    // Forgets what the drop raised, so that a count of one after the press rules out a second drag
    // for the character underneath.
    raised.clear();
    rt::Point at = onStage(*p, {-40, -152});
    rt::InputInjector(*stage).down(at.x, at.y);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].type, "drag_start");
    EXPECT_EQ(raised[0].view, glasses);
    EXPECT_EQ(raised[0].lastHandler, nullptr);
    EXPECT_EQ(raised[0].touchedId, hospital::vo::Constant::DEFAULT_TOUCHED_ID);
    EXPECT_EQ(raised[0].curPoint.x, at.x);
    EXPECT_EQ(glasses->parent(), p.get());
    // The glasses are still a child of the character, so their position is converted to the stage
    // before it is compared. Their origin must lie right under the pointer.
    rt::Point g = p->localToGlobal({glasses->x(), glasses->y()});
    EXPECT_NEAR(g.x, at.x, 1e-9);
    EXPECT_NEAR(g.y, at.y, 1e-9);
    EXPECT_EQ(glasses->scaleX(), 1);
    EXPECT_FALSE(p->lastGlass());
    EXPECT_EQ(p->parts().glasses->currentFrame(), p->parts().glasses->totalFrames());
    EXPECT_EQ(p->status(), Person::NORMAL) << "the character was not picked up";
    EXPECT_TRUE(played("FX_CLICK"));
}

// Each row uses two coordinate systems: dropAt is measured from the character and pressAt from the
// worn view. The view's last frame stands for nothing worn.
TEST_F(CharacterTest, APressOnEachWornThingHandsThatThingIntoADragAndShowsItOff) {
    struct Row {
        const char* cls;
        rt::Point dropAt;
        std::function<rt::MovieClip*(const Person&)> view;
        rt::Point pressAt;  // in the view's coordinates
    } rows[] = {
        {"ui.menzhen.KouZhao2", {0, -110}, [](const Person& p) { return p.parts().kouZhaoClip.get(); }, {0, 0}},
        {"ui.yake.Glass3", {0, -150}, [](const Person& p) { return p.parts().glasses.get(); }, {-40, 0}},
        {"ui.hats.Hat10", {0, -210}, [](const Person& p) { return p.parts().hat.get(); }, {0, -50}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cls);
        auto p = person(12, 800, 800);
        auto worn = item(row.cls);
        dropAt(*p, worn, row.dropAt);
        rt::MovieClip* view = row.view(*p);
        // Without this guard the last check of the row would also pass for an item that was never
        // put on, because the clip would have been on its last frame all along.
        ASSERT_NE(view->currentFrame(), view->totalFrames()) << "worn";
        raised.clear();
        rt::Point at = view->localToGlobal(row.pressAt);
        rt::InputInjector(*stage).down(at.x, at.y);
        // The button goes up with no frame in between, and still the press must have raised
        // exactly one event, the drag_start.
        rt::InputInjector(*stage).up(at.x, at.y);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0].type, "drag_start");
        EXPECT_EQ(raised[0].view, worn);
        EXPECT_EQ(worn->parent(), p.get());
        EXPECT_EQ(view->currentFrame(), view->totalFrames()) << "shows nothing worn";
        EXPECT_EQ(p->status(), Person::NORMAL);
        scene->removeChild(p.get());
    }
}

// This hat was never dropped by the test, so there is no item to compare with and the class name
// is checked instead. Character 4 has to yield ui.hats.Hat4.
TEST_F(CharacterTest, PressingItsOwnHatDragsAHatOfThatKind) {
    auto p = person(4, 800, 800);
    raised.clear();
    rt::Point at = onStage(*p, {2, -230});
    rt::InputInjector(*stage).down(at.x, at.y);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(rt::ClassRegistry::instance().className(*raised[0].view), "ui.hats.Hat4");
    EXPECT_FALSE(p->lastHat());
    EXPECT_EQ(p->parts().hat->currentFrame(), p->parts().hat->totalFrames());
    // Now nothing is worn there: the same press picks the character up.
    raised.clear();
    // The pointer has to go up first, so that the next down counts as a new press and not as part
    // of the one that took the hat.
    rt::InputInjector(*stage).up(at.x, at.y);
    rt::Point body = onStage(*p, {0, -60});
    rt::InputInjector(*stage).down(body.x, body.y);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].view, p);
}

// Sets the picture and the kept item at odds: the clip shows glasses while no glasses item stands
// behind it. The press must then fall through to the character, with no event that has an empty
// view.
TEST_F(CharacterTest, APressOnAWornViewWithNothingKeptBehindItHandsNoEmptyDrag) {
    auto p = person(6, 800, 800);
    // Frame 3 of the glasses is drawn, but no glasses were dropped.
    p->parts().glasses->gotoAndStop(3);
    raised.clear();
    // The point is given in the view's coordinates but onStage expects the character's, so it goes
    // through the stage and back into the character first.
    rt::Point at = onStage(*p, p->globalToLocal(p->parts().glasses->localToGlobal({-40, 0})));
    rt::InputInjector(*stage).down(at.x, at.y);
    for (const auto& r : raised) EXPECT_TRUE(r.view) << "no drag of nothing";
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].view, p) << "the press is the character's own";
}

// Other tests read the last frame of these clips as nothing worn. That holds only while the frame
// is empty, as any drawing there would still show on the character.
TEST_F(CharacterTest, TheNothingWornFramesDrawNothing) {
    auto p = person(1, 800, 800);
    for (rt::MovieClip* view : {p->parts().glasses.get(), p->parts().hat.get(), p->parts().kouZhaoClip.get()}) {
        view->gotoAndStop(view->totalFrames());
        EXPECT_TRUE(view->getBounds(view).isEmpty()) << view->name();
    }
}

// With braces on, two statuses run side by side: realStatus follows what happens to the character,
// while status and the visible face stay frozen. Taking the braces off lets the shown status catch
// up.
TEST_F(CharacterTest, BracesFreezeTheShownFaceOnTheGrin) {
    auto p = person(5, 800, 800);
    auto braces = item("ui.yake.JiaYa3");
    dropAt(*p, braces, {0, -100});
    EXPECT_TRUE(played("FX_YA_3"));
    EXPECT_TRUE(p->hasJiaYa());
    EXPECT_TRUE(p->parts().jiaYaFace->visible());
    EXPECT_FALSE(p->parts().normal->visible());
    p->doAction(InteractiveObj::action("SELECTED"));
    EXPECT_EQ(p->realStatus(), Person::HAPPY);
    EXPECT_EQ(p->status(), Person::NORMAL) << "the shown status stays";
    EXPECT_FALSE(p->parts().happy->visible());
    // Lets time pass under the braces to show that it is not taken off the happy spell. At 24
    // frames a second 2000 ms are 48 frames, so had these 30 counted, only 18 would remain after
    // the press.
    frames(30);
    // Pressed off: HAPPY shows, for 2000 ms from now.
    raised.clear();
    rt::Point at = onBraces(*p);
    rt::InputInjector(*stage).down(at.x, at.y);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].view, braces);
    EXPECT_FALSE(p->hasJiaYa());
    EXPECT_FALSE(p->parts().jiaYaFace->visible());
    EXPECT_EQ(p->status(), Person::HAPPY);
    EXPECT_TRUE(p->parts().happy->visible());
    // Brackets the end of the spell: after 47 frames HAPPY must still show, and after 49 it must
    // be over.
    frames(47);
    EXPECT_EQ(p->status(), Person::HAPPY);
    frames(2);
    EXPECT_EQ(p->status(), Person::NORMAL);
}

// The apple is accepted at once, with its sound and its rebirth, but the chewing waits. Its length
// is counted from the moment the braces come off, not from the drop.
TEST_F(CharacterTest, AnAppleEatenWithBracesOnChewsOnlyOnceTheyComeOff) {
    auto p = person(9, 800, 800);
    dropAt(*p, item("ui.yake.JiaYa1"), {0, -100});
    auto apple = std::make_shared<Box>(hospital::vo::Constant::TYPE_APPLE);
    dropAt(*p, apple, {1, -98});
    EXPECT_TRUE(played("FX_EAT"));
    EXPECT_EQ(apple->reborns, 1);
    EXPECT_EQ(p->realStatus(), Person::EAT);
    EXPECT_TRUE(p->parts().jiaYaFace->visible());
    // The real status must still be EAT after this wait. Had the chewing run unseen, it could have
    // ended by now.
    frames(40);
    EXPECT_EQ(p->realStatus(), Person::EAT) << "no chew behind the braces";
    rt::Point at = onBraces(*p);
    rt::InputInjector(*stage).down(at.x, at.y);
    EXPECT_TRUE(p->parts().eat->visible());
    // The mouth's current view is the chewing clip by now, so its own length gives the number of
    // frames until the character is back to NORMAL.
    frames(p->mouth()->curView()->totalFrames());
    EXPECT_EQ(p->status(), Person::NORMAL);
}

// The order matters: the germ comes before the braces and the pill after them, so the cure happens
// while the face is frozen. The real status changes at once, and the normal face appears when the
// braces are pressed off.
TEST_F(CharacterTest, AnIllCharacterWithBracesKeepsTheGrinWhenCured) {
    auto p = person(11, 800, 800);
    auto germ = std::make_shared<Box>(hospital::vo::Constant::TYPE_VIRUS);
    dropAt(*p, germ, {0, -60});
    dropAt(*p, item("ui.yake.JiaYa2"), {0, -100});
    auto pill = std::make_shared<Box>(0);
    // The flag is what makes this box a medicine. Its type is 0, the same as the plain box that
    // another test puts on a head.
    pill->isMedicine = true;
    dropAt(*p, pill, {0, -60});
    EXPECT_EQ(p->realStatus(), Person::NORMAL);
    EXPECT_TRUE(p->parts().jiaYaFace->visible());
    rt::Point at = onBraces(*p);
    rt::InputInjector(*stage).down(at.x, at.y);
    EXPECT_TRUE(p->parts().normal->visible());
}

}  // namespace
}  // namespace characters_test
