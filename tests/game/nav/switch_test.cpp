// The switch between the hall and the rooms: the fade and its midpoint, the
// records of each place, the characters that came through a door, the
// analytics of each place, each room built once, and a key without a room.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/floors/floor_fixture.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/stores/Store.h"
#include "game/ui/stores/StoreSwitch.h"
#include "game/vo/Constant.h"

namespace hospital::test {
namespace {

using ui::base::InteractiveObj;
using ui::stores::StoreSwitch;

// The panel's side, kept simple: a record is the list of who was where.
class FakeRecords : public ui::stores::IPlaceRecords {
public:
    // The row is held by reference, so it must outlive this object. Each person's rectangle stands
    // on its origin and is 120 wide, the same distance at which two door characters are later
    // expected side by side.
    explicit FakeRecords(rt::DisplayObjectContainer& row) : row_(row) {
        for (int n = 1; n <= 13; ++n) {
            auto person = std::make_shared<InteractiveObj>();
            person->type = vo::Constant::TYPE_PERSON;
            person->areaRect = rt::Rect{-60, -200, 120, 200};
            person->setName("p" + std::to_string(n));
            people.push_back(person);
        }
    }
    // Empties the place while recording it: position and parent go into the record under the
    // person's name, then the person is detached. The parent must be read before the detaching, or
    // the recorded holders would be null.
    rt::RecordPtr saveInfo() override {
        auto record = rt::Record::make({});
        for (const auto& p : people) {
            rt::DisplayObjectContainer* at = p->parent();
            record->set(p->name(),
                        rt::Record::make({{"x", p->x()}, {"y", p->y()}, {"holder", at ? at->self() : rt::NodePtr()}}));
            p->removeFromParent();
        }
        ++saves;
        return record;
    }
    // Puts people back after saveInfo has detached them. A person with an entry returns to the
    // recorded parent and position; a null record or a missing entry sends the person to the row.
    // An excluded person is left as found, for the caller to place.
    void initWithInfo(const rt::RecordPtr& record, const std::vector<rt::NodePtr>& excluded) override {
        lastExcluded = excluded;
        for (const auto& p : people) {
            if (std::find(excluded.begin(), excluded.end(), p) != excluded.end()) continue;
            if (record && record->has(p->name())) {
                rt::RecordPtr was = record->get(p->name()).asRecord();
                auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(was->get("holder").asNode());
                p->setPosition(was->number("x"), was->number("y"));
                // A null holder means the person had no parent when the record was made, and so
                // stays without one.
                if (holder) holder->addChild(p);
            } else {
                row_.addChild(p);
            }
        }
    }
    void addPerson(const rt::NodePtr& person) override {
        row_.addChild(person);
        // The row's re-pack: a slide the room must not play out.
        if (auto item = std::dynamic_pointer_cast<InteractiveObj>(person)) item->moveBy(300, 0);
    }
    // The entry is overwritten with an empty value, and the person is noted in call order, which
    // the door test compares.
    void dropFromRecord(const rt::RecordPtr& record, const rt::NodePtr& person) override {
        record->set(person->name(), rt::Value());
        dropped.push_back(person);
    }
    rt::NodePtr getPerson(int n) override { return people[static_cast<std::size_t>(n - 1)]; }

    std::vector<std::shared_ptr<InteractiveObj>> people;
    std::vector<rt::NodePtr> lastExcluded, dropped;
    // A switch that reaches its midpoint records the place it leaves, so a midpoint that ran twice
    // would show here as 2.
    int saves = 0;

private:
    rt::DisplayObjectContainer& row_;
};

// The fixture is the switch's own host: it hands out the layers and the records, and notes the
// callbacks in plain fields that a test reads afterwards.
class SwitchTest : public FloorTest, public ui::stores::IStoreHost {
protected:
    SwitchTest() {
        // The fade is added last and so lies above the other layers.
        for (auto layer : {view_, viewDark_, store_, storeDark_, row, fade_}) stage->addChild(layer);
        fade_->setVisible(false);
        for (const auto& p : records_.people) {
            if (p->name() == "p2" || p->name() == "p5") {
                // The hall's child count spreads the two out: p2 gets 500 + 0 * 200 = 500, and p5,
                // with one child already there, gets 700.
                p->setPosition(500 + hall->numChildren() * 200.0, 900);
                hall->addChild(p);
            } else {
                row->addChild(p);
            }
        }
        view_->addChild(hall);
        // Drops what the setup has traced, so the log lines compared later come from the test's
        // own switches.
        trace.clear();
    }

