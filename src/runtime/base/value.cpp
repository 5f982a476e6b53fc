/*
 * Implements the lenient reads and the equality of a variant-based value. Each conversion tests
 * the kinds it accepts and otherwise returns a neutral result, so callers need not check the kind
 * first. Record lookups follow the same idea by answering a null value for an absent key.
 */
#include "runtime/base/value.h"

#include <cmath>

namespace rt {

bool Value::isNull() const {
    if (std::holds_alternative<std::monostate>(v_)) return true;
    // A node, record or array slot holding an empty pointer is null too, although isNode or
    // isRecord still answers true.
    if (auto n = std::get_if<NodePtr>(&v_)) return !*n;
    if (auto r = std::get_if<RecordPtr>(&v_)) return !*r;
    if (auto a = std::get_if<ArrayPtr>(&v_)) return !*a;
    if (auto o = std::get_if<std::any>(&v_)) return !o->has_value();
    return false;
}

bool Value::asBool() const {
    if (auto b = std::get_if<bool>(&v_)) return *b;
    if (auto i = std::get_if<std::int64_t>(&v_)) return *i != 0;
    if (auto d = std::get_if<double>(&v_)) return *d != 0 && !std::isnan(*d);
    if (auto s = std::get_if<std::string>(&v_)) return !s->empty();
    // Points are true even at (0, 0); pointers and opaque objects are true unless empty.
    return !isNull();
}

double Value::asNumber() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
    if (auto d = std::get_if<double>(&v_)) return *d;
    if (auto b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    // Text is not parsed: "12" gives 0.
    return 0;
}

std::int64_t Value::asInt() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return *i;
    // Fractions are cut toward zero, so -2.7 gives -2; NaN and infinities give 0.
    if (auto d = std::get_if<double>(&v_)) return std::isfinite(*d) ? static_cast<std::int64_t>(*d) : 0;
    if (auto b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    return 0;
}

std::string Value::asString() const {
    if (auto s = std::get_if<std::string>(&v_)) return *s;
    return {};
}

Point Value::asPoint() const {
    if (auto p = std::get_if<Point>(&v_)) return *p;
    return {};
}

NodePtr Value::asNode() const {
    if (auto n = std::get_if<NodePtr>(&v_)) return *n;
    return nullptr;
}

RecordPtr Value::asRecord() const {
    if (auto r = std::get_if<RecordPtr>(&v_)) return *r;
    return nullptr;
}

ArrayPtr Value::asArray() const {
    if (auto a = std::get_if<ArrayPtr>(&v_)) return *a;
    return nullptr;
}

bool operator==(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) return a.asNumber() == b.asNumber();
    // Different kinds are equal only when both are null, such as a default Value and an empty node
    // pointer. A bool is not a number here, so true differs from 1.
    if (a.v_.index() != b.v_.index()) return a.isNull() && b.isNull();
    return std::visit(
        [&](const auto& x) -> bool {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::any>) {
                return false;  // opaque objects never compare equal
            } else {
                // Nodes, records and arrays compare by pointer: two records with the same fields
                // are unequal.
                return x == std::get<T>(b.v_);
            }
        },
        a.v_);
}

const Value& Record::get(const std::string& key) const {
    // Static, so the reference returned for a missing key stays valid after the call.
    static const Value null;
    auto it = fields_.find(key);
    return it == fields_.end() ? null : it->second;
}

}  // namespace rt
