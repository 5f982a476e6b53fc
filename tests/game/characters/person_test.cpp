// The character: set-up by number, statuses and faces, the drop test and the
// drop rules in order, hands and head, the limb swing.
#include <gmock/gmock.h>

#include <cmath>

#include "characters_fixture.h"
#include "game/core/Ticker.h"
#include "game/ui/base/BookInHand.h"
#include "game/ui/base/EatMouth.h"
#include "game/ui/base/RedEye.h"
#include "game/vo/Constant.h"
#include "runtime/base/trace.h"
#include "runtime/display/class_registry.h"

namespace characters_test {
namespace {

using hospital::ui::base::IDropHandler;
using hospital::vo::Constant;

// What differs from one character to the next. A null ownHat says that the character starts
// bareheaded and keeps no hat item.
struct Expected {
    rt::Point glasses, hat, headTop;
    double hatRotation, hatScale;
    const char* ownHat;  // the class of the hat it starts with, or null
};

// Indexed by number minus 1. The hat class follows the number up to 6; character 7 has none, so
// from 8 to 11 it lags by one (8 wears Hat7, 11 wears Hat10), and 12 and 13 have none.
const Expected kExpected[13] = {
    {{2, -152}, {2, -196}, {1, -222}, 0, 1, "ui.hats.Hat1"},
    {{2, -158}, {2, -196}, {1, -222}, 0, 1, "ui.hats.Hat2"},
    {{2, -160}, {2, -196}, {1, -222}, 0, 1, "ui.hats.Hat3"},
    {{2, -160}, {2, -196}, {1, -222}, 0, 1, "ui.hats.Hat4"},
    {{2, -145}, {0, -175}, {1, -210}, 0, 1, "ui.hats.Hat5"},
    {{-7, -135}, {4, -132}, {-3, -160}, 32, 0.77, "ui.hats.Hat6"},
    {{4, -160}, {0, -192}, {-3, -220}, 0, 0.87, nullptr},
    {{3, -300}, {0.6, -328}, {0, -349}, 0, 0.768, "ui.hats.Hat7"},
    {{0, -135}, {-1, -156}, {-2, -177}, 0, 0.823, "ui.hats.Hat8"},
    {{3, -150}, {3, -182}, {-4, -210}, 0, 1, "ui.hats.Hat9"},
    {{-3, -145}, {3, -182}, {-4, -210}, 0, 1, "ui.hats.Hat10"},
    {{0, -154}, {3, -192}, {-4, -210}, 0, 1, nullptr},
    {{0, -193}, {3, -196}, {-4, -210}, 0, 1, nullptr},
};

// Where the eye game's drops land, mapped back into character coordinates.
double eyeLine(int n) { return n == 8 ? -300 : n == 6 || n == 9 ? -134 : n == 13 ? -186 : -156; }

TEST_F(CharacterTest, EachCharacterIsSetUpByItsNumber) {
    for (int n = 1; n <= 13; ++n) {
        SCOPED_TRACE("person" + std::to_string(n));
        auto p = person(n);
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->isSetUp());
        const Person::Parts& parts = p->parts();
        const Expected& e = kExpected[n - 1];
        EXPECT_EQ(p->skin(), n);
        EXPECT_EQ(p->cloth(), n + 5);
        EXPECT_EQ(p->status(), Person::NORMAL);
        EXPECT_EQ(p->type, Constant::TYPE_PERSON);
        EXPECT_FALSE(p->destroyable);
        // Body clips hold one character per frame, so they have to stand still on n; garments use
        // n + 5, which gives 6 to 18.
        for (const auto& clip : parts.bodyClips) {
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->currentFrame(), n);
            EXPECT_FALSE(clip->isPlaying());
        }
        for (const auto& clip : parts.clothesClips) {
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->currentFrame(), n + 5);
        }
        // The hidden faces are on frame n too, so a later change of status has just to switch
        // visibility.
        for (const auto& face : {parts.normal, parts.happy, parts.talk, parts.sad, parts.sleep, parts.eat, parts.jiaYaFace}) {
            ASSERT_TRUE(face);
            EXPECT_EQ(face->currentFrame(), n);
        }
        EXPECT_TRUE(parts.normal->visible());
        EXPECT_FALSE(parts.happy->visible() || parts.sad->visible() || parts.eat->visible());
        EXPECT_FALSE(parts.jiaYaFace->visible());
        EXPECT_FALSE(parts.jiaYa->visible());
        EXPECT_FALSE(parts.eatAni->visible());
        EXPECT_FALSE(parts.virus->visible());
        EXPECT_EQ(parts.needBubble->scaleX(), 0);
        // Worn things in this character's places.
        EXPECT_EQ(parts.glasses->x(), e.glasses.x);
        EXPECT_EQ(parts.glasses->y(), e.glasses.y);
        // For glasses and masks the last frame is the one with nothing worn, so the check follows
        // the clip's length rather than a fixed number.
        EXPECT_EQ(parts.glasses->currentFrame(), parts.glasses->totalFrames()) << "no glasses";
        EXPECT_EQ(parts.hat->x(), e.hat.x);
        EXPECT_EQ(parts.hat->y(), e.hat.y);
        EXPECT_DOUBLE_EQ(parts.hat->rotation(), e.hatRotation);
        EXPECT_DOUBLE_EQ(parts.hat->scaleX(), e.hatScale);
        EXPECT_DOUBLE_EQ(parts.hat->scaleY(), e.hatScale);
        EXPECT_EQ(p->getTopContainer().x(), e.headTop.x);
        EXPECT_EQ(p->getTopContainer().y(), e.headTop.y);
        EXPECT_EQ(parts.kouZhao->currentFrame(), n);
        ASSERT_TRUE(parts.kouZhaoClip);
        EXPECT_EQ(parts.kouZhaoClip->currentFrame(), parts.kouZhaoClip->totalFrames()) << "no mask";
        ASSERT_TRUE(parts.jiaYaClip);
        // Its own hat: worn and kept as an item of the drawn hat's class.
        EXPECT_EQ(parts.hat->currentFrame(), n + 5);
        if (e.ownHat) {
            ASSERT_TRUE(p->lastHat());
            EXPECT_EQ(rt::ClassRegistry::instance().className(*p->lastHat()), e.ownHat);
            // The hat on the head is a frame of the hat clip; the item of the matching class is
            // held back without a parent until the hat comes off.
            EXPECT_FALSE(p->lastHat()->parent());
        } else {
            EXPECT_FALSE(p->lastHat());
            // Characters 7, 12 and 13 still go to frame n + 5 (12, 17, 18), which must draw
            // nothing, or they would show a hat they do not own.
            EXPECT_TRUE(p->parts().hat->getBounds(p->parts().hat.get()).isEmpty()) << "frame " << n + 5 << " is empty";
        }
        if (n == 8) {
            EXPECT_EQ(parts.eatAni->y(), -380);
            EXPECT_EQ(parts.virus->x(), 4.4);
            EXPECT_EQ(parts.virus->y(), -350);
        } else {
            // The sum puts the clip at y -231, since -231 + 133 = -98, the height at which the
            // eating test drops its apple.
            EXPECT_EQ(parts.eatAni->y() + 133, -98) << "the food channel's mouth agrees with the eating rule";
        }
        // The holders: hands at the arms' pivots, on top of everything drawn.
        EXPECT_EQ(p->getChildIndex(&p->getTopContainer()), p->numChildren() - 1);
        // An arm clip sits inside the body, so its pivot in character coordinates is the sum of
        // both offsets; bodyClips[1] is the left arm.
        rt::Point pivot{parts.body->x() + parts.bodyClips[1]->x(), parts.body->y() + parts.bodyClips[1]->y()};
        EXPECT_EQ(p->getLeftHand().x(), pivot.x);
        EXPECT_EQ(p->getLeftHand().y(), pivot.y);
        // The eyes lie where the eye game's drops land: red patches at (-40 +- 20, line) and (40 +- 20, line).
        std::shared_ptr<hospital::ui::base::RedEye> eye;
        for (const rt::NodePtr& child : parts.normal->children())
            if (auto overlay = rt::nodeAs<hospital::ui::base::RedEye>(child)) eye = overlay;
        ASSERT_TRUE(eye);
        rt::Point left = p->globalToLocal(eye->getChildByName("left")->localToGlobal({0, 0}));
        rt::Point right = p->globalToLocal(eye->getChildByName("right")->localToGlobal({0, 0}));
        EXPECT_NEAR(left.x, -40, 20);
        EXPECT_NEAR(right.x, 40, 20);
        EXPECT_NEAR(left.y, eyeLine(n), 10);
        EXPECT_NEAR(right.y, eyeLine(n), 10);
        // The hands end up low enough for the "dropped low goes to the hand" rule.
        EXPECT_GT(p->globalToLocal(parts.bodyClips[1]->localToGlobal(Person::LEFT_HAND_POINT)).y, -60);
    }
}