    void stopPanelSlide() override { ++panelStops; }
    void releaseAllDrag() override { ++releases; }
    int curFloor() const override { return floor; }
    void showBack(bool mapShown) override { backShown = !mapShown; }
    ui::stores::IPlaceRecords* records() override { return &records_; }
    rt::DisplayObjectContainer& view() override { return *view_; }
    rt::DisplayObjectContainer& viewDarkLayer() override { return *viewDark_; }
    rt::DisplayObjectContainer& storeLayer() override { return *store_; }
    rt::DisplayObjectContainer& storeDarkLayer() override { return *storeDark_; }
    rt::DisplayObject& fadeLayer() override { return *fade_; }
    void storeShown(const ui::stores::StoreInfo* room) override { shown.push_back(room ? room->name : "hall"); }

    InteractiveObj& person(int n) { return *records_.people[static_cast<std::size_t>(n - 1)]; }
    rt::DisplayObjectContainer* roomContainer() {
        return sw.curStore() ? sw.curStore()->getChildByNameAs<rt::DisplayObjectContainer>("containerView").get()
                             : nullptr;
    }
    // Runs the frames of a whole switch (0.5 s + 0.3 s + 0.5 s and a little).
    void finish() { frames(36); }
    // Searching backwards from position 0 can match only at the start of a line, so this is a
    // prefix test: a "[LOG]" further in does not count.
    std::vector<std::string> logLines() const {
        std::vector<std::string> out;
        for (const auto& line : trace.lines())
            if (line.rfind("[LOG]", 0) == 0) out.push_back(line);
        return out;
    }

