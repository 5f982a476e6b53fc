/*
 * These tests register native extensions by id and by class name, then use them through fake
 * contexts that give prepared answers and record calls. A status is queued when it is sent and
 * reaches its handler only when pumpExtensions runs, so a test must pump before it looks for one.
 * The registrations are shared by the whole process, and the fixture clears them after each test.
 */
#include "runtime/native/extension.h"

#include <gtest/gtest.h>

namespace {

class Extensions : public ::testing::Test {
protected:
    void TearDown() override { rt::resetExtensions(); }
};

TEST_F(Extensions, NoneExistsUntilOneIsRegistered) {
    rt::TraceCapture trace;
    EXPECT_EQ(rt::createExtensionContext("gdt"), nullptr);
    EXPECT_TRUE(trace.contains("[native] no extension gdt"));
    EXPECT_FALSE(rt::hasExtensionClass("com.ads.Admob"));
    EXPECT_EQ(rt::makeExtensionClass<int>("com.ads.Admob"), nullptr);

    rt::registerExtension("gdt", [] { return std::make_shared<rt::FakeExtensionContext>("gdt"); });
    auto c = std::dynamic_pointer_cast<rt::FakeExtensionContext>(rt::createExtensionContext("gdt"));
    ASSERT_TRUE(c);
    c->answer("isVideoReady", true);
    EXPECT_TRUE(c->call("isVideoReady", {}).asBool());
    // A call with no prepared answer returns null but is still recorded, which is why two calls
    // are counted below.
    EXPECT_TRUE(c->call("makeToast", {"保存", 1}).isNull());
    ASSERT_EQ(c->calls().size(), 2u);
    EXPECT_EQ(c->calls()[1].args, (std::vector<rt::Value>{"保存", 1}));
}

TEST_F(Extensions, StatusesArriveBetweenFramesInTheOrderSent) {
    auto a = std::make_shared<rt::FakeExtensionContext>("a");
    auto b = std::make_shared<rt::FakeExtensionContext>("b");
    std::vector<std::string> got;
    a->onStatus([&](const rt::ExtensionStatus& s) {
        got.push_back("a " + s.code + " " + s.level);
        if (s.level == "1") a->sendStatus("ads", "later");  // waits for the next frame
    });
    b->onStatus([&](const rt::ExtensionStatus& s) { got.push_back("b " + s.code + " " + s.level); });
    a->sendStatus("ads", "1");
    b->sendStatus("log", "2");
    a->sendStatus("ads", "3");
    EXPECT_TRUE(got.empty());  // nothing from inside the call that sent it
    rt::pumpExtensions();
    // The order is that of sending across both contexts, not grouped by context. The status sent
    // from inside the handler is not in this round.
    EXPECT_EQ(got, (std::vector<std::string>{"a ads 1", "b log 2", "a ads 3"}));
    b->sendStatus("log", "gone");
    b.reset();  // a context that is gone hears nothing
    rt::pumpExtensions();
    EXPECT_EQ(got.back(), "a ads later");
    // Three statuses came from the first pump and "later" from the second; the one sent by b
    // before it was destroyed adds nothing.
    EXPECT_EQ(got.size(), 4u);
}

struct Admob {
    virtual ~Admob() = default;
    virtual bool supportDevice() = 0;
};
struct FakeAdmob final : Admob {
    bool supportDevice() override { return true; }
};

TEST_F(Extensions, ClassesAreFoundByNameAndType) {
    // The cast makes the factory return a pointer to the base, matching the type it is registered
    // under.
    rt::registerExtensionClass<Admob>("so.ads.Admob",
                                      [] { return std::static_pointer_cast<Admob>(std::make_shared<FakeAdmob>()); });
    ASSERT_TRUE(rt::hasExtensionClass("so.ads.Admob"));
    auto admob = rt::makeExtensionClass<Admob>("so.ads.Admob");
    ASSERT_TRUE(admob);
    EXPECT_TRUE(admob->supportDevice());
    rt::TraceCapture trace;
    // The object made would really be a FakeAdmob, but the lookup compares the registered type, so
    // asking for the derived class gives null.
    EXPECT_EQ(rt::makeExtensionClass<FakeAdmob>("so.ads.Admob"), nullptr);
    EXPECT_TRUE(trace.contains("not of the type asked for"));
}

}  // namespace