TEST_F(CharacterTest, ANumberOutsideOneToThirteenInTheNameIsRefused) {
    // Covers just below and above the range, no digits, letters, a minus sign, a far too large
    // number and a name without the prefix.
    for (const char* name : {"person0", "person14", "person", "personX", "person-3", "person99999", "walker"}) {
        SCOPED_TRACE(name);
        rt::TraceCapture trace;
        // Made by hand, because person() builds the name from an int; the capture is already
        // running when addChild sets the character up.
        auto p = rt::nodeAs<SmallPerson>(rt::ClassRegistry::instance().create(SmallPerson::CLASS_NAME));
        p->setName(name);
        scene->addChild(p);
        // A refused number falls back to the body of number 1 but not to its garment, which would
        // be 6, nor to its hat.
        EXPECT_EQ(p->skin(), 1);
        EXPECT_EQ(p->cloth(), Person::DEFAULT_CLOTH);
        EXPECT_TRUE(trace.contains("refused character number")) << "a trace line names the refusal";
        EXPECT_FALSE(p->lastHat());
    }
    EXPECT_EQ(Person::numberFromName("person13"), 13);
    EXPECT_EQ(Person::numberFromName("person013"), 13);
}

TEST_F(CharacterTest, ACharacterWithoutANameIsNumberOneInTheFallbackGarment) {
    auto p = rt::nodeAs<SmallPerson>(rt::ClassRegistry::instance().create(SmallPerson::CLASS_NAME));
    scene->addChild(p);
    EXPECT_EQ(p->skin(), 1);
    // A character named person1 would wear garment 6 (1 + 5); without a number the fallback 25 is
    // used and no hat is given.
    EXPECT_EQ(p->cloth(), 25);
    EXPECT_EQ(p->parts().clothesClips[0]->currentFrame(), 25);
    EXPECT_FALSE(p->lastHat());
    EXPECT_TRUE(p->parts().normal->visible());
    EXPECT_FALSE(p->parts().jiaYaFace->visible()) << "no grin over its face";
}

