/*
 * Tests when two callbacks count as the same one, which a plain std::function cannot tell. Bound
 * methods compare by object and method, lambdas only by being copies, and an explicit owner and
 * key override both.
 */
#include "runtime/display/callback.h"

#include <gtest/gtest.h>

namespace {

struct Base {
    virtual ~Base() = default;
    int calls = 0;
    void onA(int v) { calls += v; }
    void onB(int v) { calls -= v; }
    int peek(int v) const { return calls + v; }
};
struct Other {
    virtual ~Other() = default;
    int x = 0;
};
// Other comes first, so the Base part normally lies at a different address than the whole object.
// The virtual destructors make both bases polymorphic, which allows a Base pointer to be traced
// back to the complete object.
struct Derived : Other, Base {};

using IntCallback = rt::Callback<void(int)>;

TEST(Callback, BoundMembersCompareByOwnerAndMethod) {
    Base a, b;
    EXPECT_EQ(rt::bind(&a, &Base::onA), rt::bind(&a, &Base::onA));
    EXPECT_NE(rt::bind(&a, &Base::onA), rt::bind(&a, &Base::onB));
    EXPECT_NE(rt::bind(&a, &Base::onA), rt::bind(&b, &Base::onA));
    IntCallback cb = rt::bind(&a, &Base::onA);
    cb(3);
    EXPECT_EQ(a.calls, 3);
    // calls is 3 by now, so peek(1) gives 4; a const method binds through a const pointer.
    EXPECT_EQ(rt::bind(static_cast<const Base*>(&a), &Base::peek)(1), 4);
}

TEST(Callback, OwnerIsTheObjectWhicheverBaseItIsSeenThrough) {
    Derived d;
    Base* asBase = &d;
    EXPECT_EQ(rt::bind(&d, &Base::onA), rt::bind(asBase, &Base::onA));
    EXPECT_EQ(rt::bind(asBase, &Base::onA).owner(), static_cast<const void*>(&d));
}

TEST(Callback, LambdasAreEqualOnlyToTheirCopies) {
    int n = 0;
    IntCallback one = [&](int v) { n += v; };
    // A copy keeps the identity, while other gets its own although its code is the same.
    IntCallback same = one;
    IntCallback other = [&](int v) { n += v; };
    EXPECT_EQ(one, same);
    EXPECT_NE(one, other);
    same(2);
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(IntCallback{});
}

TEST(Callback, ExplicitIdentity) {
    int tag = 0;
    auto key = rt::CallbackKey::address(&tag);
    // The two lambdas have different types; the shared owner and key alone make the callbacks
    // equal.
    IntCallback a(&tag, key, [](int) {});
    IntCallback b(&tag, key, [](int) {});
    EXPECT_EQ(a, b);
    EXPECT_NE(a, IntCallback(&tag, rt::CallbackKey::unique(), [](int) {}));
}

}  // namespace
