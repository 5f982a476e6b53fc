// The doors: a tap opens them for 10 s of frame-clock time, a tap on an open
// door asks to enter its room, and the open door takes a character dropped
// into its doorway.
#include <gmock/gmock.h>

#include "game/core/Ticker.h"
#include "game/floors/floor_fixture.h"
#include "game/ui/base/Door.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "game/vo/SortChildren.h"

namespace hospital::test {
namespace {

using ui::base::Door;
using ui::base::InteractiveObj;

// Fixture for the door tests: both stage events a door can send end up in one handler, which turns
// them into text for comparison. Taps go through the simulated input, so hit testing and gesture
// rules are exercised too.
class DoorTest : public FloorTest {
protected:
    DoorTest() {
        // The ticker gets 24 frames a second, which the frame counts below build on: 8 frames are
        // about 333 ms, 24 * 12 frames are 12 s.
        core::Ticker::getInstance().init(*stage, 24);
        if (auto* fake = dynamic_cast<rt::FakeAudioBackend*>(&rt::audio())) fake->addSound(Door::FX_DOOR, 300);
        stage->addEventListener(Door::ENTER_STORE, rt::bind(this, &DoorTest::onEvent));
        stage->addEventListener(Door::PERSON_IN_DOOR, rt::bind(this, &DoorTest::onEvent));
    }
    // The listeners point at this fixture, so they must go before it dies. The ticker is a shared
    // singleton: left paused, it would stop the next test's clock.
    ~DoorTest() override {
        stage->removeEventListener(Door::ENTER_STORE, rt::bind(this, &DoorTest::onEvent));
        stage->removeEventListener(Door::PERSON_IN_DOOR, rt::bind(this, &DoorTest::onEvent));
        core::Ticker::getInstance().setPaused(false);
    }

    std::shared_ptr<Door> door(const std::string& cls) {
        auto d = make<Door>(cls);
        d->setPosition(900, 600);
        stage->addChild(d);
        frames(1);
        // Empties the sound record, so that later checks see just what the test itself caused.
        takeSounds();
        return d;
    }
    // A point inside the doorway on the stage.
    rt::Point inside(const Door& d) const { return d.localToGlobal({(d.minX + d.maxX) / 2, d.positionY - 150}); }
    void tap(const Door& d) {
        rt::Point p = inside(d);
        input.tap(p.x, p.y);
    }
    // The cast is unchecked: both events must carry a record with "store". "person" is optional,
    // and walkedIn keeps its former value when it is absent.
    void onEvent(rt::Event& event) {
        auto& e = static_cast<rt::DataEvent&>(event);
        events.push_back(e.type() + ":" + e.data().asRecord()->string("store"));
        if (auto rec = e.data().asRecord(); rec->has("person")) walkedIn = rec->get("person").asNode();
    }

