// The game's asset library as shipped: every symbol builds, with the game's
// classes, on every frame without a problem or a trace line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/Classes.h"
#include "runtime/assets/asset_library.h"
#include "runtime/base/trace.h"
#include "runtime/display/movie_clip.h"

namespace {

// Shows every frame of every clip in the tree once, depth first.
void visitEveryFrame(rt::DisplayObject& node) {
    auto* clip = dynamic_cast<rt::MovieClip*>(&node);
    const int frames = clip ? clip->totalFrames() : 1;
    for (int f = 1; f <= frames; ++f) {
        if (clip) clip->gotoAndStop(f);
        if (rt::DisplayObjectContainer* c = node.asContainer())
            for (const rt::NodePtr& child : std::vector<rt::NodePtr>(c->children())) visitEveryFrame(*child);
    }
}

TEST(GameLibrary, EverySymbolBuildsOnEveryFrameWithoutAProblem) {
    hospital::registerClasses();
    rt::AssetLibrary library(HOSPITAL_ASSETS_DIR);
    library.useForClasses();
    rt::TraceCapture trace;
    ASSERT_FALSE(library.symbolIds().empty());
    for (const std::string& id : library.symbolIds()) {
        SCOPED_TRACE(id);
        rt::NodePtr node = library.instantiate(id);
        visitEveryFrame(*node);
        EXPECT_FALSE(node->getBounds(node.get()).isEmpty()) << "draws something";
    }
    EXPECT_THAT(library.problems(), ::testing::IsEmpty());
    for (const std::string& line : trace.lines()) ADD_FAILURE() << line;
}

}  // namespace
