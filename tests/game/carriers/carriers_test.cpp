// The carriers: what each takes and where it puts it, who is pushed out,
// what rides along when a carrier is dragged, and the presses on an occupant.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "carriers_fixture.h"
#include "game/events/ExEvent.h"
#include "game/ui/Coin.h"
#include "game/ui/base/DanJia.h"
#include "game/ui/base/LunYi.h"
#include "game/ui/base/Person.h"
#include "game/ui/base/YiDongLaJiTong.h"
#include "game/ui/canting/TuoPan.h"
#include "game/ui/f1/Cup.h"
#include "game/ui/floors/HallFloor.h"
#include "game/vo/Constant.h"
#include "runtime/display/class_registry.h"

namespace carriers_test {
namespace {

using hospital::ui::base::DanJia;
using hospital::ui::base::LockedDanJian;
using hospital::ui::base::LunYi;
using hospital::ui::base::Person;
using hospital::ui::base::YiDongLaJiTong;
using hospital::ui::canting::PanZi;
using hospital::ui::canting::TuoPan;
using hospital::vo::Constant;

// A plain item of the catalogue standing on its origin.
constexpr const char* ITEM = "ui.f1.FirstAidBox";

// The trays are indexed from 0, so trays[4] is the fifth and topmost one.
class TrayTest : public CarriersTest {
protected:
    // The canteen's stack: tray 1 on the counter, each of the others on the one below.
    std::vector<std::shared_ptr<TuoPan>> stackOfFive() {
        std::vector<std::shared_ptr<TuoPan>> trays;
        // The trays start 18 px apart, at y 640, 622, 604, 586 and 568. Once stacked, their
        // positions are relative to the tray below.
        for (int i = 0; i < 5; ++i) trays.push_back(make<TuoPan>(TuoPan::CLASS_NAME, 600, 640 - 18 * i));
        // Joined from the top pair down: the fifth tray goes onto the fourth, then both onto the
        // third, and so on. Each tray is handed over with its load already on it.
        for (int lower = 3; lower >= 0; --lower) trays[lower]->addTuoPan(trays[lower + 1]);
        return trays;
    }
};

TEST_F(TrayTest, FiveTraysStack18PxApartAndAnItemLandsOnTheFifthPulledOntoItsSurface) {
    auto trays = stackOfFive();
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(trays[i]->parent(), trays[i - 1]->container().get());
        EXPECT_EQ(trays[i]->x(), 0);
        // Every tray stands in the container of the one below, so each has the same y instead of a
        // growing one.
        EXPECT_EQ(trays[i]->y(), -TuoPan::STACK_STEP);
    }
    EXPECT_EQ(trays[0]->findTuoPan(), trays[4].get());
    EXPECT_EQ(&trays[0]->findItemContainer(), trays[4].get());