    std::vector<std::string> events;
    rt::NodePtr walkedIn;
};

TEST_F(DoorTest, ATapOpensTheDoorForTenSecondsOfFrameClockTime) {
    auto d = door("ui.f2.MenZhenDoor");
    auto panel = d->getChildByNameAs<rt::DisplayObjectContainer>("doorView")->getChildByName("door");
    EXPECT_DOUBLE_EQ(panel->x(), 289);
    tap(*d);
    EXPECT_TRUE(d->isOpened());
    EXPECT_THAT(takeSounds(), testing::ElementsAre(Door::FX_DOOR));
    // Eight frames last a little longer than the slide, so the panel has reached its end position.
    frames(8);  // the 0.3 s slide
    EXPECT_DOUBLE_EQ(panel->x(), 631);
    EXPECT_TRUE(events.empty());

    // Paused, the time stands still.
    core::Ticker::getInstance().setPaused(true);
    // Twelve seconds would outlast the ten-second opening if the pause did not hold the countdown.
    frames(24 * 12);
    EXPECT_TRUE(d->isOpened());
    core::Ticker::getInstance().setPaused(false);
    frames(1);

    while (d->openTimeLeft() > FRAME_MS) frames(1);
    // The loop stops with at most one frame of time left, so the door is still open here and the
    // next frame must shut it.
    EXPECT_TRUE(d->isOpened());
    frames(1);
    EXPECT_FALSE(d->isOpened());
    EXPECT_THAT(takeSounds(), testing::ElementsAre(Door::FX_DOOR));
    frames(8);
    EXPECT_DOUBLE_EQ(panel->x(), 289);
}

TEST_F(DoorTest, ATapOnTheOpenDoorAsksToEnterItsRoom) {
    for (const char* cls : {"ui.f2.YaKeDoor", "ui.f4.CanTingDoor", "ui.f3.ShouShuShiDoor"}) {
        events.clear();
        auto d = door(cls);
        tap(*d);  // a second tap at once: the door counts as open as soon as it starts opening
        tap(*d);
        EXPECT_TRUE(d->isOpened()) << cls;
        // Two taps give one event: the first merely opens the door, the second asks to enter.
        EXPECT_THAT(events, testing::ElementsAre(std::string("EnterStore:") + d->store)) << cls;
        // Each door is put at the same spot, so one left behind would overlap the next and could
        // catch its taps.
        d->removeFromParent();
    }
    auto canteen = door("ui.f4.CanTingDoor");
    EXPECT_EQ(canteen->currentFrame(), 1);
    tap(*canteen);
    EXPECT_EQ(canteen->currentFrame(), 2);
}

TEST_F(DoorTest, OnlyAQuickShortPressAndReleaseByOneFingerIsATap) {
    auto d = door("ui.f3.MuYingShiDoor");
    rt::Point p = inside(*d);
    input.down(p.x, p.y);
    clock.advance(801);
    input.up(p.x, p.y);
    EXPECT_FALSE(d->isOpened()) << "801 ms";

    input.down(p.x, p.y);
    // No time passes between press and release, so the distance alone must refuse this one.
    input.up(p.x + 51, p.y);
    EXPECT_FALSE(d->isOpened()) << "51 px away";

    input.down(p.x, p.y, 1);
    input.down(p.x, p.y + 10, 2);
    input.up(p.x, p.y + 10, 2);
    EXPECT_FALSE(d->isOpened()) << "another finger";
    // Exactly 800 ms is still accepted, against 801 above. The second finger's press and release
    // in between have not cancelled the first one's press.
    clock.advance(800);
    input.up(p.x, p.y, 1);
    EXPECT_TRUE(d->isOpened()) << "the last finger that pressed, within 800 ms";
}

TEST_F(DoorTest, TheOpenDoorTakesACharacterDroppedIntoItsDoorway) {
    auto d = door("ui.f4.BingFangDoor");
    // Drops a new character at a point given in the door's own coordinates. The handler acts only
    // if the search finds one, and the result tells whether it was this door.
    auto dropAt = [&](double x, double y, std::int32_t type) {
        auto person = std::make_shared<InteractiveObj>();
        person->type = type;
        rt::Point at = d->localToGlobal({x, y});
        person->setPosition(at.x, at.y);
        stage->addChild(person);
        vo::TouchedPointItem drop;
        drop.view = person;
        ui::base::IDropHandler* found = d->findHandler(drop);
        if (found) found->handleDrop(drop);
        return std::make_pair(found == d.get(), person);
    };
    const std::int32_t PERSON = vo::Constant::TYPE_PERSON;
    // Nearly the same point is accepted once the door is open, so being shut is what refuses it
    // here.
    EXPECT_FALSE(dropAt(0, 100, PERSON).first) << "shut";
    tap(*d);
    EXPECT_FALSE(dropAt(0, 300, PERSON).first) << "below the doorway's floor line";
    EXPECT_FALSE(dropAt(-150, 100, PERSON).first) << "left of the doorway";
    EXPECT_FALSE(dropAt(170, 100, PERSON).first) << "right of the doorway";
    EXPECT_FALSE(dropAt(0, 100, 0).first) << "an item";
    EXPECT_TRUE(events.empty());

    auto [taken, person] = dropAt(20, 100, PERSON);
    ASSERT_TRUE(taken);
    EXPECT_EQ(person->parent(), d.get());
    EXPECT_THAT(events, testing::ElementsAre("PersonInDoor:BingFang"));
    EXPECT_EQ(walkedIn, person);
    // The character keeps its x of 20 while its y goes from 100 to 298. Thirty frames are 1.25 s,
    // well within the opening time.
    frames(30);
    EXPECT_DOUBLE_EQ(person->x(), 20);
    EXPECT_DOUBLE_EQ(person->y(), 298);
    EXPECT_TRUE(d->isOpened());
}

TEST_F(DoorTest, TheOperatingRoomDoorStandsBehindMovableThings) {
    EXPECT_NE(dynamic_cast<vo::StaticObj*>(make<Door>("ui.f3.ShouShuShiDoor").get()), nullptr);
    EXPECT_EQ(dynamic_cast<vo::StaticObj*>(make<Door>("ui.f3.MuYingShiDoor").get()), nullptr);
}

}  // namespace
}  // namespace hospital::test
