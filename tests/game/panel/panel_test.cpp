// The character panel on a 1920 x 1080 touch screen: the row, pull-outs with
// several fingers, drops back, re-packing, the button and the per-place
// records. A stand-in game screen takes pulled characters into a drag layer
// and, on the finger's release, offers them to the panel or sets them on a floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "game/IPersonPanel.h"
#include "game/MouseTouch.h"
#include "game/events/DragEvent.h"
#include "game/events/ExEvent.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/base/Person.h"
#include "runtime/base/device.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/pointer.h"
#include "support/stage_test.h"

namespace {

using hospital::ui::PersonPanel;
using hospital::ui::base::InteractiveObj;
using hospital::ui::base::Person;

constexpr double PANEL_X = 1175;

class PanelTest : public testsupport::StageTest {
protected:
    PanelTest() {
        testsupport::useGameClasses(library);
        rt::device().touchSupported = true;
        rt::device().os = "Android 13";
        hospital::MouseTouch::init(*stage);
        testsupport::useFullScreen();
        testsupport::startTicker(*stage);
        panel = std::dynamic_pointer_cast<PersonPanel>(rt::ClassRegistry::instance().create(PersonPanel::CLASS_NAME));
        panel->setX(PANEL_X);
        stage->addChild(floor);
        stage->addChild(panel);
        stage->addChild(dragLayer);
        stage->addEventListener(hospital::events::DragEvent::DRAG_START, rt::bind(this, &PanelTest::onDragStart));
        panel->addEventListener(hospital::IPersonPanel::PERSON_PANEL_MOVE, rt::bind(this, &PanelTest::onPanelMove));
        hospital::MouseTouch::addEventListener(*stage, rt::MouseEvent::MOUSE_UP, rt::bind(this, &PanelTest::onUp));
        frames(1);
    }
    ~PanelTest() override {
        stage->removeChildren();
        rt::device() = savedDevice;
        hospital::MouseTouch::init(*stage);
    }

    void settle() { frames(120); }

    // The stand-in game screen: a pulled character follows its finger in the drag layer.
    void onDragStart(rt::Event& event) {
        auto& drag = static_cast<hospital::events::DragEvent&>(event);
        auto record = drag.touchedPointItem();
        rt::Point at = record->view->localToGlobal({0, 0});
        dragLayer->addChild(record->view);
        record->view->setPosition(at.x, at.y);
        dragged[record->touchedId] = record->view;
        hospital::MouseTouch::addEventListener(*stage, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &PanelTest::onDragMove));
    }
    void onDragMove(rt::Event& event) {
        auto it = dragged.find(hospital::MouseTouch::pointerId(event));
        if (it == dragged.end()) return;
        rt::Point p = hospital::MouseTouch::stagePoint(event);
        it->second->setPosition(p.x, p.y);
    }
    void onUp(rt::Event& event) {
        auto it = dragged.find(hospital::MouseTouch::pointerId(event));
        if (it == dragged.end()) return;
        rt::NodePtr view = it->second;
        dragged.erase(it);
        auto* item = dynamic_cast<InteractiveObj*>(view.get());
        if (!panel->handlePerson(*item)) {
            rt::Point at = floor->globalToLocal(view->localToGlobal({0, 0}));
            floor->addChild(view);
            view->setPosition(at.x, at.y);
        }
    }
    void onPanelMove(rt::Event& event) { moves.push_back(static_cast<int>(static_cast<hospital::events::ExEvent&>(event).data().asNumber())); }

    // Where character n's feet stand on the stage.
    rt::Point feet(int n) const { return panel->getPerson(n)->localToGlobal({0, 0}); }
    // A point on character n's body, on the stage.
    rt::Point body(int n) const { return panel->getPerson(n)->localToGlobal({0, -100}); }
    std::vector<int> row() const {
        std::vector<int> skins;
        for (const auto& h : panel->persons()) skins.push_back(dynamic_cast<Person&>(*h.view).skin());
        return skins;
    }
    std::vector<double> rowX() const {
        std::vector<double> xs;
        for (const auto& h : panel->persons()) xs.push_back(h.view->x());
        return xs;
    }
    void open() {
        rt::Point b = panel->button()->localToGlobal({0, -10});
        input.tap(b.x, b.y, 7);
        settle();
        ASSERT_TRUE(panel->isOpen());
    }

