/*
 * Checks how a clip moves along its frames and what that does to its children and scripts. Most
 * tests build a clip with a given number of frames, register labels, scripts or child factories,
 * then move it by showing frames on the stage or by explicit jumps. Maker supplies those factories
 * and counts what they built, which tells a kept child from a rebuilt one. A clip need not be on
 * the stage to play, so many tests never add it. The last test fixes the order inside one
 * displayed frame: input, frame events, then the timeline.
 */
#include "runtime/display/movie_clip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/base/trace.h"
#include "runtime/display/stage.h"
#include "runtime/display/tree_helpers.h"

namespace {

using displaytest::childNames;
using displaytest::named;
using rt::MovieClip;
using rt::nodeAs;

std::shared_ptr<MovieClip> clipOf(int frames, const std::string& name = "clip") {
    auto c = std::make_shared<MovieClip>();
    c->setName(name);
    c->setTotalFrames(frames);
    return c;
}

// Makes the children of a timeline and keeps weak handles on what it made.
class Maker {
public:
    using Make = std::function<rt::NodePtr(const std::string&)>;
    // Both constructors take plain function pointers, so a test can pass named or clipOf directly
    // and the signature picks the right one.
    explicit Maker(std::shared_ptr<rt::Sprite> (*make)(const std::string&))
        : make_([make](const std::string& n) { return make(n); }) {}
    explicit Maker(std::shared_ptr<MovieClip> (*make)(int, const std::string&)) : clipMaker_(make) {}

    // The factory refers back to this Maker, so the Maker must outlive any clip that may still
    // call it. Each call builds a new node and records it. The frame count is used just for clips
    // and ignored for plain sprites.
    MovieClip::ChildFactory as(const std::string& name, int frames = 1) {
        return [this, name, frames]() -> rt::NodePtr {
            rt::NodePtr n = clipMaker_ ? clipMaker_(frames, name) : make_(name);
            made_.push_back(n);
            return n;
        };
    }
    // Counts everything ever made, including children that have been destroyed since, so a rise
    // means a rebuild.
    int built() const { return static_cast<int>(made_.size()); }
    // Null when nothing was made yet, and also when the newest child no longer exists.
    rt::NodePtr last() const { return made_.empty() ? nullptr : made_.back().lock(); }

private:
    Make make_;
    std::shared_ptr<MovieClip> (*clipMaker_)(int, const std::string&) = nullptr;
    // Weak on purpose: a strong handle would keep removed children alive and hide whether the
    // timeline let them go.
    std::vector<std::weak_ptr<rt::DisplayObject>> made_;
};

class Timeline : public ::testing::Test {
protected:
    // One displayed frame.
    void frame() { stage->advanceFrame(); }
    // Reads the frame after each step. The whole stage advances, so other clips move on by the
    // same number of frames.
    std::vector<int> framesOver(MovieClip& clip, int n) {
        std::vector<int> seen;
        for (int i = 0; i < n; ++i) {
            frame();
            seen.push_back(clip.currentFrame());
        }
        return seen;
    }

    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(100, 100);
    std::vector<std::string> log;
};

TEST_F(Timeline, PlaysOneFramePerDisplayedFrameAndWrapsOnOrOffStage) {
    auto offStage = clipOf(3);
    auto onStage = stage->addChild(clipOf(3));
    // The first displayed frame enters frame 1; then one frame each.
    EXPECT_EQ(framesOver(*offStage, 5), (std::vector<int>{1, 2, 3, 1, 2}));
    // This clip advanced along with the other one during the five frames above and must stand on
    // the same frame.
    EXPECT_EQ(onStage->currentFrame(), 2);
    offStage->stop();
    EXPECT_EQ(framesOver(*offStage, 2), (std::vector<int>{2, 2}));
    auto single = clipOf(1);
    int entries = 0;
    // With a single frame there is nowhere to go, and wrapping from 1 to 1 is no new entry, so the
    // script runs once in three displayed frames.
    single->addFrameScript(1, [&] { ++entries; });
    framesOver(*single, 3);
    EXPECT_EQ(entries, 1);
}

TEST_F(Timeline, GoToByNumberOrLabelNextPrevAndLabels) {
    rt::TraceCapture traces;
    auto clip = clipOf(10);
    clip->addFrameLabel(4, "open");
    clip->addFrameLabel(8, "close");
    clip->gotoAndStop("open");
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrameLabel(), "open");
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 5);
    // currentLabel keeps the latest label at or before the current frame, so frame 5 still reports
    // the one from frame 4. currentFrameLabel answers for the exact frame and is empty here.
    EXPECT_EQ(clip->currentLabel(), "open");
    EXPECT_EQ(clip->currentFrameLabel(), "");
    clip->gotoAndPlay("close");
    EXPECT_TRUE(clip->isPlaying());
    clip->gotoAndStop(10);
    clip->nextFrame();  // no wrap
    EXPECT_EQ(clip->currentFrame(), 10);
    clip->gotoAndStop(1);
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    // Frame 1 comes before the first label, so there is nothing to carry forward.
    EXPECT_EQ(clip->currentLabel(), "");
    clip->gotoAndStop("nowhere");  // unknown label: nothing changes
    clip->gotoAndStop(99);         // clamped to the last frame
    EXPECT_EQ(clip->currentFrame(), 10);
    // The unknown label and the out-of-range number are traced. Stepping past either end with
    // nextFrame or prevFrame is silent.
    EXPECT_EQ(traces.lines().size(), 2u);
}