// --- statuses and faces

TEST_F(CharacterTest, EachStatusShowsItsFace) {
    auto p = person(3);
    const Person::Parts& parts = p->parts();
    // SAD has to come last: an ill character refuses another status until it gets medicine, so
    // rows placed after it would fail. EAT and WAIT_EAT share one face.
    struct Row {
        int status;
        rt::MovieClip* face;
    } rows[] = {{Person::HAPPY, parts.happy.get()}, {Person::TALK, parts.talk.get()}, {Person::EAT, parts.eat.get()},
                {Person::WAIT_EAT, parts.eat.get()}, {Person::SLEEP, parts.sleep.get()}, {Person::NORMAL, parts.normal.get()},
                {Person::SAD, parts.sad.get()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        p->setStatus(row.status);
        EXPECT_EQ(p->status(), row.status);
        for (auto* face : {parts.normal.get(), parts.happy.get(), parts.talk.get(), parts.eat.get(), parts.sleep.get(),
                           parts.sad.get()})
            EXPECT_EQ(face->visible(), face == row.face);
        EXPECT_EQ(parts.virus->visible(), row.status == Person::SAD);
        EXPECT_EQ(parts.virus->isPlaying(), row.status == Person::SAD);
        EXPECT_FALSE(parts.eatAni->visible());
    }
}

TEST_F(CharacterTest, HappyAndTalkTurnNormalAfterTwoSecondsOfFrameClockTime) {
    auto p = person(2);
    for (int s : {Person::HAPPY, Person::TALK}) {
        p->setStatus(s);
        frames(46);  // 46 × 41 ms = 1886 ms
        EXPECT_EQ(p->status(), s);
        p->setStatus(s);  // set again: counts from 0 anew
        // 47 frames are 1927 ms after the second call, still short of 2000; without the restart 93
        // frames, or 3813 ms, would have passed. Two more make 2009 ms and end the status.
        frames(47);
        EXPECT_EQ(p->status(), s);
        frames(2);
        EXPECT_EQ(p->status(), Person::NORMAL);
    }
    p->setStatus(Person::HAPPY);
    hospital::core::Ticker::getInstance().setPaused(true);
    frames(100);
    EXPECT_EQ(p->status(), Person::HAPPY) << "a paused clock stands still";
    hospital::core::Ticker::getInstance().setPaused(false);
    p->setStatus(Person::SLEEP);
    // 100 frames are 4100 ms, more than twice the time HAPPY lasts; a timer left running would
    // have turned SLEEP into NORMAL.
    frames(100);
    EXPECT_EQ(p->status(), Person::SLEEP) << "another status stops the timer";
}

TEST_F(CharacterTest, AnIllCharacterStaysIllUntilMedicineIsGiven) {
    auto p = person(5);
    p->setStatus(Person::SAD);
    for (const char* action : {"SELECTED", "DragStart", "DragStop", "RELEASED", "InPanel"})
        p->doAction(InteractiveObj::action(action));
    p->setStatus(Person::NORMAL);
    p->introSelf();
    EXPECT_EQ(p->status(), Person::SAD);
    EXPECT_TRUE(p->parts().sad->visible());
    // The flag lets one change of status through and is cleared by it, so it has to be set before
    // the status that ends the illness.
    p->hasMedicine = true;
    p->setStatus(Person::HAPPY);
    EXPECT_EQ(p->status(), Person::HAPPY);
    EXPECT_FALSE(p->hasMedicine) << "used up";
}

TEST_F(CharacterTest, PressedOrDraggedIsHappyLetGoIsNormalPulledOutTalksWithItsOwnCall) {
    auto p = person(3);
    p->doAction(InteractiveObj::action("SELECTED"));
    EXPECT_EQ(p->status(), Person::HAPPY);
    p->doAction(InteractiveObj::action("RELEASED"));
    EXPECT_EQ(p->status(), Person::NORMAL);
    p->introSelf();
    EXPECT_EQ(p->status(), Person::TALK);
    EXPECT_TRUE(played("FX_ANIMAL_3"));
    frames(50);
    EXPECT_EQ(p->status(), Person::NORMAL);
    p->doAction(InteractiveObj::action("DragStart"));
    EXPECT_EQ(p->status(), Person::HAPPY);
    frames(50);
    EXPECT_EQ(p->status(), Person::NORMAL) << "2000 ms after the drag start, still dragged";
}

// --- the limb swing

TEST_F(CharacterTest, ADraggedCharacterSwingsItsArmsAndLegsWithItsSpeed) {
    auto p = person(1, 500, 800);
    const Person::Parts& parts = p->parts();
    auto angles = [&] {
        return std::vector<double>{parts.bodyClips[1]->rotation(), parts.bodyClips[2]->rotation(),
                                   parts.bodyClips[3]->rotation(), parts.bodyClips[4]->rotation()};
    };
    using V = std::vector<double>;
    // Speeds are in px per ms. A sideways move swings both legs and one arm, and the other arm
    // goes to 0; a move down spreads the arms and straightens the legs. A speed of 0.5 gives 25
    // and 1 gives 45, not double. The rows build on one another: the last two expect the pose that
    // the fourth left.
    struct Row {
        double vx, vy;
        V expected;  // left arm, right arm, left leg, right leg
    } rows[] = {
        {1, 0, {45, 0, 45, 45}}, {-1, 0, {0, -45, -45, -45}}, {0.5, 0, {25, 0, 25, 25}},
        {0, 0.5, {25, -25, 0, 0}}, {0, -0.5, {25, -25, 0, 0}} /* up: arms keep their angles */,
        {0, 0, {25, -25, 0, 0}} /* a finger that stops keeps the pose */,
    };
    p->doAction(InteractiveObj::action("DragStart"));
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.vx) + "," + std::to_string(row.vy));
        // The step is speed × 40 px and the frame lasts 40 ms, so a vx of 0.5 moves it 20 px.
        p->setPosition(p->x() + row.vx * 40, p->y() + row.vy * 40);
        frame(40);
        EXPECT_EQ(angles(), row.expected);
    }
    EXPECT_EQ(parts.clothesClips[1]->rotation(), 25) << "the sleeves turn with the arms";
    EXPECT_EQ(p->getLeftHand().rotation(), 25) << "and the hand holders";
    p->doAction(InteractiveObj::action("DragStop"));
    EXPECT_EQ(angles(), V({0, 0, 0, 0}));
    // 100 px in 40 ms is 2.5 px per ms, which would swing the limbs if the stop had not ended it.
    p->setPosition(p->x() + 100, p->y());
    frame(40);
    EXPECT_EQ(angles(), V({0, 0, 0, 0})) << "no swing once the drag stopped";
}

