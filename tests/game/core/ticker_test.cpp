// The frame clock on the platform's virtual millisecond clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "runtime/base/clock.h"

namespace {

using hospital::core::Ticker;

// Frame events are sent by hand to a root dispatcher while a virtual clock sets the time, and the
// ticks that reach two subscribers are checked. frameAfter() moves the clock and then dispatches
// the frame; Ticker measures the time since its last frame, or since init(), and hands its
// subscribers a record. Subscriber keeps those records, so a test can compare both their identity
// and their numbers.
struct Subscriber {
    std::vector<rt::RecordPtr> ticks;
    void onTick(const rt::RecordPtr& tick) { ticks.push_back(tick); }
};

class TickerTest : public ::testing::Test {
protected:
    // The clock starts at 1000 before init() runs, so the first dt is measured from virtual time.
    TickerTest() : clock(1000) {
        ticker.init(*root);
        ticker.addListener(rt::bind(&first, &Subscriber::onTick));
        ticker.addListener(rt::bind(&second, &Subscriber::onTick));
    }
    void frameAfter(std::uint32_t ms) {
        clock.advance(ms);
        rt::Event frame(rt::Event::ENTER_FRAME);
        root->dispatchEvent(frame);
    }
    // Reads the first subscriber only.
    std::vector<double> dts() const {
        std::vector<double> out;
        for (const auto& t : first.ticks) out.push_back(t->number("dt"));
        return out;
    }

    rt::clock::VirtualClock clock;
    Subscriber first, second;
    Ticker ticker;
    std::shared_ptr<rt::EventDispatcher> root = std::make_shared<rt::EventDispatcher>();
};

TEST_F(TickerTest, TicksCarryDtAndFactorInOneSharedRecord) {
    frameAfter(125);
    ASSERT_EQ(first.ticks.size(), 1u);
    ASSERT_EQ(second.ticks.size(), 1u);
    rt::RecordPtr tick = first.ticks[0];
    EXPECT_EQ(tick, second.ticks[0]);
    EXPECT_EQ(tick->get("dt").asInt(), 125);  // counted from init
    // 125 ms gives a factor of 3, so one unit is about 41.67 ms, a frame at 24 a second.
    EXPECT_DOUBLE_EQ(tick->number("factor"), 3);
    EXPECT_EQ(tick->string("message"), "Ticker");
    frameAfter(41);
    EXPECT_NE(first.ticks[1], tick);  // a new record every frame
}

TEST_F(TickerTest, APausedClockDropsItsFrames) {
    frameAfter(42);
    ticker.setPaused(true);
    for (int i = 0; i < 72; ++i) frameAfter(42);  // 3 s in the background
    EXPECT_EQ(first.ticks.size(), 1u);
    ticker.setPaused(false);
    frameAfter(41);
    // The 72 paused frames last 3024 ms. None of that reaches the next dt, which is 41 and not
    // 3065.
    EXPECT_EQ(dts(), (std::vector<double>{42, 41}));
}

TEST_F(TickerTest, TheMillisecondClockMayWrap) {
    clock.set(0xFFFFFFF0u);
    // Starts measuring again from the new time. The root is the same as before, yet the frame
    // below gives a single tick, so init() doesn't register twice.
    ticker.init(*root);
    // 0xFFFFFFF0 plus 0x20 wraps to 0x10, and unsigned subtraction still gives 32.
    frameAfter(0x20);
    EXPECT_EQ(dts(), (std::vector<double>{32}));
}

TEST_F(TickerTest, RemovedSubscribersHearNoMore) {
    ticker.removeListener(rt::bind(&first, &Subscriber::onTick));
    frameAfter(42);
    EXPECT_TRUE(first.ticks.empty());
    EXPECT_EQ(second.ticks.size(), 1u);
}

TEST_F(TickerTest, TicksOnTheLatestRootAloneAndLeavesItWhenItGoes) {
    auto other = std::make_shared<rt::EventDispatcher>();
    ticker.init(*other);
    EXPECT_FALSE(root->hasEventListener(rt::Event::ENTER_FRAME));
    frameAfter(42);  // a frame of the root it left
    EXPECT_TRUE(first.ticks.empty());

    auto lone = std::make_shared<rt::EventDispatcher>();
    {
        // Destroyed at the end of the block, when it must take its listener off a root that lives
        // on.
        Ticker gone;
        gone.init(*lone);
    }
    EXPECT_FALSE(lone->hasEventListener(rt::Event::ENTER_FRAME));
    rt::Event frame(rt::Event::ENTER_FRAME);
    lone->dispatchEvent(frame);  // would reach the clock that is gone
}

TEST(ExEvent, ACopyKeepsTypePayloadAndFlags) {
    auto payload = rt::Record::make({{"person", 3}});
    hospital::events::ExEvent event("TreatEye", payload, true, true);
    auto copy = event.clone();
    // clone() returns the base type, so the cast proves that the copy is still an ExEvent. The
    // payload is the same record, not a copy of it.
    auto* ex = dynamic_cast<hospital::events::ExEvent*>(copy.get());
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->type(), "TreatEye");
    EXPECT_EQ(ex->data().asRecord(), payload);
    EXPECT_TRUE(ex->bubbles());
    EXPECT_TRUE(ex->cancelable());
    EXPECT_EQ(hospital::events::ExEvent("PersonPanelMove", -1).data().asInt(), -1);
}

}  // namespace
