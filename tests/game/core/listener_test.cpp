// The message bus: identity, bands, removal during a broadcast, payloads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Listener.h"
#include "runtime/base/trace.h"

namespace {

using hospital::core::Listener;

// A subscriber that writes its name into a shared call log.
struct Owner {
    std::string name;
    // Points to the fixture's log, so calls from different owners land in one list and their order
    // can be compared.
    std::vector<std::string>* calls;
    void onMessage(const rt::RecordPtr&) { calls->push_back(name); }
};

// Builds a new callback on each call. The bus must therefore match callbacks by object and method,
// since the tests remove and look up with a different instance from the one they added.
Listener::Callback callbackOf(Owner& owner) { return rt::bind(&owner, &Owner::onMessage); }

class ListenerTest : public ::testing::Test {
protected:
    std::vector<std::string> calls;
    Owner a{"a", &calls}, b{"b", &calls}, c{"c", &calls};
    // Declared last and so destroyed first, while the owners its callbacks point to still exist.
    Listener bus;
};

TEST_F(ListenerTest, APairStandsOncePerMessage) {
    bus.addListener("M", callbackOf(a));
    bus.addListener("M", callbackOf(a));
    // Asking for another band does not get the pair a second call either.
    bus.addListener("M", callbackOf(a), 2);
    bus.addListener("M", callbackOf(b));
    bus.broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

// Lower bands run first, whatever the order of subscription. b gives no band and lands between 1
// and 7, so the default lies in that range.
TEST_F(ListenerTest, BandsRunInOrderAndSubscriptionOrderWithinABand) {
    bus.addListener("M", callbackOf(a), 7);
    bus.addListener("M", callbackOf(b));
    bus.addListener("M", callbackOf(c), 1);
    bus.broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(ListenerTest, ABandOutsideOneToTenIsRefusedWithATraceLine) {
    rt::TraceCapture trace;
    // Each refusal writes its own trace line and leaves nothing subscribed, so the broadcast below
    // reaches nobody. Band 10 is then accepted as the upper end of the range.
    for (int band : {0, 11, -3}) bus.addListener("M", callbackOf(a), band);
    bus.broadcast("M");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(trace.lines().size(), 3u);
    EXPECT_TRUE(trace.contains("[core::Listener] band out of range: 11 for M"));
    bus.addListener("M", callbackOf(a), 10);
    bus.broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(ListenerTest, RemovedAndSubscribedAgainIsCalledOnceAndLast) {
    bus.addListener("M", callbackOf(a));
    bus.addListener("M", callbackOf(b));
    bus.removeListener("M", callbackOf(a));
    EXPECT_EQ(bus.findListener("M", callbackOf(a)), nullptr);
    // Subscribing again does not bring back the old place: a now stands behind b, in both
    // broadcasts.
    bus.addListener("M", callbackOf(a));
    EXPECT_NE(bus.findListener("M", callbackOf(a)), nullptr);
    bus.broadcast("M");
    bus.broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "b", "a"}));
}

TEST_F(ListenerTest, ACallbackWithoutOwnerIsNeverCalled) {
    bool called = false;
    // A bare lambda carries no object to identify it by, so the bus passes over it and still calls
    // a.
    bus.addListener("M", Listener::Callback([&](const rt::RecordPtr&) { called = true; }));
    bus.addListener("M", callbackOf(a));
    bus.broadcast("M");
    EXPECT_FALSE(called);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(ListenerTest, RemovingWhatIsNotSubscribedDoesNothing) {
    // This message has no subscribers at all, while the removal of b below meets a message that
    // has one, but not this one. Neither may disturb a.
    bus.removeListener("never", callbackOf(a));
    bus.addListener("M", callbackOf(a));
    bus.removeListener("M", callbackOf(b));
    bus.broadcast("other");
    bus.broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(ListenerTest, ChangesDuringABroadcastTakeEffectAtOnce) {
    // a removes c (not yet reached) and adds b (reached in the same broadcast),
    // then removes itself.
    struct Mover {
        Listener* bus;
        Owner *a, *b, *c;
        void onMessage(const rt::RecordPtr&) {
            a->calls->push_back("mover");
            bus->removeListener("M", callbackOf(*c));
            bus->addListener("M", callbackOf(*b), 9);
            // Removes the callback that is running at this moment. The walk must still go on to a,
            // the next in line, without skipping it.
            bus->removeListener("M", rt::bind(this, &Mover::onMessage));
        }
    } mover{&bus, &a, &b, &c};
    bus.addListener("M", rt::bind(&mover, &Mover::onMessage));
    bus.addListener("M", callbackOf(c));
    bus.addListener("M", callbackOf(a));
    bus.broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"mover", "a", "b"}));
    // The second broadcast shows the lasting result: mover and c are gone, and b stays behind a
    // because of its band 9.
    calls.clear();
    bus.broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

// The outer walk calls a and then nester, which removes a and broadcasts again. The inner walk
// calls b, then the outer one resumes and calls b too, giving a, b, b. A walk by plain index would
// lose the last call, as removing a moves b into the slot already visited.
TEST_F(ListenerTest, ANestedBroadcastOfTheSameMessageKeepsTheOuterWalkIntact) {
    struct Nester {
        Listener* bus;
        Owner* first;
        int depth = 0;
        void onMessage(const rt::RecordPtr&) {
            // The inner broadcast reaches this subscriber as well; without the guard it would
            // recurse without end.
            if (depth++ > 0) return;
            bus->removeListener("M", callbackOf(*first));
            bus->broadcast("M");
        }
    } nester{&bus, &a};
    bus.addListener("M", callbackOf(a));
    bus.addListener("M", rt::bind(&nester, &Nester::onMessage));
    bus.addListener("M", callbackOf(b));
    bus.broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(ListenerTest, PayloadIsSharedOrOwnWithTheMessageWritten) {
    std::vector<rt::RecordPtr> seen;
    struct Reader {
        std::vector<rt::RecordPtr>* seen;
        void onMessage(const rt::RecordPtr& r) {
            // Keeping the pointer holds each record alive, so two different records can't share an
            // address when they are compared.
            seen->push_back(r);
            r->set("x", r->number("x") + 1);
        }
    } r1{&seen}, r2{&seen};
    bus.addListener("M", rt::bind(&r1, &Reader::onMessage));
    bus.addListener("M", rt::bind(&r2, &Reader::onMessage));

    // Without a payload each reader gets a record of its own, where x is absent and reads as 0, so
    // both end at 1.
    bus.broadcast("M");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0], seen[1]);
    for (const auto& r : seen) {
        EXPECT_EQ(r->string("message"), "M");
        EXPECT_EQ(r->number("x"), 1);
    }

    seen.clear();
    auto payload = rt::Record::make({{"x", 1}});
    // With a payload both readers change the caller's own record: x goes from 1 to 2 to 3, and the
    // message name is written into it too.
    bus.broadcast("M", payload);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], payload);
    EXPECT_EQ(seen[1], payload);
    EXPECT_EQ(payload->number("x"), 3);
    EXPECT_EQ(payload->string("message"), "M");
}

}  // namespace