// --- the drop test and the drop rules

struct Germ : Box {
    Germ() : Box(Constant::TYPE_VIRUS) {}
};

struct Medicine : Box {
    // Its kind is the plain 0 and the flag alone marks it, so a healthy character treats it as an
    // ordinary thing.
    Medicine() : Box(0) { isMedicine = true; }
};

// A thing held by its grip `holder` (a bubble).
struct Bubble : Box {
    Bubble() : Box(Constant::TYPE_BUBBLE, 40, 60) {
        auto grip = std::make_shared<rt::Sprite>();
        grip->setName("holder");
        grip->setPosition(0, 0);
        addChild(grip);
    }
};

TEST_F(CharacterTest, TheDropRulesTakeAnItemByTheFirstThatMatches) {
    enum class Where { LeftHand, RightHand, Head, Eaten, Worn, Kept, Refused };
    struct Row {
        const char* what;
        std::function<std::shared_ptr<InteractiveObj>()> make;
        rt::Point at;  // the centre of its valid rectangle, character coordinates
        Where where;
        bool ill = false;
    };
    auto box = [](std::int32_t kind) { return [kind] { return std::make_shared<Box>(kind); }; };
    auto made = [this](const char* cls) { return [this, cls] { return item(cls); }; };
    // An ill character swallows medicine at (0, -60), while a healthy one puts it in a hand or on
    // the head by height. An apple 40 px from the mouth at (1, -98) is eaten. At 60 px, (1 + 36,
    // -98 + 48) = (37, -50), it is too far and lies low, so it goes to the right hand; straight up
    // at (1, -158) it goes to the head. Kind 0 is not eaten even at the mouth and ends up on the
    // head.
    const Row rows[] = {
        {"medicine, ill", [] { return std::make_shared<Medicine>(); }, {0, -60}, Where::Eaten, true},
        {"medicine, healthy, low", [] { return std::make_shared<Medicine>(); }, {30, -30}, Where::RightHand},
        {"medicine, healthy, high", [] { return std::make_shared<Medicine>(); }, {0, -150}, Where::Head},
        {"germ", [] { return std::make_shared<Germ>(); }, {0, -60}, Where::Kept},
        {"germ, ill", [] { return std::make_shared<Germ>(); }, {0, -60}, Where::Refused, true},
        {"garment at the clothes", made("ui.clothesstore.Cloth"), {0, -60}, Where::Worn},
        {"garment on the head", made("ui.clothesstore.Cloth"), {0, -170}, Where::Head},
        {"mask at the face", made("ui.menzhen.KouZhao1"), {0, -110}, Where::Worn},
        {"mask at the feet", made("ui.menzhen.KouZhao1"), {-20, -10}, Where::LeftHand},
        {"glasses at the eyes", made("ui.yake.Glass1"), {0, -150}, Where::Worn},
        {"glasses low", made("ui.yake.Glass1"), {30, -40}, Where::RightHand},
        {"braces", made("ui.yake.JiaYa2"), {0, -100}, Where::Worn},
        {"hat on the head", made("ui.hats.Hat3"), {0, -200}, Where::Worn},
        {"hat low", made("ui.hats.Hat3"), {-30, -30}, Where::LeftHand},
        {"apple at the mouth", box(Constant::TYPE_APPLE), {1 + 40, -98}, Where::Eaten},
        {"apple 60 px from the mouth, low", box(Constant::TYPE_APPLE), {1 + 60 * 0.6, -98 + 60 * 0.8}, Where::RightHand},
        {"apple 60 px from the mouth, high", box(Constant::TYPE_APPLE), {1, -158}, Where::Head},
        {"canteen food at the mouth", box(0), {1, -98}, Where::Head},
        {"a thing low on the left", box(0), {-30, -30}, Where::LeftHand},
        {"a thing low in the middle", box(0), {0, -30}, Where::RightHand},
        {"a thing high", box(0), {0, -140}, Where::Head},
        {"bubble gripped at the left hand", [] { return std::make_shared<Bubble>(); }, {-60, -60}, Where::LeftHand},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto p = person(1, 600, 800);
        if (row.ill) {
            // Made ill by a germ instead of by setStatus, so the character already holds one when
            // the row's item arrives.
            auto germ = std::make_shared<Germ>();
            dropAt(*p, germ, {0, -60});
            ASSERT_EQ(p->status(), Person::SAD);
        }
        auto thing = row.make();
        ASSERT_TRUE(thing);
        // Placed without a drop, because findHandler is asked first; handleDrop alone would not
        // tell whether the character accepts the item.
        place(*p, thing, row.at);
        hospital::vo::TouchedPointItem record;
        record.view = thing;
        IDropHandler* taker = p->findHandler(record);
        if (row.where == Where::Refused) {
            EXPECT_EQ(taker, nullptr);
            // continue skips the removal at the end of the loop, so the character is taken away
            // here; the next row puts another on the same spot.
            scene->removeChild(p.get());
            continue;
        }
        ASSERT_EQ(taker, p.get()) << "the character takes it";
        int statusBefore = p->realStatus();
        p->handleDrop(record);
        switch (row.where) {
            case Where::LeftHand: EXPECT_EQ(thing->parent(), &p->getLeftHand()); break;
            case Where::RightHand: EXPECT_EQ(thing->parent(), &p->getRightHand()); break;
            case Where::Head: EXPECT_EQ(thing->parent(), &p->getTopContainer()); break;
            // Eating sends the item home once. Medicine ends the illness straight in NORMAL,
            // without the chewing status that an apple brings.
            case Where::Eaten: {
                auto b = std::dynamic_pointer_cast<Box>(thing);
                ASSERT_TRUE(b);
                EXPECT_EQ(b->reborns, 1);
                EXPECT_EQ(p->realStatus(), row.ill ? Person::NORMAL : Person::EAT);
                break;
            }
            case Where::Worn:
            case Where::Kept:
                EXPECT_EQ(thing->parent(), nullptr) << "kept out of the scene";
                break;
            default: break;
        }
        (void)statusBefore;
        scene->removeChild(p.get());
    }
}