    // Each of the thirteen is in exactly one place: the row (as a slot), a container of the scene, or,
    // when taken out of the scene, the record's others.
    void expectEachOnce(const rt::RecordPtr& record = nullptr) {
        std::map<rt::NodePtr, int> seen;
        for (const auto& h : panel->persons()) ++seen[h.view];
        if (record)
            for (const auto& v : *record->get("others").asArray()) {
                rt::NodePtr view = v.asRecord()->get("view").asNode();
                if (!view->parent()) ++seen[view];
            }
        for (int n = 1; n <= 13; ++n) {
            rt::NodePtr p = panel->getPerson(n);
            bool inRow = p->parent() == panel->personList();
            bool slotted = std::any_of(panel->persons().begin(), panel->persons().end(),
                                       [&](const auto& h) { return h.view == p; });
            EXPECT_EQ(inRow, slotted) << "character " << n;
            if (!inRow && (p->parent() || !record)) ++seen[p];  // a container, or waiting for a counter
            EXPECT_EQ(seen[p], 1) << "character " << n;
        }
        EXPECT_EQ(panel->personList()->numChildren(), static_cast<int>(panel->persons().size()));
    }

    rt::DeviceInfo savedDevice = rt::device();
    rt::AssetLibrary library;
    std::shared_ptr<rt::Sprite> floor = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> dragLayer = std::make_shared<rt::Sprite>();
    std::shared_ptr<PersonPanel> panel;
    std::map<int, rt::NodePtr> dragged;
    std::vector<int> moves;
};

