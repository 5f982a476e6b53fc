// The operating room's X-ray booth, MRI scanner and operating table, in the
// room built from its artwork.
#include <gmock/gmock.h>

#include "game/ui/PersonPanel.h"
#include "game/ui/shoushushi/HeCiGongZhenMachine.h"
#include "game/ui/shoushushi/ShouShuTai.h"
#include "game/ui/shoushushi/XRayMachine.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/pointer.h"
#include "seats_fixture.h"

namespace seats_test {
namespace {

using hospital::ui::PersonPanel;
using hospital::ui::shoushushi::HeCiGongZhenMachine;
using hospital::ui::shoushushi::ShouShuTai;
using hospital::ui::shoushushi::XRayMachine;

// Works on the full room, where the three machines stand in their own places. Helpers slide a
// machine into view, press its parts at their centres and read its state from the frames of its
// named clips and from the sounds playing.
class OperatingRoomTest : public SeatsTest {
protected:
    OperatingRoomTest() {
        // The base constructor has already installed the fake, so the cast to a reference holds;
        // with another backend it would throw. The machines' sounds are added before the room is
        // entered, so the fake knows them by the time a machine asks.
        auto& fake = dynamic_cast<rt::FakeAudioBackend&>(rt::audio());
        for (const char* name : {XRayMachine::SOUND, HeCiGongZhenMachine::SOUND, ShouShuTai::TRACE_SOUND,
                                 ShouShuTai::HEART_SOUND})
            fake.addSound(name, 400);
        enter("ui.shoushushi.ShouShuShiStore", false);
        xray = room->container->getChildByNameAs<XRayMachine>("xRay");
        mri = room->container->getChildByNameAs<HeCiGongZhenMachine>("heCiGongZhen");
        table = room->container->getChildByNameAs<ShouShuTai>("shouShuTai");
        // Drops the record of what started while the room was being built, so tests see just their
        // own sounds.
        takeSounds();
    }
    // A fatal assertion cannot stand in a constructor, and one that fails in SetUp keeps the test
    // body from running on null machines.
    void SetUp() override { ASSERT_TRUE(xray && mri && table) << "the room places the three machines"; }

    // Brings a machine onto the screen (the camera slide).
    void look(const rt::DisplayObject& machine) {
        rt::Point at = machine.localToGlobal({0, 0});
        // Moves the room by the distance from the machine to x 960, the middle of the 1920 px
        // stage: a machine at 2400 shifts the room by -1440. Two frames then let the machines
        // notice.
        room->setX(room->x() + 960 - at.x);
        frames(2);
    }
    static int frameOf(const rt::DisplayObjectContainer& machine, const std::string& part) {
        auto clip = machine.getChildByNameAs<rt::MovieClip>(part);
        // Clip frames count from 1, so 0 stands for a missing part and fails a comparison with 1
        // or 2.
        return clip ? clip->currentFrame() : 0;
    }
    // How many playings of a sound are sounding now.
    static int soundingCount(const std::string& name) {
        // The backend lists playing sounds by id alone, so the name comes from the Start event
        // with the same id. This hides the base fixture's method of the same name, which does the
        // same through its own access to the fake.
        auto& fake = dynamic_cast<rt::FakeAudioBackend&>(rt::audio());
        int n = 0;
        for (rt::PlayingId id : fake.sounding())
            for (const auto& e : fake.events())
                if (e.id == id && e.kind == rt::FakeAudioBackend::Event::Kind::Start && e.name == name) ++n;
        return n;
    }
    void pressOn(const rt::DisplayObject& part) {
        // The bounds are taken on the stage, so the press lands in the middle of the part wherever
        // its registration point is; the part has to be on the screen.
        rt::Rect r = part.getBounds(stage.get());
        input.down(r.x + r.width / 2, r.y + r.height / 2);
        input.up(r.x + r.width / 2, r.y + r.height / 2);
    }
    void pressButton(const std::string& name) {
        rt::NodePtr button = mri->getChildByName(name);
        // A failed assertion returns from this helper and not from the test, so the test goes on
        // without the press.
        ASSERT_TRUE(button) << name;
        pressOn(*button);
    }
    // Frames until the X-ray booth is free again.
    bool scanEnds(int limit = 200) {
        // The limit keeps a scan that does not finish from hanging the test; the result then is
        // false.
        for (int i = 0; i < limit && xray->isRunning(); ++i) frames(1);
        return !xray->isRunning();
    }