TEST_F(Timeline, FrameChildrenAppearStayAndLeaveInDepthOrder) {
    auto clip = clipOf(5);
    Maker always(named), middle(named), top(named);
    // The numbers are first frame, last frame and depth. Depth decides the order, not
    // registration: middle is added last but has depth 5, so it later appears between always at 1
    // and top at 9.
    clip->addTimelineChild(always.as("always"), 1, 5, 1);
    clip->addTimelineChild(top.as("top"), 2, 3, 9);
    clip->addTimelineChild(middle.as("middle"), 3, 4, 5);
    clip->addChild(named("code"));  // added by code: above the timeline's
    // The clip already stands on frame 1, so a child whose span covers it is made at registration,
    // without a frame being shown.
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"always", "code"}));
    clip->gotoAndStop(2);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"always", "top", "code"}));
    // A change made by code has to survive the jumps below, which works because the span never
    // ends and the child is neither rebuilt nor repositioned.
    always.last()->setX(42);
    clip->gotoAndStop(3);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"always", "middle", "top", "code"}));
    clip->gotoAndStop(4);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"always", "middle", "code"}));
    clip->gotoAndStop(1);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"always", "code"}));
    EXPECT_EQ(always.built(), 1);
    EXPECT_EQ(always.last()->x(), 42) << "the same instance all along";
}

TEST_F(Timeline, ChildrenOfFramesNotShownDoNotExist) {
    auto clip = clipOf(3);
    Maker later(clipOf);
    clip->addTimelineChild(later.as("later", 4), 2, 2, 1);
    framesOver(*clip, 1);
    EXPECT_EQ(later.built(), 0) << "nothing is made for a frame not shown";
    clip->gotoAndStop(2);
    ASSERT_EQ(later.built(), 1);
    // The handle must stay weak, since the next lines check that leaving frame 2 destroys the
    // child.
    std::weak_ptr<rt::DisplayObject> shown = later.last();
    clip->gotoAndStop(3);
    EXPECT_TRUE(shown.expired()) << "let go when its frame is left";
}

