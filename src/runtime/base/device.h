#pragma once
// Device facts as the platform reports them (command-line options stand in for
// what a phone would tell).
#include <string>

namespace rt {

enum class Platform { Desktop, Android, IOS, Windows };

struct DeviceInfo {
    Platform platform = Platform::Desktop;
    std::string language = "en";       // normalised: "en", "zh-CN", "zh-TW", ...
    double dpi = 72;                   // screen DPI
    bool touchSupported = false;       // the device has a touch screen
    std::string manufacturer = "Linux";
    std::string os = "Linux";          // operating-system text ("Windows 10", "Android 13", ...)
    // The application descriptor (assets/app.json).
    std::string appId = "air.com.hospital.game";
    std::string appVersion = "1.0.0";
    std::string aspectRatio = "landscape";
};

DeviceInfo& device();

// "zh_CN.UTF-8" -> "zh-CN", "en_GB" -> "en-GB", "C"/"POSIX"/"" -> "en".
std::string normaliseLanguage(const std::string& locale);
// Language of the system locale (LC_ALL, LC_MESSAGES, LANG), normalised.
std::string systemLanguage();

const char* platformName(Platform p);
bool parsePlatform(const std::string& name, Platform& out);

}  // namespace rt