    struct Case {
        const char* where;
        rt::Point centre;  // of the item's footprint, in the fifth tray
    };
    const TuoPan& top = *trays[4];
    // Four of the drops are off to one side or too high or low, and one is near the middle. After
    // the pull, the whole footprint must lie between LEFT and RIGHT, and its bottom edge between
    // TOP_BOTTOM and LOW_BOTTOM.
    for (const Case& c : {Case{"left", {-70, -10}}, Case{"right", {72, 0}}, Case{"high", {0, -28}},
                          Case{"low", {10, 4}}, Case{"middle", {0, -12}}}) {
        SCOPED_TRACE(c.where);
        auto item = make(ITEM, 100, 900);
        dropCentredAt(item, top, c.centre);
        ASSERT_EQ(item->parent(), top.container().get()) << "over the stack, on its fifth tray";
        // The item is pulled into place over time, so its position is checked only after the
        // movement has had 60 frames to finish.
        frames(60);
        rt::Rect r = item->getValidRect(*top.container());
        EXPECT_GE(r.left(), TuoPan::LEFT - 0.01);
        EXPECT_LE(r.right(), TuoPan::RIGHT + 0.01);
        EXPECT_GE(r.bottom(), TuoPan::TOP_BOTTOM - 0.01);
        EXPECT_LE(r.bottom(), TuoPan::LOW_BOTTOM + 0.01);
        // The same stack serves every case, so the item is taken off to leave the fifth tray empty
        // for the next one.
        item->removeFromParent();
    }
}

TEST_F(TrayTest, ATrayGoesOnlyOntoAStackOfEmptyTraysAndNoFartherThan100PxAside) {
    struct Case {
        const char* what;
        double dx;        // of the dropped tray from the stack's x
        bool plateOnTop;  // the top tray carries a plate
        bool taken;
    };
    // 100 px aside is still accepted and 101 is not. The last case is exactly on top, so only the
    // plate can be the reason for the refusal.
    for (const Case& c : {Case{"on top", 0, false, true}, Case{"100 px aside", 100, false, true},
                          Case{"101 px aside", 101, false, false}, Case{"onto a plate", 0, true, false}}) {
        SCOPED_TRACE(c.what);
        auto trays = stackOfFive();
        if (c.plateOnTop) trays[4]->addItem(hospital::vo::TouchedPointItem{.view = make<PanZi>(PanZi::CLASS_NAME)});
        auto tray = make<TuoPan>(TuoPan::CLASS_NAME, 1400, 900);
        rt::Point over = trays[4]->localToGlobal({c.dx, 0});  // let go over the top tray
        dropAt(tray, over);
        if (c.taken) {
            EXPECT_EQ(tray->parent(), trays[4]->container().get());
            EXPECT_EQ(tray->y(), -TuoPan::STACK_STEP);
        } else {
            EXPECT_EQ(tray->parent(), floor->childContainer.get());
        }
        // Each case builds a new stack in the same place. One left standing could take the next
        // case's tray.
        for (auto& t : trays) t->removeFromParent();
        tray->removeFromParent();
    }
}

TEST_F(TrayTest, WhatATrayCarriesRidesAlongAndIsNeverOfferedADropItself) {
    auto tray = make<TuoPan>(TuoPan::CLASS_NAME, 800, 800);
    auto cup = make(hospital::ui::canting::PanZi::CLASS_NAME, 100, 900);
    dropCentredAt(cup, *tray, {0, -5});
    ASSERT_EQ(cup->parent(), tray->container().get());
    // The plate first comes to rest, so that the later difference in position is due to the drag
    // alone.
    frames(30);
    rt::Point before = cup->localToGlobal({0, 0});

    // A press on the plate would pick up the plate, so the tray is gripped at its edge.
    rt::Point grip = tray->localToGlobal({-94, 0});  // the tray's rim, beside the plate
    input.down(grip.x, grip.y);
    ASSERT_EQ(drag->dragStarts, 1);
    EXPECT_EQ(drag->drags.back()->view, tray);
    input.move(grip.x + 300, grip.y - 100);
    rt::Point after = cup->localToGlobal({0, 0});
    // The plate moves the same 300 px as the finger while its parent stays the same: it is carried
    // as a child and is not moved separately.
    EXPECT_NEAR(after.x - before.x, 300, 1);
    EXPECT_EQ(cup->parent(), tray->container().get());
    input.up(grip.x + 300, grip.y - 100);

    auto item = make(ITEM, 100, 900);
    rt::Point onPlate = cup->localToGlobal({0, 0});
    hospital::vo::TouchedPointItem record{.view = item};
    item->setPosition(onPlate.x, onPlate.y);
    // The item is over the plate, which could take it on its own. The tray must answer for itself
    // and not pass the drop on to what it carries.
    EXPECT_EQ(tray->findHandler(record), tray.get()) << "the tray, not the plate on it";
}

TEST_F(CarriersTest, APlateTakesAThingCentredOverItWithItsBottomOnItsFace) {
    auto plate = make<PanZi>(PanZi::CLASS_NAME, 800, 700);
    struct Case {
        rt::Point bottomCentre;
        bool taken;
    };
    // The plate's limits for the bottom centre are tested from both sides: 77 px to either side is
    // taken and 78 is not, 12 px below the origin is taken and 13 is not, 13 px above is taken and
    // 14 is not.
    for (const Case& c : {Case{{0, 0}, true}, Case{{77, 12}, true}, Case{{-77, -13}, true}, Case{{78, 0}, false},
                          Case{{0, 13}, false}, Case{{0, -14}, false}}) {
        SCOPED_TRACE(::testing::Message() << c.bottomCentre.x << "," << c.bottomCentre.y);
        auto item = make(ITEM, 100, 900);
        rt::Rect r = item->getValidRect(*item);
        // dropCentredAt() places the centre of the rectangle, while the cases name the middle of
        // its bottom edge. Half the height is taken off to convert: for an item 60 px high, a
        // bottom at 12 means a centre at -18.
        dropCentredAt(item, *plate, {c.bottomCentre.x, c.bottomCentre.y - r.height / 2});
        EXPECT_EQ(item->parent() == plate->container().get(), c.taken);
        // Reads as "if taken, then static". Unlike a tray, the plate does not pull the item to
        // another place.
        EXPECT_TRUE(!c.taken || item->isStatic()) << "it stays where it was let go";
        item->removeFromParent();
    }
    EXPECT_FALSE(plate->findHandler({.view = person(3, 800, 700)})) << "no characters";
}

class WheelchairTest : public CarriersTest {
protected:
    WheelchairTest() { chair = make<LunYi>(LunYi::CLASS_NAME, 1000, 700); }
    // The point 0,100 lies well inside the box that accepts characters, so this seats anyone,
    // whether the chair is empty or taken.
    void seat(const std::shared_ptr<InteractiveObj>& who) { dropAt(who, chair->localToGlobal({0, 100})); }
    std::shared_ptr<LunYi> chair;
};

TEST_F(WheelchairTest, ACharacterTakesTheSeatAndPushesTheOneThereOutOntoTheFloor) {
    ASSERT_TRUE(chair);
    // The chair's picture follows its seat: frame 1 while empty, frame 2 while somebody sits in
    // it.
    EXPECT_EQ(chair->viewFrame(), 1);
    auto first = person(2), second = person(3);
    seat(first);
    EXPECT_EQ(chair->occupant(), first);
    EXPECT_EQ(first->x(), LunYi::SEAT.x);
    EXPECT_EQ(first->y(), LunYi::SEAT.y);
    EXPECT_EQ(chair->viewFrame(), 2);

    seat(second);
    EXPECT_EQ(chair->occupant(), second);
    // Read before any frame has run, so this is where the slide begins. The character ends 50 px
    // to the left of it.
    rt::Point pushedFrom = first->localToGlobal({0, 0});
    frames(48);
    EXPECT_EQ(drag->dragDrops, 1) << "the one pushed out is let go at the end of its slide";
    EXPECT_EQ(first->parent(), floor->childContainer.get()) << "placed by the floor, never back in the chair";
    rt::Point now = first->localToGlobal({0, 0});
    EXPECT_NEAR(now.x - pushedFrom.x, -50, 0.01);
    EXPECT_EQ(chair->viewFrame(), 2);
}

TEST_F(WheelchairTest, OnlyCharactersInsideItsBoxAreSeated) {
    struct Case {
        rt::Point at;
        bool seated;
    };
    // Each limit has a case on either side of it: x 69 is in and 70 is out, y -59 is in and -60 is
    // out, y 143 is in and 144 is out.
    for (const Case& c : {Case{{69, 143}, true}, Case{{-69, -59}, true}, Case{{70, 100}, false},
                          Case{{0, -60}, false}, Case{{0, 144}, false}}) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
        auto who = person(4);
        dropAt(who, chair->localToGlobal(c.at));
        EXPECT_EQ(chair->occupant() == who, c.seated);
        // Removing the character also clears the seat, so nobody is pushed out in the next case.
        who->removeFromParent();
    }
    auto item = make(ITEM);
    dropAt(item, chair->localToGlobal({0, 60}));
    EXPECT_EQ(item->parent(), floor->childContainer.get()) << "the chair takes only characters";
}