TEST_F(Timeline, AChildClipIsBuiltAnewEachTimeItsFramesAreEnteredFromOutside) {
    auto parent = clipOf(4, "parent");
    Maker burst(clipOf);
    parent->addTimelineChild(burst.as("burst", 6), 2, 3, 1);
    parent->gotoAndStop(2);
    // This strong pointer keeps the first clip alive after the parent drops it, so the test can
    // compare the two instances and play the old one on.
    auto first = nodeAs<MovieClip>(burst.last());
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_TRUE(first->isPlaying());
    // The parent is stopped on frame 2, so just the child moves. It was built on frame 1 and the
    // first displayed frame shows that frame, giving 1, 2, 3.
    framesOver(*first, 3);  // its start counts as the frame it is shown in
    EXPECT_EQ(first->currentFrame(), 3);
    first->stop();
    parent->gotoAndStop(3);  // still within the span: the same instance, left alone
    EXPECT_EQ(burst.built(), 1);
    EXPECT_EQ(first->currentFrame(), 3);
    EXPECT_FALSE(first->isPlaying());
    parent->gotoAndStop(4);
    EXPECT_EQ(first->parent(), nullptr);
    parent->gotoAndStop(2);
    auto second = nodeAs<MovieClip>(burst.last());
    EXPECT_EQ(burst.built(), 2);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_TRUE(second->isPlaying());
    // It was stopped on 3 and has no parent now, yet it goes on from there and not from its first
    // frame.
    first->play();
    EXPECT_EQ(framesOver(*first, 2), (std::vector<int>{4, 5})) << "a clip off the tree that still exists plays on";
}

TEST_F(Timeline, APartOnConsecutiveFramesIsOneChildFollowingEachFrame) {
    auto clip = clipOf(4);
    Maker bed(named);
    // One matrix per frame of the span, counted from its first frame: frame 2 takes the first,
    // frame 3 the second with x 10, and frame 4 the third, which also doubles the scale.
    MovieClip::Span span{
        2, 4, 1, {rt::Matrix::translation(0, 0), rt::Matrix::translation(10, 0), rt::Matrix{2, 0, 0, 2, 20, 5}}};
    clip->addTimelineChild(bed.as("bed"), span);
    clip->gotoAndStop(3);
    ASSERT_EQ(bed.built(), 1);
    EXPECT_EQ(bed.last()->x(), 10) << "entered in the middle of its span, at that frame's place";
    clip->gotoAndStop(4);
    EXPECT_EQ(bed.last()->x(), 20);
    EXPECT_EQ(bed.last()->y(), 5);
    EXPECT_EQ(bed.last()->scaleX(), 2);
    // Going backwards applies the matrix of frame 2 in full, so the scale returns to 1 as well as
    // the position.
    clip->gotoAndStop(2);
    EXPECT_EQ(bed.last()->x(), 0);
    EXPECT_EQ(bed.last()->scaleX(), 1);
    EXPECT_EQ(bed.built(), 1);
}

TEST_F(Timeline, OneShotAnimationSendsItsOwnerBackFromItsLastFrame) {
    // rest on frame 1, the animation on frame 2; the animation's last frame stops it and returns the owner.
    auto owner = clipOf(2, "owner");
    owner->addFrameScript(1, [&] { owner->stop(); });
    // Weak, so that the owner's timeline alone keeps the animation alive; the factory refreshes it
    // with each new instance.
    std::weak_ptr<MovieClip> anim;
    owner->addTimelineChild(
        [&] {
            auto made = clipOf(3, "anim");
            // The script holds its own clip as a plain pointer. A shared one would make the clip
            // own itself through its script and never be freed.
            made->addFrameScript(3, [&, clip = made.get()] {
                clip->stop();
                owner->gotoAndStop(1);
            });
            anim = made;
            return made;
        },
        2, 2, 1);
    // Shows frame 1 once, so its script stops the owner and the owner stays wherever it is sent.
    frame();
    for (int round = 0; round < 2; ++round) {
        owner->gotoAndStop(2);
        // The lock keeps the clip alive through its last frame, where its own script makes the
        // owner drop it while framesOver is still reading from it.
        auto shown = anim.lock();
        ASSERT_TRUE(shown);
        std::vector<int> seen = framesOver(*shown, 3);
        EXPECT_EQ(seen, (std::vector<int>{1, 2, 3})) << round;
        EXPECT_EQ(owner->currentFrame(), 1);
        EXPECT_EQ(shown->parent(), nullptr);
    }
}

