#pragma once
// A demo flavour of the ad network's native side, for running the game as an
// Android device would (--platform android) on a machine that has no ad
// network. It draws placeholder adverts above the window, on the native
// overlays: a splash after "init" (closed by a press or after SPLASH_MS), an
// interstitial with a close control, and it answers with the statuses the real
// side sends. Its adverts never deactivate the application.
//
// HOSPITAL_DEMO_ADS, a comma-separated list, changes what it does:
//   nofill  no interstitial is ever filled ("complete" "false" at once)
//   silent  the splash closes but its status is never sent
#include <memory>
#include <string>

#include "runtime/base/value.h"
#include "runtime/display/event.h"
#include "runtime/native/extension.h"
#include "runtime/tween/timer.h"

namespace rt {
class OverlayUi;
class Sprite;
}  // namespace rt

namespace hospital::adbridge {

class DemoGdtExtension final : public rt::ExtensionContext {
public:
    static constexpr std::uint32_t SPLASH_MS = 3000;

    struct Settings {
        bool noFill = false;
        bool silent = false;
    };
    static Settings settingsFrom(const std::string& text);

    // Registers the demo under the bridge's extension identifier, drawing on
    // the overlays of the running stage, with the settings of HOSPITAL_DEMO_ADS.
    static void install();

    DemoGdtExtension(Settings settings, std::weak_ptr<rt::OverlayUi> overlays);
    ~DemoGdtExtension() override;

    rt::Value call(const std::string& command, const std::vector<rt::Value>& args) override;

    // The advert on screen ("splash", "interstitial"), or "".
    const std::string& showing() const { return showing_; }
    // Closes the advert on screen as its close control would.
    void close();

private:
    void show(const std::string& kind);
    void layout();
    void onResize(rt::Event&) { layout(); }
    void sendAds(const std::string& json);

    Settings settings_;
    std::weak_ptr<rt::OverlayUi> overlays_;
    std::shared_ptr<rt::Sprite> screen_;
    std::string showing_;
    rt::Timer splashTimer_;
};

}  // namespace hospital::adbridge
