/*
 * Holds the process-wide device facts and fills or interprets them: locale names become language
 * tags, platform names map to enum values, and the JSON app descriptor is checked before its
 * values are copied in. The descriptor path runs from loadAppDescriptor through parseAppDescriptor
 * to device(), and each refusal travels back as a text, with an empty text meaning success.
 */
#include "runtime/base/device.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace rt {

DeviceInfo& device() {
    static DeviceInfo d;
    return d;
}

std::string normaliseLanguage(const std::string& locale) {
    // Drops the encoding and modifier: "de_DE@euro" leaves "de_DE". With neither present, npos
    // keeps the whole text.
    std::string s = locale.substr(0, locale.find_first_of(".@"));
    if (s.empty() || s == "C" || s == "POSIX") return "en";
    for (auto& ch : s)
        if (ch == '_') ch = '-';
    // Only the first dash separates lower case from upper case, so "zh_hant_tw" ends as
    // "zh-HANT-TW".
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
    // LANGUAGE is a list in order of preference ("zh_TW:zh_CN:en"); its first entry counts.
    if (const char* list = std::getenv("LANGUAGE")) {
        const std::string languages = list;
        // Skips empty leading entries: ":de:en" starts at 1 and yields "de". A list of nothing but
        // colons falls through to the variables below.
        std::size_t start = languages.find_first_not_of(':');
        if (start != std::string::npos)
            return normaliseLanguage(languages.substr(start, languages.find(':', start) - start));
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // A variable that is set but empty counts as unset.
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
    // Matching against platformName keeps both directions in step, but a new platform must be
    // added to this list as well as to the switch. The match is case-sensitive, and out stays
    // untouched on failure.
    for (Platform p : {Platform::Desktop, Platform::Android, Platform::IOS, Platform::Windows}) {
        if (name == platformName(p)) {
            out = p;
            return true;
        }
    }
    return false;
}

}  // namespace rt

namespace rt {
namespace {

bool isIdentifier(const std::string& s) {
    // Reverse-domain segments of letters, digits, '_' and '-', separated by single dots.
    if (s.empty() || s.size() > 255 || s.front() == '.' || s.back() == '.') return false;
    char prev = '.';
    for (char c : s) {
        bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
        // Since prev holds the last character, "a..b" fails at its second dot.
        if (!ok || (c == '.' && prev == '.')) return false;
        prev = c;
    }
    return true;
}

bool isVersionNumber(const std::string& s) {
    int parts = 0;
    std::size_t i = 0;
    while (true) {
        std::size_t start = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        // No digits here means an empty part, as in "", "1." or "1..2"; four digits, as in "1234",
        // are also refused.
        if (i == start || i - start > 3) return false;
        ++parts;
        if (i == s.size()) return parts <= 3;
        if (s[i] != '.') return false;
        ++i;
    }
}

}  // namespace

AppDescriptorResult parseAppDescriptor(const std::string& text) {
    AppDescriptorResult r;
    // The false turns off exceptions, so malformed text comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return {{}, "not valid JSON"};
    if (!j.is_object()) return {{}, "not a JSON object"};
    // Returns the error, or an empty text when the field was read or is optional and absent; in
    // the latter case out keeps its empty default.
    auto textField = [&](const char* key, bool required, std::string& out) {
        auto it = j.find(key);
        if (it == j.end()) return required ? std::string("no \"") + key + "\"" : std::string();
        if (!it->is_string()) return std::string("\"") + key + "\" is not a text";
        out = it->get<std::string>();
        return std::string();
    };
    // A braced list is evaluated left to right, so with several bad fields the error reported is
    // the first in this order.
    for (std::string e :
         {textField("id", true, r.descriptor.id), textField("versionNumber", true, r.descriptor.versionNumber),
          textField("aspectRatio", false, r.descriptor.aspectRatio)})
        if (!e.empty()) return {{}, e};
    const AppDescriptor& d = r.descriptor;
    if (!isIdentifier(d.id)) return {{}, "\"id\" is not a dotted identifier of letters, digits, '_' and '-'"};
    if (!isVersionNumber(d.versionNumber))
        return {{}, "\"versionNumber\" is not one to three dot-separated numbers of at most three digits"};
    if (d.aspectRatio != "" && d.aspectRatio != "landscape" && d.aspectRatio != "portrait" && d.aspectRatio != "any")
        return {{}, "\"aspectRatio\" is none of landscape, portrait, any"};
    return r;
}

std::string loadAppDescriptor(const std::string& path) {
    constexpr std::size_t kMaxBytes = 64 * 1024;
    std::ifstream in(path, std::ios::binary);
    // Some platforms let a directory be opened as a stream, hence the separate test.
    if (!in || std::filesystem::is_directory(path)) return "cannot be read";
    // One byte beyond the limit is enough to tell an oversized file without reading it all: 65536
    // bytes pass, 65537 are refused.
    std::string text(kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxBytes) return "larger than 64 KB";
    AppDescriptorResult r = parseAppDescriptor(text);
    if (!r.error.empty()) return r.error;
    // Reached only after every check has passed, so a refused descriptor leaves device() as it
    // was.
    DeviceInfo& d = device();
    d.appId = r.descriptor.id;
    d.appVersion = r.descriptor.versionNumber;
    d.aspectRatio = r.descriptor.aspectRatio;
    return "";
}

}  // namespace rt