TEST_F(PanelTest, StartsClosedWithElevenCentredAndNumbersOneToThirteen) {
    EXPECT_EQ(row(), (std::vector<int>{2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_DOUBLE_EQ(panel->screenWidth(), 1920);
    EXPECT_DOUBLE_EQ(panel->personWidths(), 11 * 240);
    // 2640 px on 1920: 360 px over either end.
    EXPECT_NEAR(panel->persons().front().view->x() - 120, -360, 1e-9);
    EXPECT_NEAR(panel->persons().back().view->x() + 120, 1920 + 360, 1e-9);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_DOUBLE_EQ(panel->y(), PersonPanel::HIDE_Y);
    for (int n : {0, 14, -1}) EXPECT_EQ(panel->getPerson(n), nullptr) << n;
    for (int n = 1; n <= 13; ++n) {
        ASSERT_NE(panel->getPerson(n), nullptr);
        EXPECT_EQ(dynamic_cast<Person&>(*panel->getPerson(n)).skin(), n);
    }
    // Characters 1 and 6 wait for their counters.
    EXPECT_EQ(panel->getPerson(1)->parent(), nullptr);
    EXPECT_EQ(panel->getPerson(6)->parent(), nullptr);
}

TEST_F(PanelTest, ButtonOpensAndClosesWithTheSceneMove) {
    open();
    EXPECT_DOUBLE_EQ(panel->y(), PersonPanel::SHOW_Y);
    for (const auto& h : panel->persons()) EXPECT_DOUBLE_EQ(h.view->y(), PersonPanel::ROW_Y);
    EXPECT_EQ(moves, std::vector<int>{-1});
    EXPECT_FALSE(panel->isIdle());
    panel->closePanel();
    settle();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_DOUBLE_EQ(panel->y(), PersonPanel::HIDE_Y);
    EXPECT_EQ(moves, (std::vector<int>{-1, 1}));
    for (const auto& h : panel->persons()) EXPECT_GT(h.view->y(), PersonPanel::ROW_Y + 100);
    frames(24 * 11);
    EXPECT_TRUE(panel->isIdle());
}

TEST_F(PanelTest, TwoFingersPullTwoOutAtOnceAndOneIsDroppedBack) {
    open();
    rt::Point a = body(4), b = body(9);
    input.down(a.x, a.y, 1);
    input.down(b.x, b.y, 2);
    input.move(a.x, a.y - 31, 1);
    input.move(b.x, b.y - 31, 2);
    EXPECT_EQ(panel->getPerson(4)->parent(), dragLayer.get());
    EXPECT_EQ(panel->getPerson(9)->parent(), dragLayer.get());
    EXPECT_EQ(row(), (std::vector<int>{2, 3, 5, 7, 8, 10, 11, 12, 13}));
    expectEachOnce();
    // One is set down on the floor well above the panel, the other over the open panel.
    input.move(500, 300, 1);
    input.up(500, 300, 1);
    input.move(900, 1060, 2);
    input.up(900, 1060, 2);
    settle();
    EXPECT_EQ(panel->getPerson(4)->parent(), floor.get());
    // It joins the row where it was dropped, between 7 and 8.
    EXPECT_EQ(row(), (std::vector<int>{2, 3, 5, 7, 9, 8, 10, 11, 12, 13}));
    expectEachOnce();
    // The row has closed up: neighbours 240 apart, no end inside its margin.
    std::vector<double> xs = rowX();
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 240, 1e-6);
    EXPECT_LE(xs.front() - 120, 20);
    EXPECT_GE(xs.back() + 120, 1900);
}

TEST_F(PanelTest, SidewaysFirstSlidesAndNoLongerPullsOut) {
    open();
    double before = rowX().front();
    rt::Point a = body(5);
    input.down(a.x, a.y, 1);
    input.move(a.x + 31, a.y, 1);
    input.move(a.x + 31, a.y - 200, 1);
    EXPECT_EQ(panel->getPerson(5)->parent(), panel->personList());
    EXPECT_NEAR(rowX().front() - before, 31, 1e-6);
    // A move that would bring the left end inside the screen moves the row at 0.3 of the finger.
    double fx = a.x + 31;
    for (int i = 0; i < 4; ++i) input.move(fx += 400, a.y - 200, 1);
    EXPECT_NEAR(rowX().front() - before, 31 + 4 * 0.3 * 400, 1e-6);
    input.up(fx, a.y - 200, 1);
    settle();
    // The side check pulls it back to its margin.
    EXPECT_NEAR(rowX().front() - 120, 20, 1e-6);
    expectEachOnce();
}

TEST_F(PanelTest, RemovingASlotClosesTheGap) {
    struct Case {
        int pulled;
        double slideBy;  // the row is first slid this far
        double left, right;  // where the row's ends stand afterwards
    } cases[] = {
        // 360 px past both margins: each side closes half the slot.
        {2, 0, -360 + 120, 2280 - 120},
        // After a slide of 300 to the left the left side reaches past by 640, the right by 80: the
        // right end comes to its margin and the left side closes the rest.
        {7, -1000, -660 + 160, 1980 - 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pulled);
        panel->initWithInfo(nullptr, {panel->getPerson(1), panel->getPerson(6)});
        frames(1);
        open();
        if (c.slideBy != 0) {
            rt::Point s = body(3);
            input.down(s.x, s.y, 3);
            input.move(s.x - 31, s.y, 3);
            input.move(s.x - 31 + c.slideBy, s.y, 3);
            input.up(s.x - 31 + c.slideBy, s.y, 3);
            settle();
        }
        double leftBefore = rowX().front() - 120, rightBefore = rowX().back() + 120;
        rt::Point p = body(c.pulled);
        input.down(p.x, p.y, 1);
        input.move(p.x, p.y - 40, 1);
        frames(1);
        // Half way along, nothing moved past its target.
        settle();
        double left = rowX().front() - 120, right = rowX().back() + 120;
        if (c.slideBy == 0) {
            EXPECT_NEAR(left, c.left, 1e-6);
            EXPECT_NEAR(right, c.right, 1e-6);
        } else {
            EXPECT_NEAR(right, 1920 - 20, 1e-6);
            EXPECT_NEAR(right - left, 10 * 240, 1e-6);
            EXPECT_LT(leftBefore, left);
            EXPECT_GT(rightBefore, right);
        }
        input.up(500, 200, 1);
        expectEachOnce();
    }
}

TEST_F(PanelTest, DropHeightAndClosedPanel) {
    // Character 1 stands on the floor.
    auto p4 = std::dynamic_pointer_cast<InteractiveObj>(panel->getPerson(1));
    // Closed: refused even right on it.
    floor->addChild(p4);
    p4->setPosition(600, panel->y() - 10);
    EXPECT_FALSE(panel->handlePerson(*p4));
    open();
    for (auto [above, taken] : {std::pair{80.0, true}, std::pair{81.0, false}}) {
        floor->addChild(p4);
        p4->setPosition(600, panel->y() - above);
        EXPECT_EQ(panel->handlePerson(*p4), taken) << above;
        expectEachOnce();
    }
}

TEST_F(PanelTest, ADropIntoAnEmptyRowSlidesToTheCentre) {
    for (int n = 1; n <= 13; ++n) {
        floor->addChild(panel->getPerson(n));
        panel->getPerson(n)->setPosition(100 * n, 500);
    }
    panel->initWithInfo(nullptr, {});
    // Everyone is back in the row; empty it through a record taken with all on the floor.
    for (int n = 1; n <= 13; ++n) floor->addChild(panel->getPerson(n));
    panel->layout();
    EXPECT_TRUE(panel->isEmpty());
    open();
    auto p2 = std::dynamic_pointer_cast<InteractiveObj>(panel->getPerson(2));
    p2->setPosition(300, 1050);
    ASSERT_TRUE(panel->handlePerson(*p2));
    settle();
    EXPECT_NEAR(p2->localToGlobal({0, 0}).x, 960, 1e-6);
    expectEachOnce();
}

TEST_F(PanelTest, RecordsKeepEveryCharacterAndTheirStatus) {
    // 3 asleep and 5 ill on the floor, 7 happy there, 1 nowhere, 6 parentless too; the rest in the row.
    for (int n : {3, 5, 7}) {
        floor->addChild(panel->getPerson(n));
        panel->getPerson(n)->setPosition(100.0 * n, 700);
    }
    auto& p3 = dynamic_cast<Person&>(*panel->getPerson(3));
    auto& p5 = dynamic_cast<Person&>(*panel->getPerson(5));
    auto& p7 = dynamic_cast<Person&>(*panel->getPerson(7));
    p3.setStatus(Person::SLEEP);
    p5.setStatus(Person::SAD);
    p7.setStatus(Person::HAPPY);
    panel->layout();
    int floorDepthOf7 = floor->getChildIndex(&p7);
    rt::RecordPtr record = panel->saveInfo();
    EXPECT_EQ(record->get("cur").asArray()->size() + record->get("others").asArray()->size(), 13u);
    EXPECT_EQ(floor->numChildren(), 3);  // placeholders only
    expectEachOnce(record);

    // Another place: everyone into the row.
    panel->initWithInfo(nullptr, {});
    EXPECT_EQ(panel->persons().size(), 13u);
    expectEachOnce();

    // Back: the floor's record again.
    panel->saveInfo();
    panel->initWithInfo(record, {});
    frames(1);
    EXPECT_EQ(p3.parent(), floor.get());
    EXPECT_EQ(floor->getChildIndex(&p7), floorDepthOf7);
    EXPECT_DOUBLE_EQ(p7.x(), 700);
    EXPECT_EQ(p3.status(), Person::SLEEP);
    EXPECT_EQ(p5.status(), Person::SAD);
    EXPECT_EQ(p7.status(), Person::NORMAL);
    EXPECT_EQ(floor->numChildren(), 3);
    // The parentless ones came back to the row.
    EXPECT_EQ(panel->getPerson(1)->parent(), panel->personList());
    EXPECT_EQ(panel->getPerson(6)->parent(), panel->personList());
    EXPECT_FALSE(panel->isOpen());
    EXPECT_DOUBLE_EQ(panel->y(), PersonPanel::HIDE_Y);
    expectEachOnce();
}

TEST_F(PanelTest, WithoutARecordTheExcludedStayWhereTheyStand) {
    floor->addChild(panel->getPerson(3));
    panel->initWithInfo(nullptr, {panel->getPerson(3)});
    EXPECT_EQ(panel->getPerson(3)->parent(), floor.get());
    EXPECT_EQ(row(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    expectEachOnce();
}

TEST_F(PanelTest, RestoringARecordDropsTheMovesInProgress) {
    open();
    rt::Point p = body(8);
    input.down(p.x, p.y, 1);
    input.move(p.x, p.y - 40, 1);
    ASSERT_TRUE(panel->isMoving());
    rt::RecordPtr record = panel->saveInfo();
    panel->initWithInfo(record, {});
    EXPECT_FALSE(panel->isMoving());
    // Character 8, set down elsewhere, stays put.
    rt::NodePtr p8 = panel->getPerson(8);
    floor->addChild(p8);
    p8->setPosition(333, 600);
    dragged.clear();
    settle();
    EXPECT_DOUBLE_EQ(p8->x(), 333);
    expectEachOnce();
}

}  // namespace
