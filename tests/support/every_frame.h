#pragma once
// Test helper: shows every frame of every clip in a tree once, depth first,
// so that everything a symbol holds on any frame gets built.
#include <string>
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

// The clips of two frames (a state: off and on) in a tree that still play
// after a few displayed frames, so flicker between their states; each as the
// path of instance names from the root.
inline std::vector<std::string> loopingStateClips(rt::DisplayObject& root) {
    for (int i = 0; i < 3; ++i) rt::MovieClip::advanceAll();
    std::vector<std::string> found;
    struct Visit {
        rt::DisplayObject* node;
        std::string path;
    };
    std::vector<Visit> todo{{&root, root.name().empty() ? "(root)" : root.name()}};
    while (!todo.empty()) {
        Visit v = todo.back();
        todo.pop_back();
        auto* clip = dynamic_cast<rt::MovieClip*>(v.node);
        if (clip && clip->totalFrames() == 2 && clip->isPlaying()) found.push_back(v.path);
        if (rt::DisplayObjectContainer* c = v.node->asContainer())
            for (const rt::NodePtr& child : c->children())
                todo.push_back({child.get(), v.path + "/" + (child->name().empty() ? "-" : child->name())});
    }
    return found;
}

}  // namespace testsupport
