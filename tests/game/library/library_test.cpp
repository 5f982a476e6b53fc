// The game's asset library as shipped: every symbol builds, with the game's
// classes, on every frame without a problem or a trace line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/Classes.h"
#include "runtime/assets/asset_library.h"
#include "runtime/base/trace.h"
#include "runtime/display/movie_clip.h"
#include "support/every_frame.h"

namespace {

TEST(GameLibrary, EverySymbolBuildsOnEveryFrameWithoutAProblem) {
    hospital::registerClasses();
    rt::AssetLibrary library(HOSPITAL_ASSETS_DIR);
    library.useForClasses();
    rt::TraceCapture trace;
    ASSERT_FALSE(library.symbolIds().empty());
    for (const std::string& id : library.symbolIds()) {
        SCOPED_TRACE(id);
        rt::NodePtr node = library.instantiate(id);
        testsupport::visitEveryFrame(*node);
        EXPECT_FALSE(node->getBounds(node.get()).isEmpty()) << "draws something";
    }
    EXPECT_THAT(library.problems(), ::testing::IsEmpty());
    for (const std::string& line : trace.lines()) ADD_FAILURE() << line;
}

}  // namespace
