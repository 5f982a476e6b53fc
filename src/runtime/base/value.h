#pragma once
// Value and Record: the dynamic payload of events and messages. A record is a
// set of named fields; records are shared by pointer, so what one receiver
// writes into a record the next receiver (and the sender) sees.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/base/geom.h"

namespace rt {

class DisplayObject;
class Record;
class Value;
using RecordPtr = std::shared_ptr<Record>;
using NodePtr = std::shared_ptr<DisplayObject>;
using Array = std::vector<Value>;
using ArrayPtr = std::shared_ptr<Array>;

class Value {
public:
    using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, Point, NodePtr, RecordPtr,
                                 ArrayPtr, std::any>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : v_(v) {}
    Value(int v) : v_(std::int64_t{v}) {}
    Value(unsigned v) : v_(std::int64_t{v}) {}
    Value(std::int64_t v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(Point v) : v_(v) {}
    Value(RecordPtr v) : v_(std::move(v)) {}
    Value(ArrayPtr v) : v_(std::move(v)) {}
    // Any display node (or subclass) is stored as a node.
    template <class T, class = std::enable_if_t<std::is_convertible_v<T*, DisplayObject*>>>
    Value(std::shared_ptr<T> node) : v_(NodePtr(std::move(node))) {}
    // Anything else the game needs to carry (a callback, a game object).
    static Value object(std::any a) {
        Value v;
        v.v_ = std::move(a);
        return v;
    }

    bool isNull() const;
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isNumber() const { return std::holds_alternative<std::int64_t>(v_) || std::holds_alternative<double>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isPoint() const { return std::holds_alternative<Point>(v_); }
    bool isNode() const { return std::holds_alternative<NodePtr>(v_); }
    bool isRecord() const { return std::holds_alternative<RecordPtr>(v_); }

    // Conversions answer a neutral value (false, 0, "", null) for another kind.
    bool asBool() const;
    double asNumber() const;
    std::int64_t asInt() const;
    std::string asString() const;
    Point asPoint() const;
    NodePtr asNode() const;
    RecordPtr asRecord() const;
    ArrayPtr asArray() const;
    const std::any* asObject() const { return std::get_if<std::any>(&v_); }
    template <class T>
    std::shared_ptr<T> as() const {
        return std::dynamic_pointer_cast<T>(asNode());
    }

    const Storage& storage() const { return v_; }
    friend bool operator==(const Value& a, const Value& b);

private:
    Storage v_;
};

class Record {
public:
    Record() = default;
    Record(std::initializer_list<std::pair<const std::string, Value>> fields) : fields_(fields) {}

    static RecordPtr make(std::initializer_list<std::pair<const std::string, Value>> fields = {}) {
        return std::make_shared<Record>(fields);
    }

    bool has(const std::string& key) const { return fields_.count(key) != 0; }
    // The field's value, or null when absent.
    const Value& get(const std::string& key) const;
    void set(const std::string& key, Value v) { fields_[key] = std::move(v); }
    void erase(const std::string& key) { fields_.erase(key); }
    std::size_t size() const { return fields_.size(); }
    const std::map<std::string, Value>& fields() const { return fields_; }

    // Shorthands for the common kinds.
    double number(const std::string& key) const { return get(key).asNumber(); }
    std::string string(const std::string& key) const { return get(key).asString(); }

private:
    std::map<std::string, Value> fields_;
};

}  // namespace rt
