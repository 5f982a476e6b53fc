#pragma once
// MovieClip: a sprite with a timeline of numbered frames (1..totalFrames).
//
// Frame content: a timeline child spans frames [first, last]. Entering a frame
// adds the timeline children that span it and removes those that do not;
// children spanning both the old and the new frame stay as they are. A child
// entering its span anew (from a frame outside it) is placed again and, if it
// is a clip, restarts: it goes to its frame 1 and plays. Timeline children
// are kept in depth order below children added by code. A timeline child
// that code takes out of the clip (removes or re-parents) leaves the timeline.
//
// Playing: a playing clip advances one frame per displayed frame (Stage
// advanceFrame), wrapping from the last frame to frame 1, whether or not it
// is on the stage. A clip of one frame does not re-enter it.
//
// Frame scripts run when their frame is entered: by playing, or by a go-to to
// another frame (a go-to to the current frame only changes play/stop). A new
// clip enters its frame 1 (and runs that frame's script) at the first
// displayed frame after it was made, whether it plays or not. A
// go-to inside a frame script takes effect at once (currentFrame and the
// children change) and the target frame's script runs as soon as the running
// script returns. A clip that has been sent to a frame (by a go-to or a
// restart) does not advance again in the same displayed frame, so each frame
// entered is shown at least once.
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
    // Places child on frames [first, last] at a depth (higher in front);
    // totalFrames grows to cover it. Entered at once when the span holds the current frame.
    void addTimelineChild(NodePtr child, int first, int last, int depth);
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
        NodePtr child;
        int first, last, depth;
        bool spans(int frame) const { return frame >= first && frame <= last; }
    };

    // Frame number of a label, or 0 with a trace line.
    int labelFrame(const std::string& label) const;
    void goTo(int frame, bool play);
    void advance();
    // Makes `frame` current and updates the children (no scripts yet).
    void enterFrame(int frame);
    void placeChild(const Placement& p);
    void runScripts();
    void restart();

    std::vector<Placement> placements_;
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
