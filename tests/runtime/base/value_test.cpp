/*
 * Tests the dynamic value type and the shared record it can hold: holders of one record see each
 * other's changes, conversions answer a neutral value instead of failing, and equality goes by
 * number value or by object identity.
 */
#include <gtest/gtest.h>

#include "runtime/base/value.h"

namespace {

TEST(Record, SharedRecordIsSeenByEveryHolder) {
    rt::RecordPtr r = rt::Record::make({{"x", 1}});
    rt::RecordPtr same = r;
    same->set("message", "Ticker");
    EXPECT_EQ(r->string("message"), "Ticker");
    EXPECT_EQ(r->number("x"), 1);
    EXPECT_TRUE(r->get("missing").isNull());
}

TEST(Value, ConversionsAnswerNeutralValuesForOtherKinds) {
    struct Case {
        rt::Value v;
        bool b;
        double n;
        std::string s;
    };
    // Points and records count as true yet give 0 and "". Text is not parsed or formatted: "a"
    // gives 0, and 3 gives "".
    const Case cases[] = {
        {{}, false, 0, ""},           {true, true, 1, ""},        {3, true, 3, ""},
        {2.5, true, 2.5, ""},         {std::string("a"), true, 0, "a"}, {rt::Point{1, 2}, true, 0, ""},
        {rt::Record::make(), true, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.asBool(), c.b);
        EXPECT_EQ(c.v.asNumber(), c.n);
        EXPECT_EQ(c.v.asString(), c.s);
    }
}

TEST(Value, EqualityAcrossNumberKinds) {
    EXPECT_EQ(rt::Value(1), rt::Value(1.0));
    EXPECT_NE(rt::Value(1), rt::Value("1"));
    // A null record pointer makes the same null value as the default constructor.
    EXPECT_EQ(rt::Value(), rt::Value(rt::RecordPtr{}));
    // Two separately made objects differ even when built from the same argument.
    EXPECT_NE(rt::Value::object(1), rt::Value::object(1));
}

}  // namespace
