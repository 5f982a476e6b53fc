// Seats, benches, the cot and the pram, the rocking horse and the scale: who
// sits where, who is refused, who is handed back, and what they do.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "game/ui/base/BaseLongChair.h"
#include "game/ui/f2/TanHuangMa.h"
#include "game/ui/f3/WeightScale.h"
#include "game/vo/Constant.h"
#include "runtime/display/movie_clip.h"
#include "seats_fixture.h"

namespace seats_test {
namespace {

using hospital::vo::Constant;

// One row of the drop table. `rest` is read only for a row that is taken, and a refused row leaves
// it at its default. A comparison with NaN never holds, so a taken row that forgets its `rest`
// fails both position checks instead of passing by accident.
struct Drop {
    const char* name;
    const char* piece;
    std::int32_t kind;   // TYPE_PERSON: a character of the panel
    rt::Point at;        // where its origin is let go, in the piece
    bool taken;
    rt::Point rest{NAN, NAN};  // a character's origin, else the footprint's centre x and bottom, in the piece
};

class SeatsDropTest : public SeatsTest {};

// Lets go of one thing per row and checks in two stages: at once whether the piece took it, then,
// after the slide, where it came to rest. The drop point and the resting place are both in the
// piece's own coordinates, so the rows hold wherever the room puts the piece. The first row, for
// instance, lets a character go at x -150 and expects its origin on the seat at (-200, 76).
TEST_F(SeatsDropTest, EachSeatTakesWhatItShouldAndSeatsItWhereItShould) {
    // Rows for one piece probe one border each: the box, the kinds it accepts, and which seat
    // wins. A character and an item on the same seat have different numbers because they are
    // measured differently, so the floor-1 bench lists y 76 for a character's origin and 60 for
    // the bottom edge of an item. A new seat needs at least a taken row and a refused one to pin
    // both sides.
    const Drop drops[] = {
        {"floor-1 bench: a character sits on the nearest seat", "ui.f1.ThreeChairs", Constant::TYPE_PERSON, {-150, 0},
         true, {-200, 76}},
        {"floor-1 bench: outside its box", "ui.f1.ThreeChairs", Constant::TYPE_PERSON, {270, 0}, false},
        {"floor-1 bench: above its box", "ui.f1.ThreeChairs", Constant::TYPE_PERSON, {0, -140}, false},
        {"floor-1 bench: an item midway between two seats goes left", "ui.f1.ThreeChairs", 0, {-100, -20}, true,
         {-200, 60}},
        {"floor-1 bench: a baby is an item", "ui.f1.ThreeChairs", Constant::TYPE_BABY, {170, 0}, true, {200, 60}},
        {"floor-1 bench: no wheelchair", "ui.f1.ThreeChairs", Constant::TYPE_LUN_YI, {0, 0}, false},
        {"floor-1 bench: no stretcher", "ui.f1.ThreeChairs", Constant::TYPE_DAN_JIA, {0, 0}, false},
        {"floor-3 bench: no top to its box", "ui.f3.ThreeChairs", Constant::TYPE_PERSON, {190, -400}, true, {200, 76}},
        {"floor-3 bench: items only left of 310", "ui.f3.ThreeChairs", 0, {300, 0}, false},
        {"floor-2 sofa: a character", "ui.f2.TwoSofas", Constant::TYPE_PERSON, {40, 50}, true, {137, 74}},
        {"floor-2 sofa: its box's bottom is strict", "ui.f2.TwoSofas", Constant::TYPE_PERSON, {0, 100}, false},
        {"floor-4 sofa: an item on its line", "ui.f4.TwoSofas", 0, {-100, -50}, true, {-137, 36}},
        {"canteen chair: a character", "ui.canting.Chair", Constant::TYPE_PERSON, {20, 0}, true, {0, 78}},
        {"canteen chair: an item stands centred on 65", "ui.canting.Chair", 0, {30, 20}, true, {0, 65}},
        {"canteen chair: an item off its seat", "ui.canting.Chair", 0, {85, 20}, false},
        {"outpatient chair: a character", "ui.menzhen.Chair", Constant::TYPE_PERSON, {-30, 100}, true, {0, 86}},
        {"outpatient chair: no items", "ui.menzhen.Chair", 0, {0, 20}, false},
        {"operating-room chair: a character", "ui.shoushushi.Chair", Constant::TYPE_PERSON, {0, 0}, true, {-9, 96}},
        {"stool: a baby", "ui.muyingshi.XiaoDengZi", Constant::TYPE_BABY, {20, -20}, true, {-5, -119}},
        {"stool: a character", "ui.muyingshi.XiaoDengZi", Constant::TYPE_PERSON, {20, 150}, true, {1, -5}},
        {"stool: an item centred on (0, -55)", "ui.muyingshi.XiaoDengZi", 0, {60, 60}, true, {0, -35}},
        {"stool: too low", "ui.muyingshi.XiaoDengZi", 0, {0, -100}, false},
        {"cot: a baby settles on -13", "ui.muyingshi.LittleBabyCar", Constant::TYPE_BABY, {30, -200}, true, {30, -13}},
        {"cot: no character", "ui.muyingshi.LittleBabyCar", Constant::TYPE_PERSON, {30, -200}, false},
        {"pram: a baby stays where let go", "ui.muyingshi.YingErChe", Constant::TYPE_BABY, {-40, -150}, true,
         {-40, -150}},
        {"pram: outside its box", "ui.muyingshi.YingErChe", Constant::TYPE_BABY, {-40, -100}, false},
        {"scale: a character lands on its platform", "ui.f3.WeightScale", Constant::TYPE_PERSON, {40, 100}, true,
         {1, 272}},
        {"scale: one released lower rises to it", "ui.f3.WeightScale", Constant::TYPE_PERSON, {-60, 300}, true,
         {1, 272}},
        {"scale: no items", "ui.f3.WeightScale", 0, {0, 100}, false},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.name);
        // Each row enters the room and fetches its piece again, so no row depends on a sitter left
        // by the one before.
        enter("ui.menzhen.MenZhenStore");
        auto seat = piece<rt::DisplayObjectContainer>(d.piece);
        ASSERT_TRUE(seat);
        frames(1);
        std::shared_ptr<InteractiveObj> thing;
        // Characters come from the panel through the fixture; every other kind, the baby included,
        // is a plain Thing that carries only its type.
        if (d.kind == Constant::TYPE_PERSON)
            thing = person(3);
        else
            thing = std::make_shared<Thing>(d.kind);
        dropAt(thing, *seat, d.at);
        // Checked before settling, because the piece adopts a thing at the moment of release and
        // only the movement to its place takes time.
        EXPECT_EQ(inside(*thing, *seat), d.taken);
        // A refused thing has no resting place in the piece, so there is nothing more to measure.
        if (!d.taken) continue;
        settle(*thing);
        if (d.kind == Constant::TYPE_PERSON) {
            rt::Point o = originIn(*thing, *seat);
            EXPECT_NEAR(o.x, d.rest.x, 0.5);
            EXPECT_NEAR(o.y, d.rest.y, 0.5);
        } else {
            // The footprint is measured instead of the origin, so the result does not depend on
            // where a Thing has its origin: the middle is the left edge plus half the width. The
            // item let go at (30, 20) on the canteen chair must end with its middle at x 0 and its
            // bottom at 65.
            rt::Rect r = thing->getValidRect(*seat);
            EXPECT_NEAR(r.x + r.width / 2, d.rest.x, 0.5);
            EXPECT_NEAR(r.bottom(), d.rest.y, 0.5);
        }
    }
}

// Drops two characters on the same point of each seat. The second must get the place and the first
// must end on the room's floor. The danger is a loop: the sitter is handed back at a point over
// the seat, and a seat that accepted it there would evict the newcomer in turn.
TEST_F(SeatsDropTest, ANewcomerSendsTheSitterBackThroughTheRoomWhichDoesNotSeatItThereAgain) {
    struct Case {
        const char* name;
        const char* piece;
        rt::Point at;
    } cases[] = {
        {"floor-1 bench", "ui.f1.ThreeChairs", {-200, 0}},  {"canteen chair", "ui.canting.Chair", {0, 0}},
        {"outpatient chair", "ui.menzhen.Chair", {0, 100}}, {"operating-room chair", "ui.shoushushi.Chair", {0, 0}},
        {"stool", "ui.muyingshi.XiaoDengZi", {0, 150}},      {"scale", "ui.f3.WeightScale", {0, 100}},
        {"rocking horse", "ui.f2.TanHuangMa", {40, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter("ui.menzhen.MenZhenStore");
        auto seat = piece<rt::DisplayObjectContainer>(c.piece);
        frames(1);
        auto first = person(2), second = person(5);
        dropAt(first, *seat, c.at);
        settle(*first);
        ASSERT_TRUE(inside(*first, *seat));
        // Read after the first character sits and before the second is dropped, so the single
        // extra count is the sitter's return. The test's own dropAt does not add to this counter.
        int drops = harness->dragDrops;
        dropAt(second, *seat, c.at);
        EXPECT_TRUE(inside(*second, *seat));
        // Long enough for the return and any late reseating to show up; the checks that follow
        // would miss a seat that swaps its sitters a few frames later.
        frames(120);
        EXPECT_EQ(harness->dragDrops, drops + 1) << "the sitter was handed back once";
        EXPECT_FALSE(inside(*first, *seat)) << "the same seat took its sitter back";
        EXPECT_EQ(first->parent(), room->childContainer.get()) << "the room laid it on its floor";
        EXPECT_TRUE(inside(*second, *seat));
    }
}

// The reading appears when the slide onto the platform ends, so taking the character away during
// the slide must also cancel that ending. Otherwise the scale would show a weight with nobody on
// it.
TEST_F(SeatsDropTest, ACharacterPressedOffTheScaleMidSlideShowsNoReadingInTheFingerOrAfter) {
    useTouch();
    enter("ui.menzhen.MenZhenStore");
    auto scale = piece<hospital::ui::f3::WeightScale>("ui.f3.WeightScale");
    frames(1);
    auto who = person(6);
    // Let go high above the platform to make the slide long enough to interrupt. The sound belongs
    // to the drop itself, which is why it is expected before any frame has run.
    dropAt(who, *scale, {0, -200});
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"FX_TI_ZHONG"});
    frames(3);
    // Guards the premise of the test: were the slide already over after three frames, the press
    // below would no longer be a press in mid-slide.
    ASSERT_FALSE(who->propsVo.empty()) << "still falling onto the platform";
    // A point 120 px above the character's origin, converted to the stage because the pointer
    // works in stage coordinates. The same pointer id, 4, must be used for press, move and
    // release, or they would not form one drag.
    rt::Point at = who->localToGlobal({0, -120});
    input.down(at.x, at.y, 4);
    ASSERT_EQ(who->parent(), harness->dragLayer.get());
    input.move(at.x + 300, at.y, 4);
    // Held still for 60 frames, time enough for an uncancelled slide to end and write its reading.
    // The same wait follows the release, which could start it again.
    frames(60);
    EXPECT_EQ(scale->readingText(), "") << "the reading of a character no longer on the scale";
    input.up(at.x + 300, at.y, 4);
    frames(60);
    EXPECT_EQ(scale->readingText(), "");
}

// All five characters use the same scale without leaving it, so from the second one on each drop
// also replaces a sitter. The reading must be empty at the moment of the drop, which shows that
// the previous weight is cleared at once and not merely overwritten on landing.
TEST_F(SeatsDropTest, TheScaleShowsEachCharactersWeightAndDialWhenItHasLanded) {
    struct Case {
        int skin;
        const char* reading;
        int dial;
    } cases[] = {{6, "15KG", 21}, {1, "20KG", 28}, {9, "14KG", 14}, {2, "25KG", 17}, {11, "45KG", 15}};
    enter("ui.menzhen.MenZhenStore");
    auto scale = piece<hospital::ui::f3::WeightScale>("ui.f3.WeightScale");
    frames(1);
    EXPECT_EQ(scale->dialShown(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        auto who = person(c.skin);
        dropAt(who, *scale, {10, 150});
        EXPECT_EQ(scale->readingText(), "") << "emptied while it lands";
        settle(*who);
        EXPECT_EQ(scale->readingText(), c.reading);
        EXPECT_EQ(scale->dialShown(), c.dial);
    }
    EXPECT_EQ(hospital::ui::f3::WeightScale::dialFrame(27), 14) << "a half goes up";
}

// Covers both ways to start the horse. A tap rocks it with a sound, a new rider rocks it silently,
// and either way it runs its clip once; frame 1 is the rest position that the checks compare with.
TEST_F(SeatsDropTest, TheRockingHorseRocksOnceForATapOrANewRiderAndTheRiderRocksWithIt) {
    enter("ui.menzhen.MenZhenStore");
    auto horse = piece<hospital::ui::f2::TanHuangMa>("ui.f2.TanHuangMa");
    frames(2);
    ASSERT_EQ(horse->currentFrame(), 1);
    ASSERT_GT(horse->totalFrames(), 2);
    // Presses on the horse and releases `d` px to the right with no move between. The distance
    // decides whether it counts as a tap, and the limit is exclusive: 29 px rocks the horse, 30 px
    // does not.
    auto tapApart = [&](double d) {
        rt::Point p = horse->localToGlobal({40, -60});
        input.down(p.x, p.y);
        input.up(p.x + d, p.y);
    };
    struct Case {
        double apart;
        bool rocks;
    } taps[] = {{29, true}, {30, false}};
    for (const Case& c : taps) {
        SCOPED_TRACE(c.apart);
        // Empties the list of sounds so that the check below sees only what this tap caused.
        takeSounds();
        tapApart(c.apart);
        frames(1);
        EXPECT_EQ(horse->currentFrame() != 1, c.rocks);
        EXPECT_EQ(takeSounds(), c.rocks ? std::vector<std::string>{"FX_TAN_MA"} : std::vector<std::string>{});
        // Two frames more than the whole clip: a horse that looped would be caught away from frame
        // 1.
        frames(horse->totalFrames() + 2);
        EXPECT_EQ(horse->currentFrame(), 1) << "back at rest after one rock";
    }
    auto rider = person(7);
    dropAt(rider, *horse, {40, 100});
    ASSERT_EQ(rider->parent(), horse->riders());
    // The place is fixed in the riders' layer and does not follow the drop point (40, 100). It is
    // checked without settling, since a rider is put there at once.
    EXPECT_EQ(rider->x(), 67);
    EXPECT_EQ(rider->y(), 31);
    EXPECT_TRUE(takeSounds().empty()) << "a new rider rocks it without a sound";
    frames(6);
    // The riders' layer is a child of the part named "horse", so the rider inherits its rotation.
    // Moving that layer out of this part would leave the rider still while the horse rocks.
    auto body = horse->getChildByName("horse");
    EXPECT_NE(body->rotation(), 0) << "the horse rocks";
    EXPECT_EQ(rider->parent()->parent(), body.get()) << "and the rider with it";
}

// Three parts on the long bench: a character near the edge, a full row of items that is pushed
// along, and a wheelchair. Positions are derived from the bench's own hit box, so they survive a
// change of its width.
TEST_F(SeatsDropTest, TheBenchSnapsWhatItTakesAndPushesWhatItOverlapsAsideInWaves) {
    enter("ui.menzhen.MenZhenStore");
    auto bench = piece<hospital::ui::base::BaseLongChair>("ui.f1.LongChair");
    frames(1);
    rt::Rect seat = bench->hitRect();
    // A character 20 px inside the left edge is pulled in by 41 px and sits at 4.4.
    auto who = person(8);
    dropAt(who, *bench, {seat.left() + 20, 0});
    settle(*who);
    EXPECT_NEAR(who->x(), seat.left() + 61, 0.5);
    EXPECT_NEAR(who->y(), 4.4, 0.5);
    // A row of items 5 px apart: a newcomer over the first pushes each along; the last falls off the end.
    enter("ui.menzhen.MenZhenStore");
    bench = piece<hospital::ui::base::BaseLongChair>("ui.f1.LongChair");
    frames(1);
    seat = bench->hitRect();
    std::vector<std::shared_ptr<Thing>> row;
    // Builds the row from right to left, so row[0] is the rightmost. Items 100 px wide at steps of
    // 105 leave gaps of 5, the same gap that a push makes, so the row starts undisturbed.
    for (int i = 0; i < 4; ++i) {
        auto t = std::make_shared<Thing>(0, 100, 40);
        dropAt(t, *bench, {seat.right() - 50 - i * 105, 0});
        settle(*t);
        row.push_back(t);
    }
    for (const auto& t : row) {
        rt::Rect r = t->getValidRect(*bench);
        EXPECT_NEAR(r.top() + r.height / 2, -43, 0.5) << "snapped to the seat's height";
    }
    int drops = harness->dragDrops;
    auto newcomer = std::make_shared<Thing>(0, 100, 40);
    // Lands 40 px left of row[3] and so overlaps it by 60. From the newcomer at right - 405 the
    // others move to right - 300, right - 195 and right - 90, which would put row[0] at right +
    // 15, beyond the end.
    dropAt(newcomer, *bench, {seat.right() - 50 - 3 * 105 - 40, 0});
    // The pushes run one after another along the row, so the wait has to cover all of them and the
    // fall of the last item.
    frames(200);
    EXPECT_EQ(harness->dragDrops, drops + 1) << "only the last one is pushed off";
    EXPECT_FALSE(inside(*row[0], *bench));
    for (int i = 1; i < 4; ++i) {
        rt::Rect r = row[static_cast<std::size_t>(i)]->getValidRect(*bench);
        // The left neighbour is the next one in the vector, because the row was filled from the
        // right; row[3] has the newcomer as its neighbour.
        rt::Rect l = i == 3 ? newcomer->getValidRect(*bench) : row[static_cast<std::size_t>(i + 1)]->getValidRect(*bench);
        EXPECT_NEAR(r.left(), l.right() + 5, 0.5) << "5 px from the one that pushed it, " << i;
    }
    // A wheelchair is an item here.
    auto chair = std::make_shared<Thing>(Constant::TYPE_LUN_YI, 60, 60);
    // The three-seat bench in the table above refuses this same kind, so the two benches must not
    // share one list of accepted types.
    dropAt(chair, *bench, {0, 0});
    EXPECT_TRUE(inside(*chair, *bench));
}

}  // namespace
}  // namespace seats_test
