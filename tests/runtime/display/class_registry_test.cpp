/*
 * Tests the registry that creates display objects by class name or by C++ type. create() makes the
 * object, lets the builder add its named children, and only then calls onConstructed(), so a class
 * can find its children there. The registry is a single shared instance, so the fixture registers
 * its classes before each test and removes its builder afterwards.
 */
#include "runtime/display/class_registry.h"

#include <gtest/gtest.h>

#include "runtime/base/trace.h"
#include "runtime/display/movie_clip.h"

namespace {

using rt::ClassRegistry;

// A drawn prop of a piece of furniture.
class Drawer : public rt::MovieClip {};

// Furniture that moves its drawn drawer as soon as it is set up.
class Cabinet : public rt::MovieClip {
public:
    // Proves the order by its result: the builder puts the drawer at y 5 and this adds 10, giving
    // 15. Were it called before the builder, the lookup would find nothing and drawer would stay
    // null.
    void onConstructed() override {
        drawer = getChildByNameAs<Drawer>("drawer");
        if (drawer) drawer->setY(drawer->y() + 10);
    }
    std::shared_ptr<Drawer> drawer;
};

class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        registry.add<Cabinet>("ui.test.Cabinet");
        registry.add<Drawer>("ui.test.Drawer");
        // Stands in for the asset library: builds the artwork's named, typed children.
        registry.setBuilder([this](rt::DisplayObject& node, const std::string& className) {
            // Noted before the nested create() below, so the cabinet comes ahead of its drawer in
            // built.
            built.push_back(className);
            if (className != "ui.test.Cabinet") return;
            auto drawer = registry.create("ui.test.Drawer");
            drawer->setName("drawer");
            drawer->setY(5);
            node.asContainer()->addChild(drawer);
        });
    }
    // The builder captures this fixture, so it must not outlive it in the shared registry.
    void TearDown() override { registry.setBuilder(nullptr); }

    ClassRegistry& registry = ClassRegistry::instance();
    std::vector<std::string> built;
};

TEST_F(Registry, DrawnChildrenExistTypedBeforeTheClassSetsUp) {
    auto cabinet = std::dynamic_pointer_cast<Cabinet>(registry.create("ui.test.Cabinet"));
    ASSERT_TRUE(cabinet);
    ASSERT_TRUE(cabinet->drawer);
    EXPECT_EQ(cabinet->drawer->y(), 15);
    EXPECT_EQ(built, (std::vector<std::string>{"ui.test.Cabinet", "ui.test.Drawer"}));

    // Asking by type must run the same builder as asking by name, or the drawer would be missing.
    auto typed = registry.make<Cabinet>();
    ASSERT_TRUE(typed);
    EXPECT_TRUE(typed->drawer);
}

TEST_F(Registry, TellsTheQualifiedNameOfAnInstance) {
    EXPECT_EQ(registry.className(*registry.create("ui.test.Drawer")), "ui.test.Drawer");
    Cabinet direct;  // made without the registry: known by its type
    EXPECT_EQ(registry.className(direct), "ui.test.Cabinet");
    // A Sprite was neither created by name nor registered as a type, so it has no name to tell.
    EXPECT_EQ(registry.className(rt::Sprite()), "");
}

TEST_F(Registry, UnknownNamesGiveAPlainClipWithATraceLine) {
    rt::TraceCapture traces;
    auto node = registry.create("ui.test.Missing");
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::MovieClip>(node));
    EXPECT_EQ(registry.className(*node), "ui.test.Missing");
    EXPECT_TRUE(traces.contains("ui.test.Missing"));
    struct Unregistered : rt::Sprite {};
    EXPECT_EQ(registry.make<Unregistered>(), nullptr);
    EXPECT_EQ(traces.lines().size(), 2u);
}

}  // namespace