TEST_F(CharacterTest, AGermMakesItIllWithItsPictureAndMedicineCuresIt) {
    auto p = person(4, 600, 800);
    auto germ = std::make_shared<Germ>();
    rt::TraceCapture trace;
    dropAt(*p, germ, {10, -60});
    EXPECT_TRUE(trace.contains("[LOG]给人吃细菌"));
    EXPECT_EQ(p->status(), Person::SAD);
    // The germ is kept while the illness lasts, because the cure has to let the same one out.
    EXPECT_EQ(p->lastVirus(), germ);
    EXPECT_TRUE(played("FX_TOU_YUN"));
    auto pill = std::make_shared<Medicine>();
    dropAt(*p, pill, {0, -60});
    EXPECT_TRUE(trace.contains("[LOG]给生病的人吃药"));
    EXPECT_EQ(p->status(), Person::NORMAL);
    EXPECT_FALSE(p->parts().virus->visible());
    EXPECT_EQ(pill->reborns, 1);
    EXPECT_FALSE(p->lastVirus());
    ASSERT_EQ(germ->parent(), p.get()) << "the germ falls out below the character";
    double startY = germ->y();
    settle();
    // As a child the germ would add to the character's height, so it goes before height() is read;
    // its y stays as the fall left it.
    germ->removeFromParent();
    EXPECT_NEAR(germ->y(), startY + p->height(), 1) << "by the character's height";
    ASSERT_FALSE(raised.empty());
    // The fall ends in a drag_drop raised for the germ, naming the character as the handler that
    // last had it.
    EXPECT_EQ(raised.back().type, "drag_drop");
    EXPECT_EQ(raised.back().view, germ);
    EXPECT_EQ(raised.back().lastHandler, p.get());
}

