#pragma once
// An embedded web view: a page shown over the game, loaded once and kept.
// The desktop's is a WebKitGTK view in a window of its own (web_view_gtk.cpp,
// built with HOSPITAL_WEBVIEW); tests and headless runs use RecordingWebView.
//
// The view loads only what it is asked to load (and that load's redirects).
// Every navigation the page starts itself is cancelled and reported, so the
// owner decides what happens with it. Reports arrive from pumpWebViews(),
// between frames on the main thread, never from inside a call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/geom.h"

namespace rt {

struct WebViewHandlers {
    // A navigation the page started (cancelled). `mainFrame`: the page itself, moved by the
    // child's touch; false for a frame inside it or a move nobody's touch started.
    std::function<void(const std::string& url, bool mainFrame)> onNavigation;
    // The page could not be loaded.
    std::function<void(const std::string& message)> onLoadError;
    // The window's close button or the Escape key.
    std::function<void()> onCloseRequest;
};

class WebView {
public:
    virtual ~WebView() = default;
    void setHandlers(WebViewHandlers handlers) { handlers_ = std::move(handlers); }

    virtual void load(const std::string& url) = 0;
    // Puts the view on screen over `viewport` (stage pixels), or moves it there.
    virtual void show(const Rect& viewport) = 0;
    // Takes it off screen, the page kept as it is.
    virtual void hide() = 0;
    // Stops a load in progress.
    virtual void stopLoading() = 0;
    virtual bool shown() const = 0;

protected:
    WebViewHandlers handlers_;
};

// Remembers what it was asked; a test plays the page's part.
class RecordingWebView final : public WebView {
public:
    void load(const std::string& url) override;
    void show(const Rect& viewport) override;
    void hide() override;
    void stopLoading() override { ++stops_; }
    bool shown() const override { return shown_; }

    // The page navigates, fails to load, or the window is closed.
    void navigate(const std::string& url, bool mainFrame = true);
    void fail(const std::string& message);
    void requestClose();

    const std::vector<std::string>& loads() const { return loads_; }
    const Rect& viewport() const { return viewport_; }
    int stops() const { return stops_; }

private:
    std::vector<std::string> loads_;
    Rect viewport_;
    bool shown_ = false;
    int stops_ = 0;
};

using WebViewFactory = std::function<std::unique_ptr<WebView>()>;

// A new view from the active factory: the desktop's WebKitGTK view where it is
// built and a display can be opened, else a RecordingWebView.
std::unique_ptr<WebView> createWebView();
// Replaces the factory (headless runs, tests); an empty one restores the default.
void setWebViewFactory(WebViewFactory factory);
// Runs the toolkit's pending events of every view (once per frame).
void pumpWebViews();

// The desktop view, or null (traced) when it is not built or no display opens.
std::unique_ptr<WebView> createDesktopWebView();

}  // namespace rt