TEST_F(WheelchairTest, APressOnTheOccupantDragsItOutAndAPressOnTheChairDragsBoth) {
    auto rider = person(5);
    seat(rider);
    ASSERT_EQ(chair->occupant(), rider);

    rt::Point frame = chair->localToGlobal({-66, 40});  // the backrest
    input.down(frame.x, frame.y);
    ASSERT_EQ(drag->dragStarts, 1);
    EXPECT_EQ(drag->drags.back()->view, chair);
    // Pressing the chair leaves the rider in the seat. Further down, pressing the rider empties
    // the seat at once, before the finger is lifted.
    EXPECT_EQ(chair->occupant(), rider) << "riding along";
    input.up(frame.x, frame.y);

    rt::Point body = rider->localToGlobal({0, -100});
    input.down(body.x, body.y);
    ASSERT_EQ(drag->dragStarts, 2);
    EXPECT_EQ(drag->drags.back()->view, rider);
    EXPECT_EQ(drag->drags.back()->touchedId, Constant::DEFAULT_TOUCHED_ID);
    // The recorded point is compared with the rider's position after the move to the drag layer,
    // so it must be in that layer's coordinates and not in the chair's.
    EXPECT_EQ(drag->drags.back()->touchedPoint, (rt::Point{rider->x(), rider->y()})) << "lifted into the drag layer";
    EXPECT_EQ(rider->parent(), drag->dragLayer.get());
    EXPECT_FALSE(chair->occupant());
    EXPECT_EQ(chair->viewFrame(), 1);
    input.up(body.x, body.y);
}

