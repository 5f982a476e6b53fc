#pragma once
// Test helper: shows every frame of every clip in a tree once, depth first,
// so that everything a symbol holds on any frame gets built.
#include <vector>

#include "runtime/display/movie_clip.h"

namespace testsupport {

inline void visitEveryFrame(rt::DisplayObject& node) {
    auto* clip = dynamic_cast<rt::MovieClip*>(&node);
    const int frames = clip ? clip->totalFrames() : 1;
    for (int f = 1; f <= frames; ++f) {
        if (clip) clip->gotoAndStop(f);
        if (rt::DisplayObjectContainer* c = node.asContainer())
            for (const rt::NodePtr& child : std::vector<rt::NodePtr>(c->children())) visitEveryFrame(*child);
    }
}

}  // namespace testsupport
