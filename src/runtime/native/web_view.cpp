/*
 * Picks the web view a caller gets and implements the recording one, whose page events are set off
 * by hand. Builds without HOSPITAL_WEBVIEW also take their desktop functions from here.
 */
#include "runtime/native/web_view.h"

#include "runtime/base/trace.h"

namespace rt {
namespace {

WebViewFactory& factory() {
    static WebViewFactory f;
    return f;
}

}  // namespace

void RecordingWebView::load(const std::string& url) {
    loads_.push_back(url);
    trace("[webview] load " + url);
}

void RecordingWebView::show(const Rect& viewport) {
    viewport_ = viewport;
    shown_ = true;
}

void RecordingWebView::hide() {
    shown_ = false;
}

// The handler runs inside this call, whereas the GTK view queues its reports for pumpWebViews().
void RecordingWebView::navigate(const std::string& url, bool mainFrame) {
    if (handlers_.onNavigation) handlers_.onNavigation(url, mainFrame);
}

void RecordingWebView::fail(const std::string& message) {
    if (handlers_.onLoadError) handlers_.onLoadError(message);
}

void RecordingWebView::requestClose() {
    if (handlers_.onCloseRequest) handlers_.onCloseRequest();
}

std::unique_ptr<WebView> createWebView() {
    // A set factory has the last word: even a null from it is returned, with no fallback.
    if (factory()) return factory()();
    if (std::unique_ptr<WebView> desktop = createDesktopWebView()) return desktop;
    return std::make_unique<RecordingWebView>();
}

void setWebViewFactory(WebViewFactory f) {
    factory() = std::move(f);
}

#ifndef HOSPITAL_WEBVIEW
// Null sends createWebView() on to RecordingWebView.
std::unique_ptr<WebView> createDesktopWebView() {
    trace("[webview] built without a web view");
    return nullptr;
}

void pumpWebViews() {}
#endif

}  // namespace rt
