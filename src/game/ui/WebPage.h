#pragma once
// A page of the maker's site shown over the game (the parents page): loaded
// on the first open, then shown again as it was left. The page cannot leave
// itself: every navigation it starts is cancelled; one to "about:blank" closes
// the view (so do the window's close button and Escape, also when the page
// failed to load), and any other address of the page itself is opened
// outside, in the browser, when it is http or https.
#include <memory>
#include <string>

#include "runtime/base/geom.h"
#include "runtime/native/web_view.h"

namespace hospital::ui {

class WebPage {
public:
    static constexpr const char* CLOSE_ADDRESS = "about:blank";
    static constexpr const char* UNSUPPORTED = "The protocol is not supported.: ";

    explicit WebPage(std::string url) : url_(std::move(url)) {}

    // Makes and loads the view the first time, then shows it over `viewport`.
    void open(const rt::Rect& viewport);
    // Takes the view off the screen and stops it.
    void close();
    // A new place for a view that is shown.
    void setViewport(const rt::Rect& viewport);
    bool shown() const { return view_ && view_->shown(); }
    bool made() const { return view_ != nullptr; }
    const std::string& url() const { return url_; }
    rt::WebView* view() const { return view_.get(); }

private:
    void onNavigation(const std::string& url, bool mainFrame);
    void onLoadError(const std::string& message);

    std::string url_;
    std::unique_ptr<rt::WebView> view_;
};

}  // namespace hospital::ui