TEST_F(WheelchairTest, APressOnOneStillSlidingOutPicksThatOneUp) {
    auto first = person(2), second = person(3);
    seat(first);
    seat(second);
    // One frame is enough for the slide to be under way but far from over, so the press meets a
    // character that is no longer the occupant and not yet on the floor.
    frames(1);
    rt::Point body = first->localToGlobal({-20, -100});  // beside the new rider, 50 px to the left
    input.down(body.x, body.y);
    ASSERT_EQ(drag->dragStarts, 1);
    EXPECT_EQ(drag->drags.back()->view, first);
    EXPECT_EQ(chair->occupant(), second);
    EXPECT_EQ(chair->viewFrame(), 2);
    input.move(body.x + 400, body.y);
    input.up(body.x + 400, body.y);
    // In the test of the seat above, the hand-back has come after the same 48 frames. dragDrops
    // counts these hand-backs and not the finger's release, so it stays at 0 here.
    frames(48);
    EXPECT_EQ(drag->dragDrops, 0) << "held again, its hand-back is dropped";
    EXPECT_EQ(chair->occupant(), second);
}

// Held in the finger, the one pressed while it slid out forgets its slide: it neither moves on in the
// drag layer nor is let go when the slide would have ended.
TEST_F(WheelchairTest, OnePickedUpWhileSlidingOutStaysStillInTheFinger) {
    auto first = person(2), second = person(3);
    seat(first);
    seat(second);
    frames(1);
    rt::Point body = first->localToGlobal({-20, -100});
    input.down(body.x, body.y);
    ASSERT_EQ(drag->drags.back()->view, first);
    // The finger neither moves nor lets go during the frames that follow, so any change from this
    // point could only come from the slide.
    rt::Point held = first->localToGlobal({0, 0});
    frames(48);
    EXPECT_EQ(first->parent(), drag->dragLayer.get());
    EXPECT_EQ(drag->dragDrops, 0);
    rt::Point now = first->localToGlobal({0, 0});
    EXPECT_NEAR(now.x, held.x, 0.01) << "no slide goes on under the finger";
    EXPECT_NEAR(now.y, held.y, 0.01);
    input.up(body.x, body.y);
}

TEST_F(WheelchairTest, AHatOverTheRiderIsOfferedToTheRider) {
    auto rider = person(6);
    seat(rider);
    frames(2);
    auto hat = rt::nodeAs<InteractiveObj>(rt::ClassRegistry::instance().create("ui.hats.Hat1"));
    ASSERT_TRUE(hat);
    drag->dragLayer->addChild(hat);
    rt::Point head = rider->localToGlobal({0, -200});
    // The drag layer stands at the stage's origin, so the stage point serves directly as the hat's
    // position.
    hat->setPosition(head.x, head.y);
    // The chair is asked, but the answer is its rider. The cast turns the rider into the handler
    // type, so that the two pointers can be compared.
    EXPECT_EQ(chair->findHandler({.view = hat}), dynamic_cast<hospital::ui::base::IDropHandler*>(rider.get()));
}

TEST_F(CarriersTest, TheTopFloorsCoinRidesInItsWheelchair) {
    auto top = rt::nodeAs<BaseFloor>(rt::ClassRegistry::instance().create("ui.floors.Floor4"));
    ASSERT_TRUE(top);
    stage->addChild(top);
    auto chair = top->container->getChildByNameAs<LunYi>("lunYi");
    ASSERT_TRUE(chair);
    // Nothing is dropped in this test: the coin has to be in the seat as soon as the floor has
    // been created.
    auto coin = chair->occupant();
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name(), "coin_floor4");
    EXPECT_EQ(chair->viewFrame(), 2);
}

