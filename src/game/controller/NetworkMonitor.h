#pragma once
// The network watch overlay: from the moment it is on the display it watches
// the maker's site until the site first answers, then raises "NetworkOK"
// (once) and shows the download progress of the app-info reply and the
// promotion package. It stays hidden unless someone shows it: a backdrop, a
// close button, a hint that the site cannot be reached (with a retry button
// that shows a waiting sign for 5 s) and the progress view.
#include <memory>
#include <string>

#include "runtime/display/movie_clip.h"
#include "runtime/net/network_watch.h"
#include "runtime/tween/timer.h"

namespace hospital::controller {

class NetworkMonitor : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "controller.NetworkMonitor";
    static constexpr const char* NETWORK_OK = "NetworkOK";
    static constexpr const char* NETWORK_CLOSE = "NetworkClose";
    static constexpr std::uint32_t WAIT_MS = 5000;

    // The one overlay, made hidden.
    static const std::shared_ptr<NetworkMonitor>& getInstance();
    // The next getInstance() makes a new overlay (tests).
    static void resetInstance();

    ~NetworkMonitor() override;
    void onConstructed() override;

    // A download's progress in bytes; a ratio that is not a finite number is ignored.
    void setProgress(double loaded, double total);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool avaliable() const { return avaliable_; }
    bool watching() const { return watch_.running(); }

private:
    void onAddedToStage(rt::Event&);
    void onReport(bool available);
    void onRetry(rt::Event&);
    void onClose(rt::Event&);
    void layout(const rt::RecordPtr& = nullptr);
    void showPart(const char* name, bool visible);
    void setText(rt::DisplayObjectContainer* view, const char* name, const std::string& text);

    static std::shared_ptr<NetworkMonitor>& slot();

    bool avaliable_ = false;
    bool started_ = false;
    rt::NetworkWatch watch_;
    rt::Timer wait_;
};

}  // namespace hospital::controller
