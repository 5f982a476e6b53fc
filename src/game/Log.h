#pragma once
// The trace helper: log(subject, values...) writes one line
//   "[" + qualified class name of the subject + "] " + values
// with the values separated by a single space. The qualified name is the
// package path and the class name joined by "::" ("core::Ticker",
// "ui::f1::Lamp"), the class name alone in the root package ("GameApp").
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "runtime/base/trace.h"
#include "runtime/base/value.h"

namespace hospital {

// The qualified name of a class of the game, as above.
std::string qualifiedClassName(const std::type_info& type);

namespace detail {

void appendNumber(std::string& out, double value);
void appendValue(std::string& out, const rt::Value& value);

template <class T>
void appendTraceValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        appendNumber(out, static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(value);
    } else {
        static_assert(!std::is_pointer_v<T>, "a pointer would be traced as a boolean");
        appendValue(out, rt::Value(value));
    }
}

}  // namespace detail

// The values, space-separated.
template <class... Values>
std::string joinValues(const Values&... values) {
    std::string line;
    [[maybe_unused]] std::string_view separator;
    ((line += separator, detail::appendTraceValue(line, values), separator = " "), ...);
    return line;
}

// The values, space-separated, as a trace line of their own (no tag).
template <class... Values>
void traceValues(const Values&... values) {
    rt::trace(joinValues(values...));
}

// "[" + tag + "] " + the values, space-separated, to the trace.
template <class... Values>
void traceTagged(std::string_view tag, const Values&... values) {
    rt::trace("[" + std::string(tag) + "] " + joinValues(values...));
}

// The subject is an object of the game or a pointer to one (usually `this`).
template <class Subject, class... Values>
void log(const Subject& subject, const Values&... values) {
    if constexpr (std::is_pointer_v<Subject>)
        traceTagged(qualifiedClassName(typeid(*subject)), values...);
    else
        traceTagged(qualifiedClassName(typeid(subject)), values...);
}

}  // namespace hospital