    std::shared_ptr<rt::Sprite> view_ = std::make_shared<rt::Sprite>(), viewDark_ = std::make_shared<rt::Sprite>(),
                                store_ = std::make_shared<rt::Sprite>(), storeDark_ = std::make_shared<rt::Sprite>(),
                                fade_ = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> row = std::make_shared<rt::Sprite>();   // the panel's row
    std::shared_ptr<rt::Sprite> hall = std::make_shared<rt::Sprite>();  // where characters stand in the hall
    // Members are built in order of declaration, so the row has to stand above the records that
    // bind to it. The switch comes after both and is destroyed before them.
    FakeRecords records_{*row};
    StoreSwitch sw{*this, 1920};
    int floor = 1;
    int panelStops = 0, releases = 0;
    bool backShown = false;
    std::vector<std::string> shown;
};

TEST_F(SwitchTest, ACharacterThroughTheDoorStandsAtTheEntryPointOfTheRoom) {
    sw.onPersonInDoor(person(2).self(), "MenZhen");
    EXPECT_TRUE(sw.isEnterStoreStarted());
    EXPECT_TRUE(fade_->visible());
    frames(6);
    EXPECT_FALSE(sw.curStore()) << "nothing changes before the screen is black";
    // 6 + 7 = 13 frames lie just past the first 0.5 s, so the midpoint has run, while the screen
    // is still covered by the fade.
    frames(7);
    ASSERT_TRUE(sw.curStore());
    EXPECT_FALSE(sw.isEnterStoreStarted());
    EXPECT_EQ(panelStops, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(backShown);
    EXPECT_FALSE(view_->visible());
    EXPECT_EQ(sw.curStore()->parent(), store_.get());
    // p9 is kept out of the restoring too, though no call in this test names p9; the order, door
    // character first, is part of the check.
    EXPECT_THAT(records_.lastExcluded, testing::ElementsAre(person(2).self(), person(9).self()));
    finish();
    EXPECT_FALSE(fade_->visible());
    EXPECT_EQ(person(2).parent(), roomContainer());
    EXPECT_DOUBLE_EQ(person(2).x(), 1391) << "the panel's slide was dropped";
    EXPECT_DOUBLE_EQ(person(2).y(), 778);
    EXPECT_EQ(person(5).parent(), row.get());
    EXPECT_THAT(logLines(),
                testing::ElementsAre("[LOG]停止计时事件二层计时", "[LOG]门诊进入", "[LOG]开始计时事件门诊计时"));
}

TEST_F(SwitchTest, EachPlaceKeepsItsOwnRecordAndTheRoomIsBuiltOnce) {
    sw.enterStore("BingFang");
    finish();
    auto room = sw.curStore();
    ASSERT_TRUE(room);
    EXPECT_EQ(person(2).parent(), row.get()) << "a first entry puts everyone into the row";
    // In the ward a character stands at the window, and the camera moves.
    person(3).setPosition(700, 900);
    roomContainer()->addChild(person(3).self());
    double entryX = room->x();
    // Both changes, the person's place and the shifted room, are made by hand so that the second
    // entry can tell them apart: the person's is restored, the room's is undone.
    room->setX(entryX - 500);

    trace.clear();
    sw.enterStore("");
    finish();
    EXPECT_FALSE(sw.curStore());
    EXPECT_FALSE(backShown);
    EXPECT_TRUE(view_->visible());
    EXPECT_EQ(room->parent(), nullptr);
    EXPECT_EQ(person(2).parent(), hall.get()) << "the hall's record";
    EXPECT_EQ(person(3).parent(), row.get());
    EXPECT_THAT(logLines(),
                testing::ElementsAre("[LOG]停止计时事件病房计时", "[LOG]病房退出", "[LOG]开始计时事件二层计时"));
    // Unlike the trace, this list was not cleared, so it covers both switches.
    EXPECT_THAT(shown, testing::ElementsAre("病房", "hall"));

    sw.enterStore("BingFang");
    finish();
    // The local pointer keeps the room alive, so equality means the same object and not a new one
    // at a reused address.
    EXPECT_EQ(sw.curStore(), room) << "kept, not built again";
    EXPECT_DOUBLE_EQ(room->x(), entryX) << "every entry starts at the same place";
    EXPECT_EQ(person(3).parent(), roomContainer());
    EXPECT_DOUBLE_EQ(person(3).x(), 700);
}

TEST_F(SwitchTest, DoorCharactersStandSideBySideAndLeaveTheRoomsRecord) {
    sw.enterStore("CanTing");
    finish();
    person(4).setPosition(600, 900);
    roomContainer()->addChild(person(4).self());
    sw.enterStore("");
    finish();

    // The room's record still has p4 at x 600 from the last visit. As a door character p4 must
    // lose that entry and stand at the entry point instead.
    sw.onPersonInDoor(person(4).self(), "CanTing");
    frames(3);
    sw.onPersonInDoor(person(7).self(), "BingFang");  // during the fade: into the room being entered
    finish();
    EXPECT_EQ(sw.storeName(), "CanTing");
    EXPECT_THAT(records_.dropped, testing::ElementsAre(person(4).self(), person(7).self()));
    EXPECT_EQ(person(4).parent(), roomContainer());
    EXPECT_EQ(person(7).parent(), roomContainer());
    EXPECT_DOUBLE_EQ(person(4).x(), 2825);
    // The second arrival stands one person's width further on: 2825 + 120 = 2945.
    EXPECT_DOUBLE_EQ(person(7).x(), 2825 + 120);
    EXPECT_DOUBLE_EQ(person(7).y(), 857);

    sw.enterStore("");
    finish();
    EXPECT_EQ(person(4).parent(), row.get()) << "in the hall, a door character is in the row";
}

TEST_F(SwitchTest, AKeyWithoutARoomDoesNothingAndAFadeStartedAgainRunsOneMidpoint) {
    sw.enterStore("Nowhere");
    sw.onPersonInDoor(person(2).self(), "Nowhere");
    EXPECT_FALSE(sw.isEnterStoreStarted());
    EXPECT_FALSE(fade_->visible());
    EXPECT_TRUE(trace.contains("no room Nowhere"));
    finish();
    EXPECT_FALSE(sw.curStore());
    EXPECT_EQ(person(2).parent(), hall.get());

    sw.enterStore("YaKe");
    frames(8);
    // The restart comes 8 frames into the first fade, before its midpoint at about frame 13.
    sw.enterStore("YaKe");
    EXPECT_DOUBLE_EQ(fade_->alpha(), 0) << "the fade starts again from clear";
    frames(8);
    // 16 frames have passed since the first call, enough for its midpoint, but just 8 since the
    // second. A room here would mean the first fade's midpoint had survived the restart.
    EXPECT_FALSE(sw.curStore());
    finish();
    // One record shows that one midpoint ran in the whole test, and that the key without a room
    // took none.
    EXPECT_EQ(records_.saves, 1);
    EXPECT_EQ(sw.storeName(), "YaKe");
}

}  // namespace
}  // namespace hospital::test
