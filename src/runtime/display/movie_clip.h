#pragma once
// MovieClip: a sprite with a timeline of numbered frames (1..totalFrames).
//
// Frame content: a timeline child spans frames [first, last] and is made by
// its factory. Entering a frame from one outside a child's span builds the
// child anew (a clip starts from its frame 1 with its own set-up, nothing
// kept from an earlier visit); moving among frames of its span keeps the same
// instance, which takes the span's transform of each frame when it has them
// (a part moving across frames). Leaving the span removes the child and lets
// it go: children of frames not shown do not exist. Timeline children are
// kept in depth order below children added by code. A timeline child that
// code takes out of the clip (removes or re-parents) is no longer the
// timeline's: it is not removed later, and the next entry into its span
// builds a new one.
//
// Playing: a playing clip advances one frame per displayed frame (Stage
// advanceFrame), wrapping from the last frame to frame 1, whether or not it
// is on the stage. A clip of one frame does not re-enter it.
//
// Frame scripts run when their frame is entered: by playing, or by a go-to to
// another frame (a go-to to the current frame only changes play/stop). A new
// clip enters its frame 1 (and runs that frame's script) at the first
// displayed frame after it was made, whether it plays or not; a clip that a
// timeline builds on entering a frame shows its frame 1 (and runs its script)
// at once, and so do the clips inside it. A go-to inside a frame script takes
// effect at once (currentFrame and the children change) and the target
// frame's script runs as soon as the running script returns. A clip that has
// been sent to a frame (by a go-to, or built by a timeline) does not advance
// again in the same displayed frame, so each frame entered is shown at least
// once.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/display/container.h"

namespace rt {

struct FrameLabel {
    std::string name;
    int frame;
};

class MovieClip : public Sprite {
public:
    using FrameScript = std::function<void()>;

    MovieClip();
    ~MovieClip() override;

    // --- building the timeline (the asset library and tests)
    using ChildFactory = std::function<NodePtr()>;
    struct Span {
        int first = 1, last = 1;
        int depth = 0;  // higher in front
        // Where the child stands on each frame first..last (a moving part); empty: it keeps the place it was made at.
        std::vector<Matrix> transforms;
    };
    // Places the children `make` builds on frames [first, last]; totalFrames
    // grows to cover it. Built at once when the span holds the current frame.
    void addTimelineChild(ChildFactory make, Span span);
    void addTimelineChild(ChildFactory make, int first, int last, int depth) {
        addTimelineChild(std::move(make), Span{first, last, depth, {}});
    }
    void addFrameLabel(int frame, std::string name);
    // One script per frame; a new one replaces the old, an empty one removes it.
    void addFrameScript(int frame, FrameScript script);
    // Makes the timeline at least n frames long (frames beyond the content are empty).
    void setTotalFrames(int n);

    // --- playback
    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void nextFrame();  // and stop; no wrap
    void prevFrame();  // and stop; no wrap

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    bool isPlaying() const { return playing_; }
    // The label of the current frame or of the nearest labelled frame before it; empty if none.
    std::string currentLabel() const;
    // The label on the current frame itself, or empty.
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& labels() const { return labels_; }

    // Advances every playing clip alive by one frame (Stage, once per displayed frame).
    static void advanceAll();

protected:
    void childRemoved(DisplayObject& child) override;

private:
    struct Placement {
        ChildFactory make;
        Span span;
        NodePtr child;       // present while the current frame is in the span, unless code took it
        bool taken = false;  // code took the child during this visit of the span
        int shownFrame = 0;  // the frame whose transform the child has
        bool spans(int frame) const { return frame >= span.first && frame <= span.last; }
        // The transform of a frame of the span (span.transforms not empty).
        const Matrix& transformAt(int frame) const;
    };

    // Frame number of a label, or 0 with a trace line.
    int labelFrame(const std::string& label) const;
    void goTo(int frame, bool play);
    void advance();
    // Makes `frame` current and updates the children (no scripts yet).
    void enterFrame(int frame);
    // Builds and places a child; false when the factory gave nothing.
    bool placeChild(Placement& p);
    void runScripts();
    // A clip just built by a timeline shows its frame 1 now (its script runs), and so do the clips inside it.
    static void startBuilt(DisplayObject& node);

    std::deque<Placement> placements_;
    std::vector<FrameLabel> labels_;
    std::map<int, FrameScript> scripts_;
    int currentFrame_ = 1;
    int totalFrames_ = 1;
    bool playing_ = true;
    bool scriptPending_ = true;  // frame 1 is entered at the first advance
    bool inScript_ = false;
    bool editingTimeline_ = false;
    std::uint64_t sentAtPass_ = 0;  // the displayed frame in which a go-to sent the clip to its frame
};

}  // namespace rt
