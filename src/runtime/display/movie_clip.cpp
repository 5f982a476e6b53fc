/*
 * Moves clips through their numbered frames, building and removing timeline children and running
 * frame scripts. Both the regular advance and a go-to pass through enterFrame(), which brings the
 * placements into line with the new frame and marks its script pending, and then runScripts(). A
 * process-wide pass number, compared with sentAtPass_, keeps a clip that was just sent to a frame
 * from stepping on within the same displayed frame. editingTimeline_ lets childRemoved() tell the
 * timeline's own removals from those made by other code.
 */
#include "runtime/display/movie_clip.h"

#include <algorithm>

#include "runtime/base/trace.h"

namespace rt {

namespace {

// Every clip alive, in the order they were made.
std::vector<MovieClip*>& allClips() {
    static std::vector<MovieClip*> clips;
    return clips;
}

// Displayed frames advanced so far, and whether one is being advanced now.
std::uint64_t pass = 0;
bool advancing = false;

// The displayed frame that a go-to happening now belongs to.
std::uint64_t currentDisplayedFrame() { return advancing ? pass : pass + 1; }

// Frame scripts that keep sending each other to new frames stop after this many.
constexpr int kMaxScriptChain = 100;

}  // namespace

MovieClip::MovieClip() { allClips().push_back(this); }

MovieClip::~MovieClip() { std::erase(allClips(), this); }

void MovieClip::advanceAll() {
    // Scripts may make or destroy clips, so the pass works on owning copies; a clip made meanwhile
    // is not stepped by this loop.
    std::vector<std::shared_ptr<MovieClip>> clips;
    clips.reserve(allClips().size());
    for (MovieClip* clip : allClips())
        if (clip->totalFrames_ > 1 || clip->scriptPending_)  // others have nothing to advance
            if (auto p = std::static_pointer_cast<MovieClip>(clip->self())) clips.push_back(std::move(p));
    ++pass;
    advancing = true;
    for (const auto& clip : clips) clip->advance();
    advancing = false;
}

void MovieClip::advance() {
    // A frame whose script has not run yet gets it now, in place of a step.
    if (scriptPending_) return runScripts();
    if (!playing_ || totalFrames_ <= 1 || sentAtPass_ == pass) return;
    enterFrame(currentFrame_ < totalFrames_ ? currentFrame_ + 1 : 1);
    runScripts();
}

void MovieClip::addTimelineChild(ChildFactory make, Span span) {
    // transformAt() indexes the list by frame, so it must be empty or hold one matrix per frame:
    // frames 3-5 need three.
    bool movesRight = span.transforms.empty() || span.transforms.size() == std::size_t(span.last - span.first + 1);
    if (!make || span.first < 1 || span.last < span.first || !movesRight) {
        trace("MovieClip '" + name() + "': refused a timeline child on frames " + std::to_string(span.first) + "-" +
              std::to_string(span.last));
        return;
    }
    totalFrames_ = std::max(totalFrames_, span.last);
    placements_.push_back({std::move(make), std::move(span), nullptr});
    if (placements_.back().spans(currentFrame_)) placeChild(placements_.back());
}

const Matrix& MovieClip::Placement::transformAt(int frame) const {
    return span.transforms[static_cast<std::size_t>(std::clamp(frame, span.first, span.last) - span.first)];
}

void MovieClip::addFrameLabel(int frame, std::string label) {
    // Sorted by frame, labels of one frame in order of adding; currentLabel() takes the last match
    // and depends on this.
    auto pos = std::find_if(labels_.begin(), labels_.end(), [&](const FrameLabel& l) { return l.frame > frame; });
    labels_.insert(pos, {std::move(label), frame});
    setTotalFrames(frame);
}

void MovieClip::addFrameScript(int frame, FrameScript script) {
    if (script) {
        scripts_[frame] = std::move(script);
        setTotalFrames(frame);
    } else {
        scripts_.erase(frame);
    }
}

// Never shrinks: erasing a script leaves the clip's length as it was.
void MovieClip::setTotalFrames(int n) { totalFrames_ = std::max(totalFrames_, n); }

void MovieClip::play() { playing_ = true; }
void MovieClip::stop() { playing_ = false; }
void MovieClip::gotoAndPlay(int frame) { goTo(frame, true); }
void MovieClip::gotoAndStop(int frame) { goTo(frame, false); }

void MovieClip::gotoAndPlay(const std::string& label) {
    if (int frame = labelFrame(label)) goTo(frame, true);
}

void MovieClip::gotoAndStop(const std::string& label) {
    if (int frame = labelFrame(label)) goTo(frame, false);
}

void MovieClip::nextFrame() { goTo(std::min(currentFrame_ + 1, totalFrames_), false); }
void MovieClip::prevFrame() { goTo(std::max(currentFrame_ - 1, 1), false); }

std::string MovieClip::currentLabel() const {
    std::string label;
    for (const FrameLabel& l : labels_)
        if (l.frame <= currentFrame_) label = l.name;
    return label;
}

std::string MovieClip::currentFrameLabel() const {
    for (const FrameLabel& l : labels_)
        if (l.frame == currentFrame_) return l.name;
    return {};
}

int MovieClip::labelFrame(const std::string& label) const {
    for (const FrameLabel& l : labels_)
        if (l.name == label) return l.frame;
    trace("MovieClip '" + name() + "': no frame label '" + label + "'");
    // Reads as false in the label go-tos, which then leave the frame and the playing state alone.
    return 0;
}

void MovieClip::goTo(int frame, bool playAfter) {
    if (frame < 1 || frame > totalFrames_) {
        trace("MovieClip '" + name() + "': frame " + std::to_string(frame) + " out of 1.." +
              std::to_string(totalFrames_));
        frame = std::clamp(frame, 1, totalFrames_);
    }
    // Set before the frame's script runs, so a play() or stop() in that script has the last word.
    playing_ = playAfter;
    if (frame == currentFrame_) return;
    enterFrame(frame);
    // With pass at 7 and no advance running, the stamp is 8; the next advanceAll() raises pass to
    // 8 and advance() does not step this clip.
    sentAtPass_ = currentDisplayedFrame();
    runScripts();
}

void MovieClip::enterFrame(int frame) {
    // Set first, because the loops below compare against it to notice a newer go-to.
    currentFrame_ = frame;
    bool wasEditing = editingTimeline_;
    editingTimeline_ = true;
    // Placements live in a deque, so listeners and set-up code run below may add more. A go-to they make
    // enters its frame at once; this entry then stops, as the newer one has set every placement.
    for (std::size_t i = 0; i < placements_.size() && currentFrame_ == frame; ++i) {
        Placement& p = placements_[i];
        if (p.spans(frame)) continue;
        // Outside the span the mark is cleared, so a child that code took away is built anew on
        // the next visit.
        p.taken = false;
        if (!p.child) continue;
        // Moved out first, so the placement is already empty while the removal runs and the node
        // stays alive through it.
        NodePtr leaving = std::move(p.child);
        if (leaving->parent() == this) removeChild(leaving.get());
    }
    std::vector<NodePtr> built;
    for (std::size_t i = 0; i < placements_.size() && currentFrame_ == frame; ++i) {
        Placement& p = placements_[i];
        if (!p.spans(frame)) continue;
        if (!p.child && !p.taken) {
            if (placeChild(p)) built.push_back(p.child);
        } else if (p.child && !p.span.transforms.empty() && p.shownFrame != frame) {
            const Matrix& now = p.transformAt(frame);
            // Sets the matrix only where the timeline itself changes it. With A, A, B on frames
            // 3-5, a position set by code on frame 3 survives frame 4 and is replaced on 5.
            if (now != p.transformAt(p.shownFrame)) p.child->setMatrix(now);
            p.shownFrame = frame;
        }
    }
    editingTimeline_ = wasEditing;
    scriptPending_ = true;
    // Runs before the caller reaches runScripts(), so new children run their scripts ahead of this
    // clip's; one that has already left again is skipped.
    for (const NodePtr& child : built)
        if (child->parent() == this) startBuilt(*child);
}

// Above the present timeline children of lower depth, below the others and below children added by code.
bool MovieClip::placeChild(Placement& p) {
    NodePtr child = p.make();
    if (!child) return false;
    if (!p.span.transforms.empty()) child->setMatrix(p.transformAt(currentFrame_));
    p.shownFrame = currentFrame_;
    // For depth 3 among children of depths 1, 5 and -1 (added by code), the walk down from 3
    // passes the last two and stops at index 1.
    int index = numChildren();
    while (index > 0 && !(children()[std::size_t(index - 1)]->timelineDepth_ >= 0 &&
                          children()[std::size_t(index - 1)]->timelineDepth_ < p.span.depth))
        --index;
    bool wasEditing = editingTimeline_;
    editingTimeline_ = true;
    // Recorded before adding, so if that runs code which re-enters the timeline, the placement is
    // seen as filled and no second child is built.
    p.child = child;
    if (addChildAt(child, index)) child->timelineDepth_ = p.span.depth;
    else p.child.reset();
    editingTimeline_ = wasEditing;
    return p.child != nullptr;
}

void MovieClip::startBuilt(DisplayObject& node) {
    if (auto* clip = dynamic_cast<MovieClip*>(&node); clip && clip->scriptPending_ && !clip->inScript_) {
        // Stamped so that a clip just built does not leave its first frame within the same
        // displayed frame.
        clip->sentAtPass_ = currentDisplayedFrame();
        clip->runScripts();
    }
    if (DisplayObjectContainer* c = node.asContainer())
        for (const NodePtr& child : std::vector<NodePtr>(c->children())) startBuilt(*child);
}

void MovieClip::runScripts() {
    if (inScript_) return;  // the running script's caller picks up the new frame
    inScript_ = true;
    int chain = 0;
    // A go-to inside a script enters its frame at once and sets the flag again; its nested
    // runScripts() returns, and this loop takes the new frame's script.
    while (scriptPending_) {
        scriptPending_ = false;
        // The 101st frame of a chain is left with its script not run and no longer pending.
        if (++chain > kMaxScriptChain) {
            trace("MovieClip '" + name() + "': frame scripts keep changing the frame; stopped at frame " +
                  std::to_string(currentFrame_));
            break;
        }
        auto it = scripts_.find(currentFrame_);
        if (it == scripts_.end()) continue;
        FrameScript script = it->second;  // the script may replace itself
        script();
    }
    inScript_ = false;
}

void MovieClip::childRemoved(DisplayObject& child) {
    // If the node is added again by code, placeChild() then treats it as no timeline child.
    child.timelineDepth_ = -1;
    if (editingTimeline_) return;
    for (Placement& p : placements_)
        if (p.child.get() == &child) {
            // The placement gives the child up, and enterFrame() builds no replacement until the
            // clip has left the span.
            p.child.reset();
            p.taken = true;
        }
}

}  // namespace rt
