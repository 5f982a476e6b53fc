// The game's asset library as shipped: every symbol builds, with the game's
// classes, on every frame without a problem or a trace line. Classes still
// awaited (awaited_classes.h) are built as plain clips and reported only
// when they are registered after all or no artwork links them any more.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "awaited_classes.h"
#include "game/Classes.h"
#include "game/Game.h"
#include "runtime/assets/asset_library.h"
#include "runtime/base/trace.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/movie_clip.h"
#include "support/every_frame.h"

namespace {

// The class an "unregistered class" report names, or "" for any other line.
std::string unregisteredClass(const std::string& line) {
    static const std::regex problem(R"(the class (\S+) is not registered$)");
    static const std::regex made(R"(^ClassRegistry: no class '([^']+)'; made a plain MovieClip$)");
    std::smatch m;
    if (std::regex_search(line, m, problem) || std::regex_search(line, m, made)) return m[1];
    return {};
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
        EXPECT_THAT(testsupport::loopingStateClips(*node), ::testing::IsEmpty()) << "two-state clips without a stop";
        testsupport::visitEveryFrame(*node);
        EXPECT_FALSE(node->getBounds(node.get()).isEmpty()) << "draws something";
    }
    const std::set<std::string>& awaited = testsupport::awaitedClasses();
    std::set<std::string> linked;
    std::vector<std::string> problems;
    for (const std::string& p : library.problems()) {
        std::string cls = unregisteredClass(p);
        if (awaited.count(cls)) linked.insert(cls);
        else problems.push_back(p);
    }
    EXPECT_THAT(problems, ::testing::IsEmpty());
    for (const std::string& line : trace.lines())
        if (!awaited.count(unregisteredClass(line.rfind("[assets] ", 0) == 0 ? line.substr(9) : line)))
            ADD_FAILURE() << line;
    for (const std::string& cls : awaited) {
        if (rt::ClassRegistry::instance().has(cls))
            ADD_FAILURE() << cls << " is registered now: take it off the awaited classes";
        else if (!linked.count(cls))
            ADD_FAILURE() << cls << " is linked by no artwork: take it off the awaited classes";
    }
}

// Registered classes whose artwork is still to be drawn (the game names them
// on standard error at every start meanwhile). Take one off in the change
// that draws it.
const std::set<std::string> kArtToCome = {
    "ui.bingfang.BingFangBalloonC", "ui.canting.Desk",      "ui.canting.LaJiTong",      "ui.muyingshi.LaJiTong",
    "ui.muyingshi.YuGang",          "ui.shoushushi.LaJiTong",
};

TEST(GameLibrary, ServesEveryClassAndSymbolTheGameAsksFor) {
    rt::AssetLibrary library(HOSPITAL_ASSETS_DIR);
    const rt::ArtCheck check = rt::checkArt(library, true, hospital::artDemand());
    EXPECT_EQ(check.refusal, "");
    for (const std::string& name : check.missing)
        if (!kArtToCome.count(name)) ADD_FAILURE() << "no artwork of " << name;
}

}  // namespace
