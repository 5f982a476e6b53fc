#pragma once
// The bridge to the ad network's native extension: typed operations become
// commands, the native side's statuses become the events of AdEvents.h. Every
// command works only on Android, and only while the extension is connected;
// elsewhere commands do nothing and queries answer false.
#include <memory>
#include <string>

#include "runtime/display/event.h"
#include "runtime/native/extension.h"
#include "runtime/net/json.h"

namespace hospital::adbridge {

class AirGDT : public rt::EventDispatcher {
public:
    // The identifier the native side registers its extension under.
    static constexpr const char* EXTENSION_ID = "gdt";

    // The bridge, connected on first use. A bridge that finds no extension is
    // returned but not kept: the next call tries again.
    static std::shared_ptr<AirGDT> getInstance();
    // Forgets the kept bridge (tests).
    static void resetInstance();

    // Throws std::logic_error while a bridge is kept: use getInstance().
    AirGDT();

    static bool isSupported();
    static bool isAndroid() { return isSupported(); }
    static bool isIOS();

    bool connected() const { return context_ != nullptr; }

    // Sends the advert configuration over the defaults of every placement.
    void init(const rt::Json& config);
    void showInterstitial(bool asPopup = false);
    void showVideo();
    bool isInterstitialReady();
    bool isVideoReady();
    void showNative();
    void hideBanner(bool b);
    void setBannerPosition(int position);
    void makeToast(const std::string& message, int longer = 1);
    void share2Wechat();
    void initAds();

    // The defaults, overlaid with `config` (an object; anything else adds nothing).
    static rt::Json withDefaults(const rt::Json& config);
    // One status of the native side: traced, and turned into at most one event.
    void onStatus(const rt::ExtensionStatus& status);

    bool logEnabled = true;

private:
    rt::Value call(const std::string& command, const std::vector<rt::Value>& args = {});

    std::shared_ptr<rt::ExtensionContext> context_;
};

}  // namespace hospital::adbridge
