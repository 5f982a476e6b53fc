/*
 * Builds the text of trace lines: a type's readable name for the tag, and numbers and dynamic
 * values for the rest. The templates in the header call in here, and appendValue goes back to
 * appendTraceValue for booleans.
 */
#include "game/Log.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace hospital {

std::string qualifiedClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so the owner releases it with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    constexpr std::string_view root = "hospital::";
    // "hospital::core::Ticker" becomes "core::Ticker"; a name outside the root namespace stays
    // whole.
    if (name.starts_with(root)) name.erase(0, root.size());
    return name;
}

namespace detail {

void appendNumber(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    char buf[32];
    // Without a precision to_chars gives the shortest text that reads back as the same double, so
    // 24.0 is written "24".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ec == std::errc() ? end : buf);
}

void appendValue(std::string& out, const rt::Value& value) {
    if (value.isNull()) {
        out += "null";
    } else if (value.isBool()) {
        appendTraceValue(out, value.asBool());
    } else if (value.isNumber()) {
        appendNumber(out, value.asNumber());
    } else if (value.isString()) {
        out += value.asString();
    } else if (value.isPoint()) {
        rt::Point p = value.asPoint();
        out += "(";
        appendNumber(out, p.x);
        out += ", ";
        appendNumber(out, p.y);
        out += ")";
    } else {
        out += "[object]";
    }
}

}  // namespace detail
}  // namespace hospital