TEST_F(CharacterTest, AnAppleAtTheMouthIsEatenAndTheMouthChewsBackToNormal) {
    auto p = person(2, 600, 800);
    auto apple = std::make_shared<Box>(Constant::TYPE_APPLE);
    dropAt(*p, apple, {1, -98});
    EXPECT_TRUE(played("FX_EAT"));
    EXPECT_EQ(p->status(), Person::EAT);
    EXPECT_TRUE(p->parts().eat->visible());
    ASSERT_TRUE(p->mouth()) << "the mouth registered itself";
    EXPECT_EQ(p->mouth()->currentFrame(), 2) << "chewing";
    // The length is read from the chewing clip, so the wait fits the artwork; eating ends after
    // one run through it.
    int chew = p->mouth()->curView()->totalFrames();
    frames(chew);
    EXPECT_EQ(p->status(), Person::NORMAL);
    EXPECT_EQ(p->mouth()->currentFrame(), 1);
}

TEST_F(CharacterTest, TheTallCharacterEatsHigher) {
    auto p = person(8, 600, 900);
    auto low = std::make_shared<Box>(Constant::TYPE_APPLE);
    // The place where the others eat is too low for number 8; its apple has to be let go 153 px
    // higher, at -251.
    dropAt(*p, low, {1, -98});
    EXPECT_NE(p->status(), Person::EAT);
    auto high = std::make_shared<Box>(Constant::TYPE_APPLE);
    dropAt(*p, high, {0, -251});
    EXPECT_EQ(p->status(), Person::EAT);
}