TEST_F(CarriersTest, TheStretcherLaysTheTallCharacterAtItsOriginAndTheOthers100PxOn) {
    auto stretcher = make<DanJia>(DanJia::CLASS_NAME, 1000, 700);
    // Each character pushes out the one before, and the 60 frames at the end of the round let that
    // slide finish before the next drop. Only the one whose number is TALL_SKIN lies at y 0; the
    // others lie at -100.
    for (int skin : {2, 8, 11}) {
        SCOPED_TRACE(skin);
        auto who = person(skin);
        dropAt(who, stretcher->localToGlobal({0, 0}));
        ASSERT_EQ(stretcher->occupant(), who);
        EXPECT_EQ(who->x(), 0);
        EXPECT_EQ(who->y(), skin == DanJia::TALL_SKIN ? 0 : -100);
        frames(60);
    }
    auto last = stretcher->occupant();
    // The last character lies at y -100 or 0 in the stretcher, so the point to press is taken from
    // the character itself, 100 px above its own origin.
    rt::Point body = last->localToGlobal({0, -100});
    input.down(body.x, body.y);
    ASSERT_EQ(drag->dragStarts, 1);
    EXPECT_EQ(drag->drags.back()->view, last) << "the occupant is picked up as any item";
    input.up(body.x, body.y);
}

TEST_F(CarriersTest, APushedOutPatientSlidesAlongTheStretchersTurnedLayer) {
    auto stretcher = make<DanJia>(DanJia::CLASS_NAME, 1000, 700);
    auto first = person(2), second = person(3);
    dropAt(first, stretcher->localToGlobal({0, 0}));
    rt::Point from = first->localToGlobal({0, 0});
    dropAt(second, stretcher->localToGlobal({0, 0}));
    frames(60);
    // The layer is turned, so a slide along its y axis also moves sideways on the stage. The stage
    // points of 0,0 and 0,100 are compared to get that shift, and the pushed-out patient must have
    // moved by the same amount in x, within 1 px.
    rt::Point expected = stretcher->container()->localToGlobal({0, 0});
    rt::Point end = stretcher->container()->localToGlobal({0, 100});
    EXPECT_EQ(first->parent(), floor->childContainer.get());
    EXPECT_NEAR(from.x + (end.x - expected.x), first->localToGlobal({0, 0}).x, 1);
}

TEST_F(CarriersTest, TheLockedStretcherTakesNothingAndNoPressUntilItOpens) {
    auto locked = make<LockedDanJian>(LockedDanJian::CLASS_NAME, 1000, 700);
    ASSERT_TRUE(locked);
    EXPECT_EQ(LockedDanJian::getInstance(), locked.get());
    EXPECT_TRUE(locked->isLocked());
    EXPECT_FALSE(locked->getChildByName("bed")->visible());
    // The middle and two outlying points are tried, so the refusal covers more than the spot where
    // a patient would lie.
    for (rt::Point at : {rt::Point{0, 0}, rt::Point{136, -81}, rt::Point{-188, 84}}) {
        auto who = person(7);
        dropAt(who, locked->localToGlobal(at));
        EXPECT_EQ(who->parent(), floor->childContainer.get());
        who->removeFromParent();
    }
    // The same point is pressed again once the stretcher is open, so the two results differ only
    // because of the lock.
    rt::Point on = locked->localToGlobal({0, -40});
    input.down(on.x, on.y);
    EXPECT_EQ(drag->dragStarts, 0);
    input.up(on.x, on.y);

    std::vector<std::string> raised;
    stage->addEventListener("UnlockEffect", [&](rt::Event& e) { raised.push_back(e.type()); });
    stage->addEventListener("UnlockComplete", [&](rt::Event& e) { raised.push_back(e.type()); });
    locked->preUnlock();
    locked->doUnlock();
    // Both events must reach the stage, each once, and the effect must come before the completion.
    EXPECT_EQ(raised, (std::vector<std::string>{"UnlockEffect", "UnlockComplete"}));
    EXPECT_TRUE(played("FX_COMPLETE"));
    EXPECT_FALSE(locked->isLocked());
    EXPECT_TRUE(locked->getChildByName("bed")->visible());
    auto who = person(9);
    dropAt(who, locked->localToGlobal({0, 0}));
    EXPECT_EQ(locked->occupant(), who);
    EXPECT_EQ(who->x(), 0);
    EXPECT_EQ(who->y(), 0);
    input.down(on.x, on.y);
    EXPECT_EQ(drag->dragStarts, 1) << "open, it is picked up";
    input.up(on.x, on.y);
}

