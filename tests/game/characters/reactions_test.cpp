// The character's reactions: food and drinks on the food channel, the eyes
// that follow them, red eyes with their clock, treatment and need bubble, and
// the arm that reaches toward a dragged item.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "characters_fixture.h"
#include "game/IPersonPanel.h"
#include "game/core/FoodListener.h"
#include "game/ui/base/EatMouth.h"
#include "game/ui/base/FoodItem.h"
#include "game/ui/base/IDrinkable.h"
#include "game/ui/base/RedEye.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"

namespace characters_test {
namespace {

using hospital::ui::base::EatMouth;
using hospital::ui::base::FoodItem;
using hospital::ui::base::IDrinkable;
using hospital::ui::base::RedEye;
using hospital::vo::Constant;
using hospital::vo::GameData;

// A snack, 30 px square round its origin.
class Snack : public FoodItem {
public:
    explicit Snack(bool edible = true) : edible_(edible) {
        areaRect = rt::Rect{-15, -15, 30, 30};
        graphics().beginFill(0xcc3333);
        graphics().drawRect(-15, -15, 30, 30);
    }
    // The answer is fixed at construction, so one class covers both the food that gets eaten and
    // the food a mouth must leave alone.
    bool canEat() override { return edible_; }

private:
    bool edible_;
};

// A cup to drink from.
class Sip : public InteractiveObj, public IDrinkable {
public:
    // Sip does not derive from FoodItem, so a cast to FoodItem gives null and the eating checks
    // below read as false for it.
    Sip() {
        areaRect = rt::Rect{-15, -15, 30, 30};
        graphics().beginFill(0x3399ff);
        graphics().drawRect(-15, -15, 30, 30);
    }
    // Counts calls, so a test can tell exactly one drink from none or several.
    void doDrink() override { ++drinks; }
    int drinks = 0;
};

// The character panel as far as a character can tell: its row's parent.
class Panel : public rt::Sprite, public hospital::IPersonPanel {
public:
    // The row already exists here, because member initialisers run before the constructor body
    // even though the field is declared last.
    Panel() { addChild(row); }
    bool handlePerson(InteractiveObj&) override { return false; }
    bool isIdle() override { return false; }
    void closePanel() override {}
    // Tests put a character into this row, which makes the panel its grandparent. The panel itself
    // must be on the scene for the character to be on stage too.
    std::shared_ptr<rt::Sprite> row = std::make_shared<rt::Sprite>();
};

double distance(rt::Point a, rt::Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
rt::Point plus(rt::Point a, rt::Point b) {
    return {a.x + b.x, a.y + b.y};
}

// Helpers shared by the tests below. Items are announced on two channels: the food channel drives
// mouth and eyes, and the move channel drives the arms. Time passes only through frames the test
// runs.
class ReactionTest : public CharacterTest {
protected:
    // The item, with its centre at `at` in the character's coordinates, reported on the food channel.
    void report(Person& p, const std::shared_ptr<InteractiveObj>& thing, rt::Point at) {
        // An item without a parent is placed by the fixture. One that already has a parent keeps
        // it and is only moved, so a test can report the same item again and again.
        if (!thing->parent())
            place(p, thing, at);
        else {
            // The point goes through stage coordinates because the item's parent need not share
            // the character's coordinate system.
            rt::Point s = p.localToGlobal(at);
            rt::Point local = thing->parent()->globalToLocal(s);
            thing->setPosition(local.x, local.y);
        }
        // The tests read a character's state straight after this call, so listeners are expected
        // to react before notify returns. Every listening character gets the report, not just `p`.
        GameData::foodListener().notify(rt::Record::make({{"obj", thing}}));
    }
    // A null object on the channel stands for the item being let go.
    void reportNothing() { GameData::foodListener().notify(rt::Record::make({{"obj", nullptr}})); }
    void moveCheck(const rt::NodePtr& view) {
        Constant::moveListener().broadcast("MOVE_CHECK", rt::Record::make({{"view", view}}));
    }
    // Rounds up to whole frames, so at least the requested time has passed; it can overshoot by
    // less than one frame.
    void seconds(double s) { frames(static_cast<int>(std::ceil(s * 1000 / FRAME_MS))); }
    // Seconds of frames until `done` holds, or -1 after `most` seconds.
    double until(const std::function<bool()>& done, double most) {
        // The condition is tested before the first frame, so a state that already holds gives 0.
        // Results are multiples of one frame, which is why callers compare with a tolerance of one
        // frame.
        for (int i = 0; i * FRAME_MS <= most * 1000; ++i) {
            if (done()) return i * FRAME_MS / 1000.0;
            frame();
        }
        return -1;
    }
    // Frames until the character's eyes are red (at most 41 s).
    bool untilRed(Person& p) {
        // 41 seconds at 24 frames a second is 984 frames, just over the 40 seconds a fresh red-eye
        // clock can take. The loop stops early once the eyes are red.
        for (int i = 0; i < 41 * 24 && !p.isEyeRed(); ++i) frame();
        return p.isEyeRed();
    }
    // Finds the clip by name on the eating face: the character's skin number, then `k`, which is 1
    // or 2. A missing name gives null, which the tests that depend on it assert against.
    std::shared_ptr<rt::MovieClip> eyeClip(Person& p, int k) {
        return p.parts().eat->getChildByNameAs<rt::MovieClip>("eye" + std::to_string(p.skin()) + "_" +
                                                              std::to_string(k));
    }
    static rt::Point at(const rt::NodePtr& node) { return {node->x(), node->y()}; }
    // In the body clips, index 1 is the left arm and index 2 the right. In these tests a raised
    // left arm has a positive angle, a raised right arm a negative one.
    double leftArm(Person& p) { return p.parts().bodyClips[1]->rotation(); }
    double rightArm(Person& p) { return p.parts().bodyClips[2]->rotation(); }
    // The scale tells whether the bubble shows: 0 is hidden, 1 is full size, and values between
    // occur while it grows or shrinks.
    double bubbleScale(Person& p) { return p.parts().needBubble->scaleX(); }
    // Collects the red-eye overlays from the normal, eating and sad faces, looking at direct
    // children only. All three are searched because only one face may be showing, while the
    // overlays must agree on all of them.
    std::vector<std::shared_ptr<RedEye>> overlays(Person& p) {
        std::vector<std::shared_ptr<RedEye>> found;
        for (const auto& face : {p.parts().normal, p.parts().eat, p.parts().sad})
            for (const rt::NodePtr& child : face->children())
                if (auto overlay = rt::nodeAs<RedEye>(child)) found.push_back(overlay);
        return found;
    }
};

// --- food and drinks

TEST_F(ReactionTest, WhatACharacterDoesWithWhatIsBroughtToItsMouth) {
    enum Does { Eats, Drinks, Ignores };
    struct Case {
        const char* what;
        std::function<std::shared_ptr<InteractiveObj>()> make;
        // Runs once the character is on the stage and before the item is made, so it can change
        // the character or its surroundings.
        std::function<void(Person&)> before;
        Does does;
        int statusAfter;
    };
    auto snack = [] { return std::make_shared<Snack>(); };
    auto nothing = [](Person&) {};
    const Case cases[] = {
        {"food", snack, nothing, Eats, Person::EAT},
        {"a drink", [] { return std::make_shared<Sip>(); }, nothing, Drinks, Person::EAT},
        {"food that cannot be eaten", [] { return std::make_shared<Snack>(false); }, nothing, Ignores, Person::NORMAL},
        {"a plain item", [] { return std::make_shared<Box>(0, 30, 30); }, nothing, Ignores, Person::NORMAL},
        {"food, ill", snack,
         [this](Person& p) {
             // Illness does not stop the character from eating: the food is used up and counted,
             // but the real status reads SAD instead of EAT.
             dropAt(p, std::make_shared<Box>(Constant::TYPE_VIRUS), {0, -60});
         },
         Eats, Person::SAD},
        {"food, wearing braces", snack,
         [this](Person& p) {
             // Once the braces are on, the same snack at the same spot is left uneaten and the
             // status stays NORMAL.
             dropAt(p, item("ui.yake.JiaYa2"), {0, -100});
         },
         Ignores, Person::NORMAL},
        {"food, hidden", snack, [](Person& p) { p.setVisible(false); }, Ignores, Person::NORMAL},
        {"food, in a hidden place", snack, [this](Person&) { scene->setVisible(false); }, Ignores, Person::NORMAL},
        {"food, off the stage", snack, [this](Person&) { stage->removeChild(scene.get()); }, Ignores, Person::NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakeAudio().clearEvents();
        // Undoes the case that hides the scene. Without it the off-the-stage case would be ignored
        // for being hidden, and would prove nothing about the stage.
        scene->setVisible(true);
        if (!scene->parent()) stage->addChild(scene);
        // The counter is static and shared by all characters, so it must start from zero for the 0
        // or 1 expected below.
        Person::foodEatCount = 0;
        auto p = person(2, 700, 800);
        c.before(*p);
        // Drops the sounds made by placing and preparing the character, so that only a sound
        // caused by the report can count as FX_EAT.
        fakeAudio().clearEvents();
        auto thing = c.make();
        // Ten pixels from the mouth point is well inside the 50 px eating range, so an ignored
        // item is refused because of the case and not because of distance.
        report(*p, thing, plus(p->foodMouthPoint(), {0, 10}));
        auto* food = dynamic_cast<FoodItem*>(thing.get());
        auto* drink = dynamic_cast<Sip*>(thing.get());
        // For the cup and the plain box the cast is null and the left side is false, which matches
        // every outcome except Eats.
        EXPECT_EQ(food && food->isEated(), c.does == Eats);
        EXPECT_EQ(drink && drink->drinks == 1, c.does == Drinks);
        EXPECT_EQ(played("FX_EAT"), c.does == Eats) << "drinking makes no sound";
        EXPECT_EQ(Person::foodEatCount, c.does == Eats ? 1 : 0);
        EXPECT_EQ(p->realStatus(), c.statusAfter);
        // A character left behind would hear the next report as well, and could eat the food and
        // raise the shared count.
        scene->removeChild(p.get());
        scene->removeChild(thing.get());
    }
}

TEST_F(ReactionTest, TheMouthOpensFrom250PxAndEatsUnder50) {
    struct Case {
        // Pixels from the mouth point. The offset below uses 0.6 and 0.8 of it, whose squares add
        // up to 1, so its length is exactly `d`: 50.5 becomes {30.3, -40.4}.
        double d;
        int status;
    };
    // The values sit half a pixel either side of 50 and 250, so the test fixes both limits without
    // depending on what happens exactly on them.
    const Case cases[] = {{0, Person::EAT},        {49.5, Person::EAT},       {50.5, Person::WAIT_EAT},
                          {150, Person::WAIT_EAT}, {249.5, Person::WAIT_EAT}, {250.5, Person::NORMAL},
                          {600, Person::NORMAL}};
    for (int n : {3, 8}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("person" + std::to_string(n) + " at " + std::to_string(c.d));
            auto p = person(n, 900, 900);
            auto food = std::make_shared<Snack>();
            // Up and to the right of the mouth point, 3:4.
            report(*p, food, plus(p->foodMouthPoint(), {c.d * 0.6, -c.d * 0.8}));
            EXPECT_EQ(p->status(), c.status);
            // The eating face serves both waiting and eating; only NORMAL hides it.
            EXPECT_EQ(p->parts().eat->visible(), c.status != Person::NORMAL) << "the eating face";
            EXPECT_EQ(food->isEated(), c.status == Person::EAT);
            scene->removeChild(p.get());
            scene->removeChild(food.get());
        }
    }
}

TEST_F(ReactionTest, FoodTakenAwayOrLetGoTurnsTheWaitingCharacterNormalWithItsEyesAtRest) {
    for (bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "let go" : "taken away");
        auto p = person(1, 900, 900);
        auto food = std::make_shared<Snack>();
        // This offset is about 134 px long, between the 50 px for eating and the 250 px for
        // noticing, so the character waits with its mouth open.
        report(*p, food, plus(p->foodMouthPoint(), {-120, -60}));
        ASSERT_EQ(p->status(), Person::WAIT_EAT);
        EatMouth* mouth = p->mouth();
        ASSERT_TRUE(mouth);
        EXPECT_EQ(mouth->currentFrame(), 1);
        // The mouth's own frame picks a view, 1 for opening and 2 for chewing, and that view has
        // its own timeline. Its length is read here so that the next step can run past its end.
        int opening = mouth->curView()->totalFrames();
        // Three frames beyond the end would show a view that loops or restarts instead of holding
        // its last frame.
        frames(opening + 3);
        EXPECT_EQ(mouth->curView()->currentFrame(), opening) << "the mouth opens and stays open";
        auto clip = eyeClip(*p, 1);
        EXPECT_NE(at(clip->getChildByName("leftBall")), (rt::Point{-54, 7})) << "following the food";
        // The blink is stopped while the balls follow the food, and must start again once they are
        // back at rest.
        EXPECT_FALSE(clip->isPlaying());

        // The two ways to lose food: a report with no object, or the same food reported 251 px
        // away, one pixel beyond the range.
        if (letGo)
            reportNothing();
        else
            report(*p, food, plus(p->foodMouthPoint(), {0, -251}));
        EXPECT_EQ(p->status(), Person::NORMAL);
        EXPECT_TRUE(p->parts().normal->visible());
        if (!letGo) {
            EXPECT_EQ(mouth->curView()->currentFrame(), 1) << "the mouth is shut";
        }
        // Both eye clips must be back at rest and playing, not just the one inspected above.
        for (int k : {1, 2}) {
            EXPECT_EQ(at(eyeClip(*p, k)->getChildByName("leftBall")), (rt::Point{-54, 7}));
            EXPECT_EQ(at(eyeClip(*p, k)->getChildByName("rightBall")), (rt::Point{57.6, 5.6}));
            EXPECT_TRUE(eyeClip(*p, k)->isPlaying()) << "blinking again";
        }
        scene->removeChild(p.get());
        scene->removeChild(food.get());
    }
}

TEST_F(ReactionTest, HalfASecondAfterEatingTheOthersStopWaitingAndTheEaterTurnsNormalWhenItsChewEnds) {
    auto eater = person(4, 700, 900);
    auto watcher = person(5, 850, 900);
    auto food = std::make_shared<Snack>();
    // A single report reaches both characters. The food is 10 px from the eater's mouth point,
    // while the watcher stands 150 px to the right, too far to eat but close enough to wait.
    report(*eater, food, plus(eater->foodMouthPoint(), {10, 0}));
    EXPECT_EQ(eater->status(), Person::EAT);
    EXPECT_EQ(watcher->status(), Person::WAIT_EAT);
    EXPECT_EQ(eater->mouth()->currentFrame(), 2) << "chewing";
    // At 24 frames a second, 11 frames are about 0.46 s and the two that follow make about 0.54 s,
    // so the checks close in on the half second from both sides.
    frames(11);
    EXPECT_EQ(watcher->status(), Person::WAIT_EAT) << "eaten food reports no release";
    frames(2);
    EXPECT_EQ(watcher->status(), Person::NORMAL);
    EXPECT_EQ(eater->status(), Person::EAT) << "an eating character ignores the channel";
    // Thirteen frames of the chew have already gone by, so running its full length is certain to
    // pass its end.
    frames(eater->mouth()->curView()->totalFrames());
    EXPECT_EQ(eater->status(), Person::NORMAL);
    EXPECT_EQ(eater->mouth()->currentFrame(), 1);
}

TEST_F(ReactionTest, TwoMouthsAtTheSameFoodBothEatItAndEveryFoodIsCounted) {
    auto a = person(2, 700, 900);
    auto b = person(3, 760, 900);
    auto food = std::make_shared<Snack>();
    // The characters stand 60 px apart with the food about midway, so it lies within 50 px of both
    // mouths. The first bite does not keep the second character from eating, and the count rises
    // by two.
    report(*a, food, plus(a->foodMouthPoint(), {30, 0}));
    EXPECT_EQ(a->status(), Person::EAT);
    EXPECT_EQ(b->status(), Person::EAT);
    EXPECT_EQ(Person::foodEatCount, 2);
    // Lets the chewing finish, because a character that is still eating ignores the food channel.
    seconds(3);
    // Clears the eaten state so the same item can be eaten again.
    food->reset();
    // The food is now right at the first character's mouth and about 60 px from the second, so
    // only one of them eats and the count goes from 2 to 3.
    report(*a, food, a->foodMouthPoint());
    EXPECT_EQ(Person::foodEatCount, 3) << "counted for all characters together";
}

// --- the eyes

TEST_F(ReactionTest, TheBallsSitOnANearPointAndLeanTowardAFarOneByDistanceOver500) {
    auto p = person(1, 900, 900);
    auto food = std::make_shared<Snack>();
    scene->addChild(food);
    auto clip = eyeClip(*p, 1);
    ASSERT_TRUE(clip);
    // The point the left ball moves around, in eye clip coordinates. It differs from the ball's
    // rest position for this character, {-54, 7}.
    const rt::Point centre{-70, 5.6};
    // Targets are laid out on the line from the eye centre to the mouth point, so the mouth point
    // is first brought into the clip's coordinates through the stage.
    rt::Point mouth = clip->globalToLocal(p->localToGlobal(p->foodMouthPoint()));
    rt::Point toMouth{mouth.x - centre.x, mouth.y - centre.y};
    double len = std::hypot(toMouth.x, toMouth.y);
    // Scaled to length 1, so that multiplying by `along` gives a distance in clip pixels.
    toMouth = {toMouth.x / len, toMouth.y / len};
    struct Case {
        double along;   // clip px from the left centre, toward the mouth point (negative: away)
        double expect;  // the ball's distance from the centre
    };
    // At 20 px the ball sits on the point itself. At 100 px it leans by 100/500 of 30, which is 6.
    // At 540 px the ratio would exceed 1, so the ball stops at 30.
    for (const Case& c : {Case{-20, 20}, Case{-100, 6}, Case{540, 30}}) {
        SCOPED_TRACE(c.along);
        rt::Point target{centre.x + c.along * toMouth.x, centre.y + c.along * toMouth.y};
        rt::Point local = p->globalToLocal(clip->localToGlobal(target));
        // The eyes are tested while the character waits, so each target must also fall between 50
        // and 250 px from the mouth. These asserts catch a layout where it would be eaten or
        // ignored instead.
        double d = distance(local, p->foodMouthPoint());
        ASSERT_GE(d, 50);
        ASSERT_LE(d, 250);
        report(*p, food, local);
        ASSERT_EQ(p->status(), Person::WAIT_EAT);
        for (int k : {1, 2}) {
            rt::Point ball = at(eyeClip(*p, k)->getChildByName("leftBall"));
            EXPECT_NEAR(distance(ball, centre), c.expect, 1e-6);
            // The cross product is zero when ball, centre and target lie on one line. It cannot
            // tell the two directions apart, so the dot product below must also be non-negative to
            // put the ball on the target's side.
            double cross = (ball.x - centre.x) * (target.y - centre.y) - (ball.y - centre.y) * (target.x - centre.x);
            EXPECT_NEAR(cross, 0, 1e-6) << "on the line to the point";
            EXPECT_GE((ball.x - centre.x) * (target.x - centre.x) + (ball.y - centre.y) * (target.y - centre.y), 0);
            EXPECT_EQ(eyeClip(*p, k)->currentFrame(), 1);
        }
    }
}

TEST_F(ReactionTest, EveryEatingFaceHasItsMouthOverTheFaceAndBothEyeClipsWithBallsAtRest) {
    // Left rest, right rest, by character number.
    const rt::Point rest[13][2] = {
        {{-54, 7}, {57.6, 5.6}}, {{-41, 4}, {41, 4}},   {{-56, 7}, {59, 5.6}}, {{-34, 10.7}, {36, 10}},
        {{-56, 7}, {62, 5.6}},   {{-64, 11}, {55, 10}}, {{-54, 7}, {57, 5.6}}, {{-65, 9}, {55, 7.6}},
        {{-37, 2}, {38, 2}},     {{-87, 7}, {59, 5.6}}, {{-72, 7}, {62, 5.6}}, {{-56, 7}, {57, 5.6}},
        {{-33, 7}, {35, 7}},
    };
    for (int n = 1; n <= 13; ++n) {
        SCOPED_TRACE("person" + std::to_string(n));
        auto p = person(n, 900, 900);
        const auto& face = p->parts().eat;
        ASSERT_TRUE(p->mouth());
        ASSERT_EQ(p->mouth()->parent(), face.get());
        // Later children are drawn on top, so an index above 0 means that at least one part of the
        // face lies beneath the mouth.
        EXPECT_GT(face->getChildIndex(p->mouth()), 0) << "drawn over the face";
        auto food = std::make_shared<Snack>();
        // About 141 px away, so the character waits and its eyes follow the food. The release
        // after it sends the balls back, so the table checks the position they return to and not
        // just the one they started in.
        report(*p, food, plus(p->foodMouthPoint(), {-100, -100}));
        ASSERT_EQ(p->status(), Person::WAIT_EAT);
        reportNothing();
        for (int k : {1, 2}) {
            auto clip = eyeClip(*p, k);
            ASSERT_TRUE(clip) << "eye clip " << k;
            EXPECT_EQ(at(clip->getChildByName("leftBall")), rest[n - 1][0]);
            EXPECT_EQ(at(clip->getChildByName("rightBall")), rest[n - 1][1]);
        }
        scene->removeChild(p.get());
        scene->removeChild(food.get());
    }
}

// --- red eyes

TEST_F(ReactionTest, EyesTurnRedTwentyToFortySecondsAfterSetUpAtMostSixAtATime) {
    std::vector<std::shared_ptr<SmallPerson>> people;
    // Eight characters, two more than can have red eyes at once, so the limit has to hold some of
    // them back.
    for (int n = 1; n <= 8; ++n) people.push_back(person(n, 150.0 * n, 900));
    // Stops just before the earliest possible moment of 20 seconds. The next wait brings the total
    // to 40.1, just past the latest one.
    seconds(19.9);
    EXPECT_EQ(Person::eyeSickers, 0);
    seconds(20.2);
    EXPECT_EQ(Person::eyeSickers, 6);
    int red = 0;
    for (const auto& p : people) {
        // Each true adds 1, so the characters with red eyes are counted separately from the static
        // counter, and the two must agree.
        red += p->isEyeRed();
        for (const auto& overlay : overlays(*p)) EXPECT_EQ(overlay->visible(), p->isEyeRed());
    }
    EXPECT_EQ(red, 6);
    seconds(60);
    EXPECT_EQ(Person::eyeSickers, 6) << "the other clocks stand still";
    red = 0;
    for (const auto& p : people) red += p->isEyeRed();
    EXPECT_EQ(red, 6);

    std::shared_ptr<SmallPerson> treated;
    // Keeps the last match; any character with red eyes would do.
    for (const auto& p : people)
        if (p->isEyeRed()) treated = p;
    treated->setInTreating();
    treated->setTreated();
    EXPECT_EQ(Person::eyeSickers, 5);
    // Longer than the longest clock of 40 seconds. The treated character has not left the chair
    // and stays clear, so the freed place goes to one of the two that were held back.
    seconds(41);
    EXPECT_EQ(Person::eyeSickers, 6) << "one of the two waiting clocks runs on and out";
    red = 0;
    for (const auto& p : people) red += p->isEyeRed();
    EXPECT_EQ(red, 6);
}

TEST_F(ReactionTest, TreatingLowersTheCountOnlyForEyesThatWereRed) {
    // The red-eye count is shared by all characters, so a treatment may take away only what this
    // character added, and must not push it below zero.
    struct Case {
        const char* what;
        bool red;
        int treatments;
        int sickersBefore;  // as the count stands
        int sickersAfter;
    };
    const Case cases[] = {
        {"red eyes", true, 1, 1, 0},
        {"red eyes treated twice", true, 2, 1, 0},
        {"eyes that were not red", false, 1, 1, 1},
        {"a count already at zero", true, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Person::eyeSickers = 0;
        auto p = person(6, 900, 900);
        if (c.red) {
            ASSERT_TRUE(untilRed(*p));
        }
        // Overwrites the count after the eyes have turned red, which itself raised it. This is how
        // red eyes can meet a count of 0, and how eyes that are not red can meet a count of 1 that
        // belongs to someone else.
        Person::eyeSickers = c.sickersBefore;
        p->setInTreating();
        for (int i = 0; i < c.treatments; ++i) p->setTreated();
        EXPECT_EQ(Person::eyeSickers, c.sickersAfter);
        EXPECT_FALSE(p->isEyeRed());
        for (const auto& overlay : overlays(*p)) EXPECT_FALSE(overlay->visible());
        scene->removeChild(p.get());
    }
}

TEST_F(ReactionTest, ATreatedCharacterStaysClearInTheChairAndTurnsRedSixtySecondsAfterLeavingIt) {
    auto p = person(3, 900, 900);
    ASSERT_TRUE(untilRed(*p));
    // Sitting down hides the need bubble at once, without the shrinking it otherwise goes through,
    // and puts its state back to waiting.
    p->setInTreating();
    EXPECT_EQ(bubbleScale(*p), 0);
    EXPECT_EQ(p->needStatus(), Person::NEED_STATUS_WAIT);
    // True selects the left eye. Only that patch fades, and 0.6 seconds is enough for it to reach
    // zero.
    p->treatEye(true);
    seconds(0.6);
    for (const auto& overlay : overlays(*p)) {
        EXPECT_EQ(overlay->getChildByName("left")->alpha(), 0) << "the left patch faded";
        EXPECT_EQ(overlay->getChildByName("right")->alpha(), 1);
    }
    p->setTreated();
    // Twice the 60 seconds after which red eyes return, which shows that the clock does not run in
    // the chair.
    seconds(120);
    EXPECT_FALSE(p->isEyeRed()) << "still in the chair";
    // Leaving the chair starts the 60 seconds. The waits of 59.9 and 0.2 that follow close in on
    // that moment from both sides.
    p->setEndTeat();
    seconds(59.9);
    EXPECT_FALSE(p->isEyeRed());
    seconds(0.2);
    EXPECT_TRUE(p->isEyeRed());
    for (const auto& overlay : overlays(*p)) {
        EXPECT_TRUE(overlay->visible());
        // The left patch was faded to 0 during treatment, so turning red again has to restore its
        // alpha as well as show the overlay.
        EXPECT_EQ(overlay->getChildByName("left")->alpha(), 1) << "red again, both patches";
    }
}

TEST_F(ReactionTest, TheNeedBubbleShowsFiveSecondsThenWaitsFiveToTenSecondsInView) {
    auto p = person(7, 900, 900);
    ASSERT_TRUE(untilRed(*p));
    EXPECT_EQ(p->needStatus(), Person::NEED_STATUS_WAIT);
    EXPECT_GE(p->needTime(), 5);
    EXPECT_LT(p->needTime(), 10);
    // Copied now because needTime changes as the states go by, and the measured wait is compared
    // with this starting value.
    const double wait = p->needTime();
    // Builds the condition for `until`; the state is captured by value so that it outlives this
    // call.
    auto in = [&](int state) { return [&p, state] { return p->needStatus() == state; }; };
    const double frameS = FRAME_MS / 1000.0;
    EXPECT_NEAR(until(in(Person::NEED_STATUS_SHOW), 11), wait, frameS);
    // Growing takes 0.3 s, or 7.2 frames at 24 a second, so it is first seen done on a whole
    // frame, up to one frame late. Each measured step allows for that.
    EXPECT_NEAR(until(in(Person::NEED_STATUS_STANDBY), 1), 0.3, frameS) << "growing";
    EXPECT_EQ(bubbleScale(*p), 1);
    EXPECT_NEAR(until(in(Person::NEED_STATUS_HIDE), 6), 5, frameS) << "shown";
    EXPECT_EQ(bubbleScale(*p), 1);
    EXPECT_NEAR(until(in(Person::NEED_STATUS_WAIT), 1), 0.3, frameS) << "shrinking";
    EXPECT_EQ(bubbleScale(*p), 0);
    EXPECT_GE(p->needTime(), 5);
    EXPECT_LT(p->needTime(), 10);

    // Out of view it does not count down, and shows as soon as it is back in view.
    p->setX(6000);
    // Longer than any wait, which stays under 10 seconds, so a character still waiting here has
    // not simply had too little time.
    seconds(20);
    EXPECT_EQ(p->needStatus(), Person::NEED_STATUS_WAIT);
    p->setX(900);
    frame();
    EXPECT_EQ(p->needStatus(), Person::NEED_STATUS_SHOW);
}

TEST_F(ReactionTest, InThePanelNoBubbleShowsAndGoingInHidesOneAtOnce) {
    auto panel = std::make_shared<Panel>();
    scene->addChild(panel);
    auto p = person(9, 900, 900);
    ASSERT_TRUE(untilRed(*p));
    seconds(10.5);
    ASSERT_EQ(bubbleScale(*p), 1);
    // The character is moved into the row before it is told about it, so by the time the action
    // runs it already has the panel above it.
    panel->row->addChild(p);
    p->doAction(InteractiveObj::action("InPanel"));
    EXPECT_EQ(bubbleScale(*p), 0);
    EXPECT_EQ(p->needStatus(), Person::NEED_STATUS_WAIT);
    EXPECT_EQ(p->needTime(), 5);
    // Six times the 5 seconds left on the clock; both the hidden bubble and the unchanged time
    // show that it stands still.
    seconds(30);
    EXPECT_EQ(bubbleScale(*p), 0);
    EXPECT_EQ(p->needTime(), 5) << "nothing counts in the panel";
    // The panel holds back only the bubble; the eyes stay red.
    EXPECT_TRUE(p->isEyeRed());
}

// --- the arm reach

TEST_F(ReactionTest, TheArmOnTheItemsSideTurnsTowardIt) {
    auto p = person(10, 900, 800);
    // The position of each hand part serves as the point its arm turns about, in the character's
    // coordinates.
    const rt::Point leftPivot{p->getLeftHand().x(), p->getLeftHand().y()};
    const rt::Point rightPivot{p->getRightHand().x(), p->getRightHand().y()};
    struct Case {
        const char* what;
        bool left;
        rt::Point offset;  // of the item's bottom middle from the pivot
        double angle;
    };
    // The sides are not mirror images. Level items give 50 on the left but -55 on the right, and
    // 45 degrees below gives 10 and -13. Just 3 px above level the left arm drops to 0, while the
    // right one stays at -55 even for an item straight overhead.
    const Case cases[] = {
        {"level, left of the left pivot", true, {-60, 0}, 50},
        {"45 degrees below the left pivot", true, {-60, 60}, 10},
        {"straight below the left pivot", true, {0, 60}, 0},
        {"a little above level on the left", true, {-60, -3}, 0},
        {"level, right of the right pivot", false, {60, 0}, -55},
        {"45 degrees below the right pivot", false, {60, 60}, -13},
        {"straight below the right pivot", false, {0, 60}, 0},
        {"straight above the right pivot", false, {0, -60}, -55},
    };
    auto thing = std::make_shared<Box>(0, 10, 10);
    scene->addChild(thing);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Point pivot = c.left ? leftPivot : rightPivot;
        // The stage point is used directly as a position in the scene, which relies on the scene
        // having the same coordinates as the stage.
        rt::Point s = p->localToGlobal({pivot.x + c.offset.x, pivot.y + c.offset.y});
        thing->setPosition(s.x, s.y);
        moveCheck(thing);
        EXPECT_NEAR(c.left ? leftArm(*p) : rightArm(*p), c.angle, 0.5);
    }
}

TEST_F(ReactionTest, AnArmReachesForAnItemWithin90PxOfTheDrawnBoundsAndDropsFartherAway) {
    auto p = person(11, 900, 800);
    auto thing = std::make_shared<Box>(0, 10, 10);
    scene->addChild(thing);
    const double y = p->getLeftHand().y();  // level with the pivot: the arm goes to its full 50 degrees
    for (double gap : {89.0, 91.0}) {
        SCOPED_TRACE(gap);
        // Sends the item far off first so that the arm drops. The second pass would otherwise
        // start with the arm raised from the first, and the bounds measured below could include
        // it.
        thing->setPosition(-3000, -3000);
        moveCheck(thing);
        ASSERT_EQ(leftArm(*p), 0);
        const rt::Rect bounds = p->getBounds(p.get());
        // The box is 10 px wide and centred on its position, so the extra 5 leaves exactly `gap`
        // between its right edge and the bounds. With a left bound of -60 and a gap of 89, the
        // centre is at -154 and the edge at -149.
        rt::Point s = p->localToGlobal({bounds.x - gap - 5, y});
        thing->setPosition(s.x, s.y);
        moveCheck(thing);
        EXPECT_EQ(leftArm(*p), gap < 90 ? 50 : 0);
        EXPECT_EQ(rightArm(*p), 0);
    }
    // Characters in the panel or off the stage keep their arms.
    rt::Point s = p->localToGlobal({p->getBounds(p.get()).x - 40, y});
    // The gap is now 35 px, so the arm goes up. It has to be raised first, or an arm left alone
    // later would look the same as one at rest.
    thing->setPosition(s.x, s.y);
    moveCheck(thing);
    ASSERT_EQ(leftArm(*p), 50);
    auto panel = std::make_shared<Panel>();
    scene->addChild(panel);
    panel->row->addChild(p);
    // Far enough away to drop the arm of a character on the scene, so an angle still at 50 means
    // the move was ignored.
    thing->setPosition(-3000, -3000);
    moveCheck(thing);
    EXPECT_EQ(leftArm(*p), 50) << "in the panel";
    // Taking the character out of the row leaves it without a parent; the test's own pointer keeps
    // it alive for the last check.
    panel->row->removeChild(p.get());
    moveCheck(thing);
    EXPECT_EQ(leftArm(*p), 50) << "off the stage";
}

}  // namespace
}  // namespace characters_test