TEST_F(Timeline, FrameScriptsRunOnPlayAndGoToAlsoOnTheLastFrame) {
    auto clip = clipOf(3);
    for (int f = 1; f <= 3; ++f) clip->addFrameScript(f, [this, f] { log.push_back("script" + std::to_string(f)); });
    framesOver(*clip, 3);  // 1 (entered), 2, 3
    clip->gotoAndStop(1);
    clip->gotoAndStop(1);  // already there: no script
    // A jump runs the target's script even though playing to frame 3 ran it before; what counts is
    // that the frame changes.
    clip->gotoAndPlay(3);
    EXPECT_EQ(log, (std::vector<std::string>{"script1", "script2", "script3", "script1", "script3"}));
}

TEST_F(Timeline, AGoToInsideAFrameScriptRunsTheTargetScriptAfterIt) {
    auto clip = clipOf(5);
    clip->addFrameScript(2, [&] {
        // The frame changes at once, so the next line already reads 4, but the script of frame 4
        // waits until this one has returned.
        clip->gotoAndStop(4);
        log.push_back("2 now at " + std::to_string(clip->currentFrame()));
    });
    clip->addFrameScript(4, [&] { log.push_back("4"); });
    clip->gotoAndPlay(2);
    EXPECT_EQ(log, (std::vector<std::string>{"2 now at 4", "4"}));
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(Timeline, ScriptsThatKeepChangingTheFrameAreStopped) {
    rt::TraceCapture traces;
    auto clip = clipOf(2);
    // The two scripts send the clip back and forth without end, so the run has to be cut off and
    // reported; otherwise this frame would never finish.
    clip->addFrameScript(1, [&] { clip->gotoAndStop(2); });
    clip->addFrameScript(2, [&] { clip->gotoAndStop(1); });
    frame();
    EXPECT_TRUE(traces.contains("keep changing the frame"));
}

TEST_F(Timeline, AGoToFromInputIsShownBeforeTheClipMovesOn) {
    auto clip = stage->addChild(clipOf(5));
    // The clip needs something painted, or the press at 5,5 would not hit it.
    clip->graphics().beginFill(0);
    clip->graphics().drawRect(0, 0, 50, 50);
    clip->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) { clip->gotoAndPlay(3); });
    frame();
    // The press is queued and handled at the start of the next frame. The clip jumps to 3 there
    // and must show it, where an ordinary step in the same frame would have moved it on to 4.
    stage->pointer({rt::PointerInput::Phase::Down, 5, 5, -1});
    EXPECT_EQ(framesOver(*clip, 2), (std::vector<int>{3, 4}));
}

TEST_F(Timeline, ATimelineChildTakenOutByCodeIsNoLongerTheTimelines) {
    auto clip = clipOf(4);
    Maker item(named);
    clip->addTimelineChild(item.as("item"), 1, 3, 1);
    auto hand = named("hand");
    // Adding the child to another parent takes it out of the clip and ends the timeline's claim on
    // it. The clip must neither replace it within the span nor remove it at the end.
    hand->addChild(item.last());
    clip->gotoAndStop(3);
    EXPECT_EQ(item.built(), 1) << "no second one while the span lasts";
    clip->gotoAndStop(4);
    EXPECT_EQ(hand->numChildren(), 1) << "leaving the span does not take it from the hand";
    // Going back into the span from frame 4 is a new entry, so a second item is made while the
    // first stays with the hand.
    clip->gotoAndStop(1);
    EXPECT_EQ(item.built(), 2);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"item"}));
}

TEST_F(Timeline, WithinAFrameInputThenFrameEventsThenTimeline) {
    auto clip = stage->addChild(clipOf(3));
    clip->graphics().beginFill(0);
    clip->graphics().drawRect(0, 0, 50, 50);
    clip->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) { log.push_back("input"); });
    clip->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        log.push_back("enterFrame at " + std::to_string(clip->currentFrame()));
    });
    clip->addFrameScript(2, [&] { log.push_back("script2"); });
    frame();
    // Drops the enterFrame entry of the first displayed frame, so the log covers one frame alone.
    log.clear();
    stage->pointer({rt::PointerInput::Phase::Down, 5, 5, -1});
    frame();
    // The frame event still sees frame 1, because the timeline moves to 2, and runs its script,
    // after the listeners are done.
    EXPECT_EQ(log, (std::vector<std::string>{"input", "enterFrame at 1", "script2"}));
}

}  // namespace
