#include "runtime/base/device.h"

#include <cctype>
#include <cstdlib>

namespace rt {

DeviceInfo& device() {
    static DeviceInfo d;
    return d;
}

std::string normaliseLanguage(const std::string& locale) {
    std::string s = locale.substr(0, locale.find_first_of(".@"));
    if (s.empty() || s == "C" || s == "POSIX") return "en";
    for (auto& ch : s)
        if (ch == '_') ch = '-';
    auto dash = s.find('-');
    for (std::size_t i = 0; i < s.size(); ++i) {
        char& ch = s[i];
        if (dash == std::string::npos || i < dash)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        else if (i > dash)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    return s;
}

std::string systemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return normaliseLanguage(v);
    }
    return "en";
}

const char* platformName(Platform p) {
    switch (p) {
        case Platform::Desktop: return "desktop";
        case Platform::Android: return "android";
        case Platform::IOS: return "ios";
        case Platform::Windows: return "windows";
    }
    return "desktop";
}

bool parsePlatform(const std::string& name, Platform& out) {
    for (Platform p : {Platform::Desktop, Platform::Android, Platform::IOS, Platform::Windows}) {
        if (name == platformName(p)) {
            out = p;
            return true;
        }
    }
    return false;
}

}  // namespace rt