TEST_F(CharacterTest, ASecondItemInTheSameHandOrOnTheHeadPushesTheFirstOut) {
    auto p = person(1, 600, 800);
    auto first = std::make_shared<Box>(0), second = std::make_shared<Box>(0);
    dropAt(*p, first, {-30, -30});
    dropAt(*p, second, {-30, -30});
    EXPECT_EQ(second->parent(), &p->getLeftHand());
    EXPECT_EQ(first->parent(), &p->getLeftHand()) << "stays where it is until its move of (0, 0) ends";
    // A move of (0, 0) still takes frames to end, and the drag_drop comes after it, so the list is
    // read once a few have passed.
    settle(5);
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.back().view, first);
    EXPECT_EQ(raised.back().lastHandler, p.get());
    // On the head: its own hat comes off as well.
    ASSERT_TRUE(p->lastHat());
    auto hat = p->lastHat();
    auto top = std::make_shared<Box>(0);
    dropAt(*p, top, {0, -140});
    EXPECT_FALSE(p->lastHat());
    EXPECT_EQ(p->parts().hat->currentFrame(), p->parts().hat->totalFrames());
    // No longer worn, the hat item gets a parent again: it joins the character and leaves from
    // there.
    EXPECT_EQ(hat->parent(), p.get());
    // On the head an item stands on the container's origin: the middle of its rectangle is at x 0
    // and its lower edge at y 0.
    rt::Rect onHead = top->getValidRect(p->getTopContainer());
    EXPECT_NEAR(onHead.x + onHead.width / 2, 0, 1e-9);
    EXPECT_NEAR(onHead.bottom(), 0, 1e-9);
    auto other = std::make_shared<Box>(0);
    dropAt(*p, other, {0, -140});
    EXPECT_EQ(other->parent(), &p->getTopContainer());
    settle(5);
    EXPECT_EQ(raised.back().view, top);
}