TEST_F(CarriersTest, TheMobileBinSwallowsThrownThingsAndRefusesTheBigOnes) {
    auto bin = make<YiDongLaJiTong>(YiDongLaJiTong::CLASS_NAME, 1000, 800);
    struct Case {
        const char* what;
        // Each thing is made by a function when its turn comes, so only the one being tested
        // stands on the floor.
        std::function<std::shared_ptr<InteractiveObj>()> make;
    };
    const Case refused[] = {
        {"a character", [&] { return person(2); }},
        {"a wheelchair", [&] { return make(LunYi::CLASS_NAME); }},
        {"a stretcher", [&] { return make(DanJia::CLASS_NAME); }},
        {"a coin", [&] { return make(hospital::ui::Coin::CLASS_NAME); }},
        {"the extinguisher", [&] { return make("ui.f2.MieHuoQi"); }},
        {"another mobile bin", [&] { return make(YiDongLaJiTong::CLASS_NAME); }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        auto thing = c.make();
        ASSERT_TRUE(thing);
        // The things are given a birthplace like the box further down, so the lack of one cannot
        // explain the refusal.
        thing->createBornInfo();
        drag->dragLayer->addChild(thing);
        // Places the middle of the thing exactly on the mouth, as dropCentredAt() does, but
        // without letting it go. Only the bin's own answer is tested, and distance cannot be the
        // reason for it.
        rt::Rect r = thing->getValidRect(*stage);
        rt::Point mouth = bin->localToGlobal(YiDongLaJiTong::MOUTH);
        thing->setPosition(thing->x() + mouth.x - (r.x + r.width / 2), thing->y() + mouth.y - (r.y + r.height / 2));
        EXPECT_FALSE(bin->findHandler({.view = thing}));
        thing->removeFromParent();
    }

    auto box = make(ITEM, 300, 900);
    box->createBornInfo();
    dropCentredAt(box, *bin, {YiDongLaJiTong::MOUTH.x + 100, YiDongLaJiTong::MOUTH.y});
    EXPECT_EQ(box->parent(), floor->childContainer.get()) << "100 px from the mouth is too far";
    // The distance is measured in a straight line: 70 px in both directions is about 99 px, just
    // inside the limit, while the 100 px before was just outside.
    dropCentredAt(box, *bin, {YiDongLaJiTong::MOUTH.x + 70, YiDongLaJiTong::MOUTH.y + 70});
    ASSERT_EQ(box->parent(), bin.get());
    EXPECT_TRUE(played("FX_IN_RUBBISH_BIN"));
    // At 40 ms a frame, these 14 frames are 560 ms, enough for the box to drop in and be sent
    // back, still hidden. The 26 after them are 1040 ms, just over the second it stays out of
    // sight.
    frames(14);
    EXPECT_EQ(box->parent(), floor->childContainer.get()) << "back at its birthplace";
    EXPECT_FALSE(box->visible());
    frames(26);
    EXPECT_TRUE(box->visible()) << "a second later";

    auto cup = make<hospital::ui::f1::Cup>(hospital::ui::f1::Cup::CLASS_NAME, 300, 900);
    // The cup has a birthplace too, so it disappears because of what it is and not because it has
    // nowhere to go.
    cup->createBornInfo();
    dropCentredAt(cup, *bin, YiDongLaJiTong::MOUTH);
    ASSERT_EQ(cup->parent(), bin.get());
    frames(60);
    EXPECT_EQ(cup->parent(), nullptr) << "a water cup is gone for good";
}

}  // namespace
}  // namespace carriers_test

namespace carriers_test {
namespace {

TEST_F(TrayTest, TheCanteenStacksItsFiveTraysOnTheCounterAndAnItemOverThemLandsOnTheFifth) {
    auto canteen = rt::nodeAs<BaseFloor>(rt::ClassRegistry::instance().create("ui.canting.CanTingStore"));
    ASSERT_TRUE(canteen);
    stage->addChild(canteen);
    auto bottom = canteen->container->getChildByNameAs<TuoPan>("tp1");
    ASSERT_TRUE(bottom);
    TuoPan* top = bottom->findTuoPan();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->name(), "tp5");
    // Walks down from the top tray. A tray's parent is the container of the tray below, so two
    // steps up the display tree lead to that tray. If the chain were broken, the cast would give
    // null and the assertion would stop the test.
    for (TuoPan* t = top; t != bottom.get(); t = dynamic_cast<TuoPan*>(t->parent()->parent())) {
        ASSERT_TRUE(t->parent());
        EXPECT_EQ(t->y(), -TuoPan::STACK_STEP);
    }
    auto item = make(ITEM, 100, 900);
    drag->dragLayer->addChild(item);
    rt::Point over = top->localToGlobal({60, -30});
    item->setPosition(over.x, over.y);
    // The canteen is asked directly, because dropAt() always lets the item go on the fixture's own
    // floor.
    canteen->handleDrop({.view = item});
    EXPECT_EQ(item->parent(), top->container().get()) << "the trays answer before the counter under them";
}

}  // namespace
}  // namespace carriers_test
