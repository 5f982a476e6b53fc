/*
 * Builds timelines of tweens, sets and calls, and steps them with the virtual clock. A child is
 * placed at the current end unless it is given a position: seconds, a label, a label with an
 * offset, or an offset from the end. The timeline then drives its children by its own time, so
 * pausing, killing or completing it acts on all of them. The tests read the box and the recorded
 * calls after each frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/base/trace.h"
#include "runtime/tween/timeline.h"
#include "runtime/tween/tween_fixture.h"

namespace {

using tweentest::TweenFixture;

class TimelineTest : public TweenFixture {
protected:
    const rt::TweenOptions linear{.ease = rt::ease::linear};
};

TEST_F(TimelineTest, ChildrenFollowOneAnotherByDefault) {
    bool done = false;
    auto tl = rt::Timeline::create({.onComplete = [&] { done = true; }});
    // The first child fills 0 to 1000 ms and the second starts where it ends.
    tl->to(target(), 1, {{"x", 100}}, linear).to(target(), 1, {{"y", 100}}, linear);
    EXPECT_DOUBLE_EQ(tl->totalMs(), 2000);
    frame(500);
    EXPECT_DOUBLE_EQ(box->x, 50);
    EXPECT_EQ(box->y, 0);
    // Now at 1500 ms: x is finished and y is half way.
    frame(1000);
    EXPECT_EQ(box->x, 100);
    EXPECT_DOUBLE_EQ(box->y, 50);
    EXPECT_FALSE(done);
    frame(500);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tl->active());
}

TEST_F(TimelineTest, PositionsLabelsAndOffsets) {
    std::vector<std::string> calls;
    auto tl = rt::Timeline::create();
    // Calls are added out of time order on purpose, so the recorded list shows firing by position.
    // "-=0.9" counts back from the end, 1000 - 900 = 100, and the call at 2 s moves the end to
    // 2000 for the one after it.
    tl->to(target(), 1, {{"x", 100}}, linear)  // 0 .. 1000
        .addLabel("open", 0.5)
        .call([&] { calls.push_back("open+=0.25"); }, std::string("open+=0.25"))  // 750
        .call([&] { calls.push_back("open"); }, std::string("open"))              // 500
        .call([&] { calls.push_back("-=0.9"); }, std::string("-=0.9"))            // 100
        .call([&] { calls.push_back("2"); }, 2.0)                                  // 2000
        .call([&] { calls.push_back("end"); });                                    // 2000, after "2"
    const std::pair<std::uint32_t, std::vector<std::string>> steps[] = {
        {100, {"-=0.9"}},
        {500, {"-=0.9", "open"}},
        {1000, {"-=0.9", "open", "open+=0.25"}},
        {2000, {"-=0.9", "open", "open+=0.25", "2", "end"}},
    };
    std::uint32_t at = 0;
    for (const auto& [time, expected] : steps) {
        // The steps hold absolute times, while a frame takes the time since the last one.
        frame(time - at);
        at = time;
        EXPECT_EQ(calls, expected) << time;
    }
}

TEST_F(TimelineTest, PauseResumeAndKill) {
    bool done = false;
    auto tl = rt::Timeline::create({.paused = true, .onComplete = [&] { done = true; }});
    tl->to(target(), 1, {{"x", 100}}, linear);
    frame(500);
    EXPECT_EQ(box->x, 0);
    tl->play();
    // The 500 ms spent paused do not count: 250 ms of playing gives 25.
    frame(250);
    EXPECT_DOUBLE_EQ(box->x, 25);
    tl->pause();
    frame(1000);
    EXPECT_DOUBLE_EQ(box->x, 25);
    tl->play();
    frame(250);
    tl->kill();
    frame(1000);
    // Playing time adds up to 250 + 250 ms before the kill, and x stays there.
    EXPECT_DOUBLE_EQ(box->x, 50);
    EXPECT_FALSE(done);
}

TEST_F(TimelineTest, FromSetAndKillTweensOfReachIntoTimelines) {
    auto tl = rt::Timeline::create();
    // The set at 0.5 s lies inside the first tween and does not move the end, so the last tween
    // runs from 1000 to 2000 ms.
    tl->from(target(), 1, {{"x", 100}}, linear).set(target(), {{"y", 9}}, 0.5).to(target(), 1, {{"y", 19}}, linear);
    EXPECT_EQ(box->x, 100);  // from jumps at once
    frame(500);
    EXPECT_EQ(box->y, 9);
    frame(1000);
    // At 1500 ms y is half way from the 9 left by the set to 19.
    EXPECT_DOUBLE_EQ(box->y, 14);
    rt::Tween::killTweensOf(target());
    frame(1000);
    EXPECT_DOUBLE_EQ(box->y, 14);
}

TEST_F(TimelineTest, CompleteRunsEveryChildToItsEnd) {
    int calls = 0;
    auto tl = rt::Timeline::create();
    tl->to(target(), 1, {{"x", 100}}).call([&] { ++calls; }).to(target(), 1, {{"y", 5}});
    // No frame has run yet, so complete itself has to run the call between the tweens.
    tl->complete();
    EXPECT_EQ(box->x, 100);
    EXPECT_EQ(box->y, 5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimelineTest, UnknownLabelIsTracedAndMeansTheEnd) {
    rt::TraceCapture trace;
    bool called = false;
    auto tl = rt::Timeline::create();
    tl->to(target(), 1, {{"x", 100}}).call([&] { called = true; }, std::string("nowhere"));
    // The trace comes when the child is added, before any frame.
    EXPECT_TRUE(trace.contains("unknown label nowhere"));
    frame(999);
    EXPECT_FALSE(called);
    frame(1);
    EXPECT_TRUE(called);
}

}  // namespace