TEST_F(CharacterTest, AnItemPutInAHandIsCentredOnTheHandPointAndTold) {
    auto p = person(1, 600, 800);
    // The width of 100 is what calls for shrinking: a scale of 0.5 brings it to 50.
    auto b = std::make_shared<Box>(0, 100, 30);
    dropAt(*p, b, {-40, -20});
    ASSERT_EQ(b->parent(), &p->getLeftHand());
    EXPECT_EQ(b->seen.back(), "inHand");
    EXPECT_DOUBLE_EQ(b->scaleX(), 0.5) << "shrunk to its hand limit";
    auto bubble = std::make_shared<Bubble>();
    dropAt(*p, bubble, {60, -60});
    ASSERT_EQ(bubble->parent(), &p->getRightHand());
    EXPECT_EQ(bubble->seen.back(), "inRightHand");
    // The grip, not the box's centre, is what lies on the hand point; (24, 37) is measured in the
    // right holder's own coordinates.
    rt::Point grip = p->getRightHand().globalToLocal(bubble->getChildByName("holder")->localToGlobal({0, 0}));
    EXPECT_NEAR(grip.x, 24, 1e-9);
    EXPECT_NEAR(grip.y, 37, 1e-9);
    // The arm turns; the bubble stays upright with its grip in the hand.
    p->doAction(InteractiveObj::action("DragStart"));
    // 40 px to the left in 40 ms is -1 px per ms, which turns the right arm to -45. The bubble
    // turns by 45 inside the holder, and -45 + 45 leaves it upright. Turning shifts the grip, so
    // it has to be put back on the hand point.
    p->setPosition(p->x() - 40, p->y());
    frame(40);
    EXPECT_EQ(p->getRightHand().rotation(), -45);
    EXPECT_NEAR(bubble->rotation(), 45, 1e-9);
    grip = p->getRightHand().globalToLocal(bubble->getChildByName("holder")->localToGlobal({0, 0}));
    EXPECT_NEAR(grip.x, 24, 1e-6);
    EXPECT_NEAR(grip.y, 37, 1e-6);
}

TEST_F(CharacterTest, ItTakesNoCarrierCharacterOrBaby) {
    auto p = person(1, 600, 800);
    for (std::int32_t kind : {Constant::TYPE_LUN_YI, Constant::TYPE_PERSON, Constant::TYPE_NAN_GUA_CHE,
                              Constant::TYPE_PING_FENG, Constant::TYPE_YI_DONG_LA_JI_TONG, Constant::TYPE_DAN_JIA,
                              Constant::TYPE_BABY, Constant::TYPE_CART}) {
        auto thing = std::make_shared<Box>(kind);
        // (0, -60) is within reach, since a germ dropped there is taken, so a null handler is due
        // to the kind.
        place(*p, thing, {0, -60});
        hospital::vo::TouchedPointItem record;
        record.view = thing;
        EXPECT_EQ(p->findHandler(record), nullptr) << kind;
    }
    p->setVisible(false);
    auto thing = std::make_shared<Box>(0);
    place(*p, thing, {0, -60});
    hospital::vo::TouchedPointItem record;
    record.view = thing;
    EXPECT_EQ(p->findHandler(record), nullptr) << "a hidden character takes nothing";
}

}  // namespace
}  // namespace characters_test

namespace characters_test {
namespace {

TEST_F(CharacterTest, ABookDroppedLowOpensInTheHandDroppedHighStandsClosedOnTheHead) {
    auto p = person(1, 600, 800);
    auto low = item("ui.f3.Book");
    ASSERT_TRUE(low);
    dropAt(*p, low, {-30, -30});
    // What the hand holds is another object, the open book, which gives the dropped one back
    // through srcBook(); on the head the dropped item itself is used.
    auto held = rt::nodeAs<hospital::ui::base::BookInHand>(p->getLeftHand().getChildAt(0));
    ASSERT_TRUE(held) << "an open book in the hand";
    EXPECT_EQ(held->srcBook(), low);
    auto high = item("ui.f3.Book");
    dropAt(*p, high, {0, -150});
    EXPECT_EQ(high->parent(), &p->getTopContainer()) << "closed on the head";
}

TEST_F(CharacterTest, AGermShowsItsOwnKindOverTheHead) {
    // The same number picks the character and the germ, so the frame of virusKind is checked
    // against the germ's class on five different characters.
    for (int kind = 1; kind <= 5; ++kind) {
        auto p = person(kind, 600, 800);
        dropAt(*p, item("ui.base.Virus" + std::to_string(kind)), {0, -60});
        EXPECT_EQ(p->parts().virusKind->currentFrame(), kind);
        scene->removeChild(p.get());
    }
}

}  // namespace
}  // namespace characters_test
