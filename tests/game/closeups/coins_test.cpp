/*
 * Plays the coin game on a stage: coins fed to a robot release the parts of an ambulance, and the
 * parts are dragged into their slots until it is complete. The fixture puts both on the stage,
 * records the unlock events and passes them on to the effect code. Its helpers drop a coin through
 * the robot's own handler search and carry a part with real pointer input. Eating, falling and
 * settling take time, so the tests must run frames between steps. Log lines are read back from the
 * trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../floors/floor_fixture.h"
#include "game/core/Ticker.h"
#include "game/effect/UnlockEffects.h"
#include "game/events/DragEvent.h"
#include "game/ui/Coin.h"
#include "game/ui/f1/Ambulance.h"
#include "game/ui/f1/Robot.h"
#include "game/vo/TouchedPointItem.h"
#include "runtime/tween/timer.h"

namespace hospital::test {
namespace {

using ui::Coin;
using ui::f1::Ambulance;
using ui::f1::CarPart;
using ui::f1::Robot;

// The order is the order of release: coin n frees SLOTS[n - 1], so the seventh coin frees wheel1.
const char* const SLOTS[] = {"footer", "back", "machine", "medicine", "head", "body", "wheel1", "wheel2", "light"};

class CoinGameTest : public FloorTest {
protected:
    CoinGameTest() {
        core::Ticker::getInstance().init(*stage, 24);
        ambulance = make<Ambulance>(Ambulance::CLASS_NAME);
        robot = make<Robot>(Robot::CLASS_NAME);
        ambulance->setPosition(960, 560);
        robot->setPosition(200, 500);
        stage->addChild(robot);
        stage->addChild(ambulance);
        for (const char* type : {"UnlockEffect", "UnlockEffect2", "UnlockComplete"})
            stage->addEventListener(type, [this](rt::Event& e) {
                // Stored before the effect is shown, so an event raised while the effect runs
                // lands behind this one in the list.
                events.push_back(e.type());
                effect::showUnlockEffect(*stage, e);
            });
    }

    std::shared_ptr<Coin> coin(const std::string& place) {
        auto c = make<Coin>(Coin::CLASS_NAME);
        c->setName("coin_" + place);
        return c;
    }

    // Drops a coin at the robot's mouth through the drop search; true when the robot took it.
    bool feed(const std::shared_ptr<Coin>& c, rt::Point offset = {0, 0}) {
        rt::Point at = robot->localToGlobal(offset);
        c->setPosition(at.x, at.y);
        stage->addChild(c);
        // Only the view is filled in, so the coin must already be placed and on the stage when the
        // search starts. A refused coin stays there, and the caller has to remove it if it would
        // be in the way.
        vo::TouchedPointItem item;
        item.view = c;
        auto* handler = robot->findHandler(item);
        if (handler != robot.get()) return false;
        handler->handleDrop(item);
        return true;
    }

    std::shared_ptr<CarPart> loose(const std::string& slot) {
        // A loose part bears its slot's name with t_ in front, so part and slot can both be
        // children of the ambulance and still be told apart.
        return ambulance->getChildByNameAs<CarPart>("t_" + slot);
    }
    std::shared_ptr<CarPart> slot(const std::string& name) { return ambulance->getChildByNameAs<CarPart>(name); }

    // Carries a loose part with the mouse so that it ends at `to` (ambulance coordinates).
    void carry(const std::shared_ptr<CarPart>& part, rt::Point to) {
        // Read afresh on every call, so a part that has fallen or settled elsewhere is gripped
        // where it lies now.
        rt::Point from = ambulance->localToGlobal({part->x(), part->y()});
        rt::Point end = ambulance->localToGlobal(to);
        input.down(from.x, from.y);
        frames(1);
        input.move(end.x, end.y);
        frames(1);
        input.up(end.x, end.y);
        frames(1);
    }

    std::vector<std::string> logs() const {
        std::vector<std::string> out;
        // Keeps the lines that start with [LOG] and cuts off those five characters, leaving just
        // the message.
        for (const auto& line : trace.lines())
            if (line.rfind("[LOG]", 0) == 0) out.push_back(line.substr(5));
        return out;
    }

    int interstitials() const {
        return static_cast<int>(std::count(trace.lines().begin(), trace.lines().end(),
                                           "[controller::GDTController] 这里出插屏广告"));
    }

    std::shared_ptr<Ambulance> ambulance;
    std::shared_ptr<Robot> robot;
    std::vector<std::string> events;
};

// Walks through the whole game: find a coin, feed it, wait for the part, put the part in place.
// The expected log grows along the way and is compared as a whole at the end, so a missing, extra
// or misplaced line fails.
TEST_F(CoinGameTest, NineCoinsReleaseNinePartsThatBuildTheAmbulance) {
    // Pairs the place in a coin's name with the words its log line uses: coin_floor1 is logged as
    // 找到一层的金币.
    const std::pair<const char*, const char*> places[] = {
        {"floor1", "一层"},     {"floor2", "二层"},   {"floor3", "三层"}, {"floor4", "四层"},  {"shoushushi", "手术室"},
        {"muyingshi", "母婴室"}, {"yake", "牙科"},     {"menzhen", "门诊"}, {"bingfang", "病房"}};
    auto c1 = ambulance->getChildByName("c1");
    auto c2 = ambulance->getChildByName("c2");
    std::vector<std::string> expected;
    for (int n = 1; n <= 9; ++n) {
        const std::string name = SLOTS[n - 1];
        // Each coin is found where it lies (its first press), then carried to the robot.
        auto found = coin(places[n - 1].first);
        found->setPosition(1500, 300);
        stage->addChild(found);
        input.down(1500, 270);
        frames(1);
        input.up(1500, 270);
        frames(1);
        found->doAction(ui::base::InteractiveObj::action("DragStop"));
        expected.push_back(std::string("找到") + places[n - 1].second + "的金币");
        ASSERT_TRUE(feed(found)) << "coin " << n;
        EXPECT_EQ(robot->currentFrame(), 2);
        // This extra coin is never pressed and is turned away, so it adds neither a log line nor
        // to the robot's count, which must still equal n below.
        EXPECT_FALSE(feed(coin("floor2"))) << "a coin is refused while the robot eats";
        frames(60);
        expected.push_back("机器人吃金币" + std::to_string(n));
        EXPECT_EQ(robot->currentFrame(), 1);
        EXPECT_EQ(robot->count, n);
        // Integer division gives the running total: 0 after two coins, 1 after three, 2 after
        // eight and 3 after nine.
        EXPECT_EQ(interstitials(), n / 3) << "every third coin asks for an advert";
        EXPECT_EQ(ambulance->_idx, n);
        auto part = loose(name);
        ASSERT_TRUE(part) << name;
        EXPECT_EQ(part->currentFrame(), part->totalFrames());
        frames(60);  // the fall
        EXPECT_NEAR(part->y() + part->getRect(part.get()).height / 2, 398, 1);

        // Either wheel fits either empty wheel slot: the first wheel goes onto wheel2, the second onto wheel1.
        std::string target = name == "wheel1" ? "wheel2" : name == "wheel2" ? "wheel1" : name;
        // The part is let go 40 to the right of and 40 below the slot's origin, so the slot has to
        // accept a near miss.
        carry(part, {slot(target)->x() + 40, slot(target)->y() + 40});
        EXPECT_EQ(slot(target)->currentFrame(), 2) << name;
        EXPECT_EQ(part->parent(), nullptr);
        EXPECT_EQ(slot(target)->alpha(), 1);
        // The thresholds follow the release order: c2 appears with the fifth part, head, and c1
        // with the sixth, body.
        EXPECT_EQ(c1->visible(), n >= 6) << name;
        EXPECT_EQ(c2->visible(), n >= 5) << name;
    }
    EXPECT_TRUE(Ambulance::isComplete());
    expected.push_back("完成拼车");
    EXPECT_EQ(logs(), expected);
    EXPECT_EQ(std::count(events.begin(), events.end(), "UnlockEffect"), 9);
    EXPECT_EQ(ambulance->_count, 9);
    EXPECT_EQ(std::count(events.begin(), events.end(), "UnlockEffect2"), 9);
    // The completion event has to come late: still absent after 40 frames, and there exactly once
    // after 50.
    frames(40);
    EXPECT_EQ(std::count(events.begin(), events.end(), "UnlockComplete"), 0) << "not at once";
    frames(10);
    EXPECT_EQ(std::count(events.begin(), events.end(), "UnlockComplete"), 1);

    // The tenth coin is eaten and counted but releases nothing.
    ASSERT_TRUE(feed(coin("floor3")));
    frames(60);
    EXPECT_EQ(logs().back(), "机器人吃金币10");
    EXPECT_EQ(ambulance->_idx, 9);
    EXPECT_FALSE(robot->isWatching());
}

// The cases sit on the edges of the mouth area: x 69 is taken and 70 is not, and straight below
// the origin 207 is still taken.
TEST_F(CoinGameTest, RobotTakesCoinsOnlyAtItsMouth) {
    struct Case {
        rt::Point at;
        bool taken;
    };
    for (const Case& c : {Case{{69, 0}, true}, Case{{70, 0}, false}, Case{{0, -166}, false}, Case{{0, 207}, true},
                          Case{{-30, 210}, false}}) {
        auto robotCoin = coin("floor1");
        bool taken = feed(robotCoin, c.at);
        EXPECT_EQ(taken, c.taken) << c.at.x << "," << c.at.y;
        // The robot refuses coins while it eats, so without this wait the next case could be
        // turned away for the wrong reason.
        if (taken) frames(60);
        robotCoin->removeFromParent();
    }
}

// A part that misses its slot must leave the slot on frame 1, come to rest with its bottom edge on
// REST_Y and not too far left, and still be usable afterwards.
TEST_F(CoinGameTest, PartDroppedFarFromItsSlotSettlesOnTheRestLineAndCanBeCarriedAgain) {
    feed(coin("floor1"));
    // Covers both waits at once: 60 frames for the robot to eat and 60 for the part to fall.
    frames(120);
    auto footer = loose("footer");
    ASSERT_TRUE(footer);
    carry(footer, {-700, -300});
    EXPECT_EQ(slot("footer")->currentFrame(), 1);
    frames(80);
    rt::Rect r = footer->getValidRect(*ambulance);
    EXPECT_NEAR(r.y + r.height, Ambulance::REST_Y, 1);
    EXPECT_GE(r.x, -Ambulance::REST_HALF_WIDTH - 1);
    EXPECT_EQ(footer->parent(), ambulance.get());
    carry(footer, {slot("footer")->x(), slot("footer")->y()});
    EXPECT_EQ(slot("footer")->currentFrame(), 2);
}

TEST_F(CoinGameTest, WhileOnePartIsHeldAnotherIsNotTaken) {
    feed(coin("floor1"));
    frames(60);
    // The second coin follows only after the first is eaten, since it would be refused before. Two
    // coins leave footer and back lying loose.
    feed(coin("floor1"));
    frames(120);
    auto footer = loose("footer");
    auto back = loose("back");
    rt::Point a = ambulance->localToGlobal({footer->x(), footer->y()});
    rt::Point b = ambulance->localToGlobal({back->x(), back->y()});
    // The two presses use different pointer ids, so the second is a separate touch that arrives
    // while the first still holds the footer.
    input.down(a.x, a.y, 1);
    frames(1);
    ASSERT_TRUE(ambulance->touchInfo);
    input.down(b.x, b.y, 2);
    frames(1);
    EXPECT_EQ(ambulance->touchInfo->view, footer);
    // The slot stays dim at 0.2, whereas a filled slot reads 1.
    EXPECT_EQ(slot("back")->alpha(), 0.2);
}

TEST_F(CoinGameTest, BubbleWatchCountsOnlyWhileTheRobotIsOnScreen) {
    robot->setX(-2000);
    // Eight seconds off screen must not bring the bubble out, yet it is due as soon as the robot
    // returns: the watch ends within one frame and the bubble has its full size ten frames later.
    frames(24 * 8);
    EXPECT_EQ(robot->times, Robot::BUBBLE_MS);
    EXPECT_EQ(robot->qiPao->scaleX(), 0);
    robot->setX(200);
    frames(1);
    EXPECT_FALSE(robot->isWatching());
    frames(10);
    EXPECT_NEAR(robot->qiPao->scaleX(), 1, 1e-9);
    frames(24 * 4);  // shown 3 s, shrunk, counting again
    EXPECT_EQ(robot->qiPao->scaleX(), 0);
    EXPECT_TRUE(robot->isWatching());
    // A value below BUBBLE_MS shows that a new watch has begun and the old one was not simply
    // kept.
    EXPECT_LT(robot->times, Robot::BUBBLE_MS);
}

TEST_F(CoinGameTest, CoinFindIsLoggedOnceAndOnlyForKnownPlaces) {
    auto found = coin("muyingshi");
    auto stray = coin("garden");
    found->setPosition(1500, 200);
    stray->setPosition(1700, 200);
    stage->addChild(found);
    stage->addChild(stray);
    // Both coins are pressed twice. The second round must add no line for the known place, and
    // "garden" is never logged, although its coin also loses isFirst.
    for (int i = 0; i < 2; ++i) {
        for (const auto& c : {found, stray}) {
            input.down(c->x(), c->y() - 30);
            frames(1);
            input.up(c->x(), c->y() - 30);
            frames(1);
            c->doAction(ui::base::InteractiveObj::action("DragStop"));
        }
    }
    EXPECT_EQ(logs(), std::vector<std::string>{"找到母婴室的金币"});
    EXPECT_FALSE(found->isFirst);
    EXPECT_FALSE(stray->isFirst);
}

TEST_F(CoinGameTest, CoinHandedIntoADragIsFoundAndKeepsItsBirthplace) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->setPosition(300, 300);
    stage->addChild(holder);
    auto handed = coin("floor4");
    handed->setPosition(10, 20);
    holder->addChild(handed);
    auto record = std::make_shared<vo::TouchedPointItem>();
    record->view = handed;
    events::DragEvent drag(events::DragEvent::DRAG_START, nullptr, record);
    // The event goes straight to the coin without any press, so being handed into a drag must
    // count as a find by itself.
    handed->dispatchEvent(drag);
    ASSERT_TRUE(handed->bornInfo);
    EXPECT_EQ(handed->bornInfo->x, 10);
    // The birthplace refers to its parent weakly, so it has to be locked before the comparison.
    // The x of 10 is measured in the holder, not on the stage.
    EXPECT_EQ(handed->bornInfo->parent.lock(), holder);
    EXPECT_EQ(logs(), std::vector<std::string>{"找到四层的金币"});
}

}  // namespace
}  // namespace hospital::test
