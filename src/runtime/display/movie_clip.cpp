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
    std::vector<std::shared_ptr<MovieClip>> clips;
    clips.reserve(allClips().size());
    for (MovieClip* clip : allClips())
        if (auto p = std::static_pointer_cast<MovieClip>(clip->self())) clips.push_back(std::move(p));
    ++pass;
    advancing = true;
    for (const auto& clip : clips) clip->advance();
    advancing = false;
}

void MovieClip::advance() {
    if (scriptPending_) return runScripts();
    if (!playing_ || totalFrames_ <= 1 || sentAtPass_ == pass) return;
    enterFrame(currentFrame_ < totalFrames_ ? currentFrame_ + 1 : 1);
    runScripts();
}

void MovieClip::addTimelineChild(NodePtr child, int first, int last, int depth) {
    if (!child || first < 1 || last < first) {
        trace("MovieClip '" + name() + "': refused a timeline child on frames " + std::to_string(first) + "-" +
              std::to_string(last));
        return;
    }
    totalFrames_ = std::max(totalFrames_, last);
    placements_.push_back({std::move(child), first, last, depth});
    if (placements_.back().spans(currentFrame_)) placeChild(placements_.back());
}

void MovieClip::addFrameLabel(int frame, std::string label) {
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
    return 0;
}

void MovieClip::goTo(int frame, bool playAfter) {
    if (frame < 1 || frame > totalFrames_) {
        trace("MovieClip '" + name() + "': frame " + std::to_string(frame) + " out of 1.." +
              std::to_string(totalFrames_));
        frame = std::clamp(frame, 1, totalFrames_);
    }
    playing_ = playAfter;
    if (frame == currentFrame_) return;
    enterFrame(frame);
    sentAtPass_ = currentDisplayedFrame();
    runScripts();
}

void MovieClip::restart() {
    playing_ = true;
    if (currentFrame_ != 1) enterFrame(1);
    scriptPending_ = true;
    sentAtPass_ = currentDisplayedFrame();
    runScripts();
}

void MovieClip::enterFrame(int frame) {
    int old = currentFrame_;
    currentFrame_ = frame;
    // Copies: removing or placing a child may run listeners that change the timeline.
    std::vector<Placement> placements = placements_;
    editingTimeline_ = true;
    for (const Placement& p : placements)
        if (!p.spans(frame) && p.child->parent() == this) removeChild(p.child.get());
    std::vector<std::shared_ptr<MovieClip>> restarted;
    for (const Placement& p : placements) {
        if (!p.spans(frame) || (p.spans(old) && p.child->parent() == this)) continue;
        placeChild(p);
        if (auto clip = nodeAs<MovieClip>(p.child)) restarted.push_back(std::move(clip));
    }
    editingTimeline_ = false;
    scriptPending_ = true;
    for (const auto& clip : restarted) clip->restart();
}

// Above the present timeline children of lower depth, below the others and below children added by code.
void MovieClip::placeChild(const Placement& p) {
    int index = 0;
    for (const Placement& other : placements_) {
        int at = getChildIndex(other.child.get());
        if (at >= 0 && other.depth < p.depth) index = std::max(index, at + 1);
    }
    bool wasEditing = editingTimeline_;
    editingTimeline_ = true;
    addChildAt(p.child, index);
    editingTimeline_ = wasEditing;
}

void MovieClip::runScripts() {
    if (inScript_) return;  // the running script's caller picks up the new frame
    inScript_ = true;
    int chain = 0;
    while (scriptPending_) {
        scriptPending_ = false;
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
    if (editingTimeline_) return;
    std::erase_if(placements_, [&](const Placement& p) { return p.child.get() == &child; });
}

}  // namespace rt
