#pragma once
// Strict number parsing for command lines and scripts: the whole text must be
// the number.
#include <charconv>
#include <string_view>

namespace rt {

template <class T>
bool parseNumber(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace rt