    std::shared_ptr<XRayMachine> xray;
    std::shared_ptr<HeCiGongZhenMachine> mri;
    std::shared_ptr<ShouShuTai> table;
};

// The pairs sit one pixel apart around an edge. For the X-ray booth x -289 and -47 are taken, -290
// and -46 are not; for the scanner the refused edges are x 215 and 477, y 153 and 301; for the
// table they are x -130 and 130, y -94 and 160.
TEST_F(OperatingRoomTest, EachMachineTakesACharacterOnlyStrictlyInsideItsBox) {
    struct Case {
        const char* machine;
        rt::Point at;  // the character's registration point in the machine (the table: its holder)
        bool taken;
    } cases[] = {
        {"xray", {-289, 379}, true},  {"xray", {-47, -400}, true},  {"xray", {-290, 0}, false},
        {"xray", {-46, 0}, false},    {"xray", {-150, 380}, false}, {"mri", {216, 154}, true},
        {"mri", {476, 300}, true},    {"mri", {215, 200}, false},   {"mri", {477, 200}, false},
        {"mri", {300, 153}, false},   {"mri", {300, 301}, false},   {"table", {129, 159}, true},
        {"table", {-129, -93}, true}, {"table", {130, 0}, false},   {"table", {-130, 0}, false},
        {"table", {0, -94}, false},   {"table", {0, 160}, false},
    };
    // The room is built again for each case, since a patient taken in one case would leave a
    // machine busy or occupied in the next. The machine pointers have to follow the new room.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.machine << " " << c.at.x << "," << c.at.y);
        enter("ui.shoushushi.ShouShuShiStore", false);
        xray = room->container->getChildByNameAs<XRayMachine>("xRay");
        mri = room->container->getChildByNameAs<HeCiGongZhenMachine>("heCiGongZhen");
        table = room->container->getChildByNameAs<ShouShuTai>("shouShuTai");
        std::string m = c.machine;
        // space gives the coordinates of the drop and machine the container checked afterwards.
        // They differ for the table alone, whose box is measured in its holder. The casts give the
        // branches one common type.
        const rt::DisplayObject& space = m == "xray" ? static_cast<const rt::DisplayObject&>(*xray)
                                         : m == "mri" ? static_cast<const rt::DisplayObject&>(*mri)
                                                      : *table->holder();
        const rt::DisplayObject& machine = m == "xray" ? static_cast<const rt::DisplayObject&>(*xray)
                                           : m == "mri" ? static_cast<const rt::DisplayObject&>(*mri)
                                                        : *table;
        auto who = person(4);
        dropAt(who, space, c.at);
        EXPECT_EQ(inside(*who, machine), c.taken);
    }
}

// The booth counts as running from the drop, before the scan shows: first the patient walks to
// SPOT, then the operator and the result view go to frame 2. During both the holder takes no mouse
// input and no second patient.
TEST_F(OperatingRoomTest, TheXRayScansOnePatientAtATimeAndTheNextPushesTheScannedOneRight) {
    look(*xray);
    auto first = person(2);
    dropAt(first, *xray, {-250, 100});
    ASSERT_EQ(first->parent(), xray->holder());
    EXPECT_TRUE(xray->isRunning());
    EXPECT_FALSE(xray->holder()->mouseChildren()) << "the patient cannot be picked up";
    EXPECT_EQ(frameOf(*xray, "xOperator"), 1) << "the operator waits for the walk";
    settle(*first);
    EXPECT_NEAR(first->x(), XRayMachine::SPOT.x, 0.5);
    EXPECT_NEAR(first->y(), XRayMachine::SPOT.y, 0.5);
    EXPECT_EQ(frameOf(*xray, "xOperator"), 2);
    EXPECT_EQ(frameOf(*xray, "xResultView"), 2);
    EXPECT_THAT(takeSounds(), testing::Contains(XRayMachine::SOUND));

    auto second = person(3);
    dropAt(second, *xray, {-150, 100});
    EXPECT_FALSE(inside(*second, *xray)) << "refused during the scan";
    // The refused character finishes its motions here, so they do not mix with the hand-back
    // counted further down.
    settle(*second);

    ASSERT_TRUE(scanEnds());
    EXPECT_EQ(frameOf(*xray, "xOperator"), 1);
    EXPECT_EQ(frameOf(*xray, "xResultView"), 2) << "the result stays";
    EXPECT_TRUE(xray->holder()->mouseChildren());
    EXPECT_EQ(first->parent(), xray->holder()) << "the scanned patient stays inside";

    rt::Point before = first->localToGlobal({0, 0});
    // The count is kept before the third drop. The loop stops at the first change, and one more
    // than before means that the scanned patient was handed over once, after its push aside.
    int handBacks = harness->dragDrops;
    auto third = person(5);
    dropAt(third, *xray, {-200, 150});
    ASSERT_EQ(third->parent(), xray->holder());
    for (int i = 0; i < 100 && harness->dragDrops == handBacks; ++i) frames(1);
    ASSERT_EQ(harness->dragDrops, handBacks + 1) << "the scanned one was handed back";
    EXPECT_FALSE(inside(*first, *xray)) << "and not taken back";
    // Had the booth taken the old patient back or refused the new one, this scan would not be
    // running for the third character.
    EXPECT_TRUE(xray->isRunning()) << "the newcomer's scan";
    rt::Point after = first->localToGlobal({0, 0});
    // Compared on the stage, since the patient has changed parents: it must end at least 100 px to
    // the right, less half a pixel for rounding.
    EXPECT_GE(after.x - before.x, 100 - 0.5);
}

// The scan has to run on frames that reach it without the room on the stage; if it paused there,
// the holder would stay closed to the mouse after the return.
TEST_F(OperatingRoomTest, AScanLeftMidwayGoesOnWhileTheRoomIsAwayAndEndsThere) {
    auto patient = person(7);
    dropAt(patient, *xray, {-190, 228});
    settle(*patient);
    ASSERT_EQ(frameOf(*xray, "xOperator"), 2);
    // Thirty frames into the scan it is still running, so the removal falls in its middle and not
    // after its end.
    frames(30);
    ASSERT_TRUE(xray->isRunning());
    room->removeFromParent();  // the child leaves the room
    ASSERT_TRUE(scanEnds());
    EXPECT_EQ(frameOf(*xray, "xOperator"), 1);
    // Index 0 puts the room below whatever else is on the stage.
    stage->addChildAt(room, 0);  // and comes back
    frames(2);
    EXPECT_FALSE(xray->isRunning());
    EXPECT_TRUE(xray->holder()->mouseChildren());
    rt::Point at = patient->localToGlobal({0, -100});
    // A real press tests more than the mouseChildren flag: the patient has to be reachable and to
    // pass into the drag.
    input.down(at.x, at.y);
    EXPECT_EQ(patient->parent(), harness->dragLayer.get()) << "the patient can be taken out";
}

// The bed clip rests at frame 1 outside and at BED_IN inside. The left button plays it from 1 to
// BED_IN, the right one jumps to SLIDE_OUT and plays on until the bed is back at 1. A button that
// does not suit the present rest frame changes nothing.
TEST_F(OperatingRoomTest, TheMriBedGoesInAndOutOnlyByTheRightButtonAtTheRightFrame) {
    look(*mri);
    rt::MovieClip* bed = mri->bedClip();
    ASSERT_TRUE(bed && mri->screen() && mri->bedHolder());
    EXPECT_FALSE(mri->screen()->visible());
    pressButton("leftBtn");
    EXPECT_EQ(bed->currentFrame(), 1) << "nobody aboard";
    EXPECT_FALSE(bed->isPlaying());

    auto patient = person(9);
    dropAt(patient, *mri, {350, 250});
    ASSERT_EQ(patient->parent(), mri->bedHolder());
    // Checked without a frame in between: the scanner puts the patient on its spot at once, unlike
    // the X-ray booth, where it walks.
    EXPECT_NEAR(patient->x(), HeCiGongZhenMachine::SPOT.x, 0.01);
    EXPECT_NEAR(patient->y(), HeCiGongZhenMachine::SPOT.y, 0.01);
    frames(5);
    EXPECT_EQ(bed->currentFrame(), 1) << "a drop starts nothing";
    EXPECT_FALSE(mri->isRunning());

    pressButton("rightBtn");
    frames(2);
    EXPECT_EQ(bed->currentFrame(), 1) << "out already";

    // Emptied just before the press, so the sound found below was started by this button.
    takeSounds();
    pressButton("leftBtn");
    EXPECT_TRUE(mri->isRunning());
    EXPECT_TRUE(mri->screen()->visible());
    EXPECT_THAT(takeSounds(), testing::Contains(HeCiGongZhenMachine::SOUND));
    frames(60);
    EXPECT_GT(bed->currentFrame(), 1);
    // The screen has to show the same frame as the bed halfway through, which two clips started at
    // different times would not.
    EXPECT_EQ(mri->screen()->currentFrame(), bed->currentFrame()) << "the screen in step";
    EXPECT_FALSE(mri->bedHolder()->mouseChildren()) << "the patient cannot be picked up";
    auto other = person(10);
    dropAt(other, *mri, {350, 250});
    EXPECT_FALSE(inside(*other, *mri)) << "busy";
    settle(*other);
    // With the 60 frames before and the two or more that settle runs, over 140 have passed since
    // the press, enough for the bed to reach BED_IN and stop.
    frames(80);
    EXPECT_EQ(bed->currentFrame(), HeCiGongZhenMachine::BED_IN);
    EXPECT_FALSE(bed->isPlaying());
    EXPECT_FALSE(sounding(HeCiGongZhenMachine::SOUND)) << "the bed stopped";

    pressButton("leftBtn");
    frames(2);
    EXPECT_EQ(bed->currentFrame(), HeCiGongZhenMachine::BED_IN) << "in already";

    pressButton("rightBtn");
    // No frame has run since the press, so the jump to SLIDE_OUT is immediate.
    EXPECT_EQ(bed->currentFrame(), HeCiGongZhenMachine::SLIDE_OUT);
    EXPECT_TRUE(mri->isRunning());
    for (int i = 0; i < 100 && mri->isRunning(); ++i) frames(1);
    EXPECT_FALSE(mri->isRunning());
    EXPECT_EQ(bed->currentFrame(), 1);
    EXPECT_FALSE(bed->isPlaying());
    EXPECT_TRUE(mri->bedHolder()->mouseChildren());
    EXPECT_EQ(patient->parent(), mri->bedHolder()) << "the same patient rode the whole way";
    EXPECT_NEAR(patient->x(), HeCiGongZhenMachine::SPOT.x, 0.01);
    EXPECT_TRUE(mri->screen()->visible()) << "the screen stays shown";
    EXPECT_FALSE(mri->screen()->isPlaying());
}

// The newcomer gets its place at once while the first patient is still in the holder with a motion
// pending. It leaves when that motion ends, so for a while the holder has both.
TEST_F(OperatingRoomTest, ASecondPatientOnTheBedPushesTheFirstByFiftyFifty) {
    auto first = person(2);
    dropAt(first, *mri, {300, 250});
    auto second = person(3);
    dropAt(second, *mri, {400, 200});
    EXPECT_EQ(second->parent(), mri->bedHolder());
    ASSERT_EQ(first->parent(), mri->bedHolder()) << "still sliding aside";
    ASSERT_FALSE(first->propsVo.empty());
    // Kept while the first patient is still sliding, so the hand-back at the end of the slide is
    // the one that counts.
    int handBacks = harness->dragDrops;
    for (int i = 0; i < 100 && harness->dragDrops == handBacks; ++i) frames(1);
    ASSERT_EQ(harness->dragDrops, handBacks + 1);
    EXPECT_FALSE(inside(*first, *mri));
}

// An occupied bed stays in while the room is away; an empty one would stay closed to the next
// patient, so it has to slide out without a button once the room is back.
TEST_F(OperatingRoomTest, ABedLeftInWithNobodyAboardComesOutByItself) {
    look(*mri);
    auto patient = person(6);
    dropAt(patient, *mri, {350, 250});
    pressButton("leftBtn");
    frames(130);
    ASSERT_EQ(mri->bedClip()->currentFrame(), HeCiGongZhenMachine::BED_IN);

    // The child leaves with the patient still inside: the room's record keeps its place.
    PersonPanel& panel = *PersonPanel::getInstance();
    // Saved while the patient is still on the bed, so its place is part of the record before the
    // room leaves the stage.
    rt::RecordPtr record = panel.saveInfo();
    room->removeFromParent();
    frames(10);
    EXPECT_EQ(mri->bedClip()->currentFrame(), HeCiGongZhenMachine::BED_IN) << "its place is kept while away";
    // It comes back through the door with the child: the record lets its place go.
    panel.dropFromRecord(record, patient);
    stage->addChildAt(room, 0);
    // The bed must be empty before the next frame runs, because the frames after the return are
    // what find it so and start the slide.
    ASSERT_EQ(mri->bedHolder()->numChildren(), 0);
    frames(2);
    // At least SLIDE_OUT and not equal to it, because the clip may already have moved on within
    // the two frames.
    EXPECT_GE(mri->bedClip()->currentFrame(), HeCiGongZhenMachine::SLIDE_OUT);
    for (int i = 0; i < 100 && mri->isRunning(); ++i) frames(1);
    EXPECT_FALSE(mri->isRunning());
    EXPECT_EQ(mri->bedClip()->currentFrame(), 1);
    EXPECT_TRUE(mri->bedHolder()->mouseChildren());
    // Ready for the next patient.
    auto next = person(4);
    dropAt(next, *mri, {350, 250});
    EXPECT_EQ(next->parent(), mri->bedHolder());
}

// Skin 6 lies at (18, -23) and skin 8 at (15, 153); 1, 5 and 13 share (14, -4). The places are
// compared exactly and without a wait, so the table sets them at the drop and does not slide the
// patient there.
TEST_F(OperatingRoomTest, ThePatientLiesWhereItsSkinNeedsWithTheMonitorsOnAndOnePairOfLoops) {
    look(*table);
    // The monitors are named m1, m2 and so on up to MONITORS; frame 1 is off and frame 2 is on.
    for (int i = 1; i <= ShouShuTai::MONITORS; ++i) EXPECT_EQ(frameOf(*table, "m" + std::to_string(i)), 1);
    EXPECT_EQ(soundingCount(ShouShuTai::HEART_SOUND), 0) << "no patient, no heartbeat";
    struct Case {
        int skin;
        rt::Point place;
    } cases[] = {{1, {14, -4}}, {6, {18, -23}}, {8, {15, 153}}, {13, {14, -4}}, {5, {14, -4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        auto who = person(c.skin);
        dropAt(who, *table->holder(), {40, 60});
        ASSERT_EQ(who->parent(), table->holder());
        EXPECT_EQ(who->x(), c.place.x);
        EXPECT_EQ(who->y(), c.place.y);
        EXPECT_TRUE(table->monitorsOn());
        for (int i = 1; i <= ShouShuTai::MONITORS; ++i) EXPECT_EQ(frameOf(*table, "m" + std::to_string(i)), 2);
        // The sounds follow within a few frames. From the second patient on a loop is already
        // playing, so a count of 1 shows that it was not started on top of the old one.
        frames(3);
        EXPECT_EQ(soundingCount(ShouShuTai::HEART_SOUND), 1) << "replaced, not doubled";
        EXPECT_EQ(soundingCount(ShouShuTai::TRACE_SOUND), 1);
    }
    // Patients pushed aside leave over some frames, so the holder is counted after a wait.
    frames(60);
    EXPECT_EQ(table->holder()->numChildren(), 1) << "each patient pushed the one before out";
}

// The monitors change within the press, but the loops are given three frames to fall silent. The
// earlier count of 1 makes sure that there was something to stop.
TEST_F(OperatingRoomTest, APressOnThePatientTurnsTheMonitorsOffAndLiftsItIntoTheDrag) {
    look(*table);
    auto who = person(11);
    dropAt(who, *table->holder(), {0, 0});
    frames(3);
    ASSERT_EQ(soundingCount(ShouShuTai::HEART_SOUND), 1);
    rt::Point at = who->localToGlobal({0, -150});
    input.down(at.x, at.y);
    EXPECT_EQ(who->parent(), harness->dragLayer.get());
    EXPECT_EQ(harness->drags.back()->view, who);
    EXPECT_FALSE(table->monitorsOn());
    for (int i = 1; i <= ShouShuTai::MONITORS; ++i) EXPECT_EQ(frameOf(*table, "m" + std::to_string(i)), 1);
    frames(3);
    EXPECT_EQ(soundingCount(ShouShuTai::HEART_SOUND), 0);
    EXPECT_EQ(soundingCount(ShouShuTai::TRACE_SOUND), 0);
    // Let go 600 px away, which ends the drag before the fixture is torn down.
    input.up(at.x + 600, at.y);
}

TEST_F(OperatingRoomTest, TheLoopsFollowTheTableOnAndOffTheScreen) {
    look(*table);
    auto who = person(3);
    dropAt(who, *table->holder(), {0, 0});
    frames(3);
    EXPECT_EQ(soundingCount(ShouShuTai::HEART_SOUND), 1);
    // The table stays on the stage with its patient and is merely slid out of view, so the silence
    // comes from its position and not from a removal. When it is back in view the count must be 1
    // again, without a new drop.
    look(*xray);
    frames(3);
    EXPECT_EQ(soundingCount(ShouShuTai::HEART_SOUND), 0) << "silent off the screen";
    look(*table);
    frames(3);
    EXPECT_EQ(soundingCount(ShouShuTai::HEART_SOUND), 1);
}

}  // namespace
}  // namespace seats_test
