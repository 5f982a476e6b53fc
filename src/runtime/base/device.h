#pragma once
// Device facts as the platform reports them (command-line options stand in for
// what a phone would tell).
#include <string>

namespace rt {

enum class Platform { Desktop, Android, IOS, Windows };

struct DeviceInfo {
    Platform platform = Platform::Desktop;
    std::string language = "en";  // normalised: "en", "zh-CN", "zh-TW", ...
    double dpi = 72;              // screen DPI
    bool touchSupported = false;  // the device has a touch screen
    std::string manufacturer = "Linux";
    std::string os = "Linux";  // operating-system text ("Windows 10", "Android 13", ...)
    // The application descriptor (assets/app.json), filled by loadAppDescriptor.
    std::string appId;
    std::string appVersion;
    std::string aspectRatio;  // "landscape", "portrait", "any" or "" (none given)
};

DeviceInfo& device();

// The application descriptor: {"id": reverse-domain identifier, "versionNumber":
// one to three dot-separated numbers of at most three digits, "aspectRatio":
// "landscape" | "portrait" | "any", optional}. Keys it does not know are left alone.
struct AppDescriptor {
    std::string id;
    std::string versionNumber;
    std::string aspectRatio;
};
struct AppDescriptorResult {
    AppDescriptor descriptor;
    std::string error;  // non-empty when the descriptor is refused: what is wrong with it
};
AppDescriptorResult parseAppDescriptor(const std::string& text);
// Reads and checks the descriptor file and, when it is sound, puts its values
// into device(). Returns the reason it was refused ("" when read).
std::string loadAppDescriptor(const std::string& path);

// "zh_CN.UTF-8" -> "zh-CN", "en_GB" -> "en-GB", "C"/"POSIX"/"" -> "en".
std::string normaliseLanguage(const std::string& locale);
// Language of the system locale, normalised: the first of LANGUAGE's list,
// else LC_ALL, LC_MESSAGES, LANG.
std::string systemLanguage();

const char* platformName(Platform p);
bool parsePlatform(const std::string& name, Platform& out);

}  // namespace rt
