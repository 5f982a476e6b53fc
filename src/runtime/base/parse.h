#pragma once
// Strict number parsing for command lines and scripts: the whole text must be
// the number. And the quoting of what was read, for their error messages.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace rt {

template <class T>
bool parseNumber(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// 'text' in single quotes for a message: control bytes as \xNN, and cut after
// about maxBytes (on a character boundary) with "..." when longer, so a huge
// or binary input never floods the message.
inline std::string quotedExcerpt(std::string_view text, std::size_t maxBytes = 60) {
    std::size_t cut = std::min(maxBytes, text.size());
    // Never cut inside a UTF-8 sequence.
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    std::string out = "'";
    for (const char c : text.substr(0, cut)) {
        const auto ch = static_cast<unsigned char>(c);
        if (ch < 0x20 || ch == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", ch);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + (cut < text.size() ? "...'" : "'");
}

}  // namespace rt
