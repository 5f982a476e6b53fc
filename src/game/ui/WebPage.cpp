/*
 * Keeps one web view for a fixed address, made on the first open() and merely hidden by close(),
 * so a later open() shows it without loading again. The view reports back through three handlers,
 * which decide whether to close it, ignore the event or pass an address to rt::openLink().
 */
#include "game/ui/WebPage.h"

#include "game/Log.h"
#include "runtime/native/links.h"

namespace hospital::ui {

void WebPage::open(const rt::Rect& viewport) {
    if (!view_) {
        view_ = rt::createWebView();
        // Set before load(), so that events of the first load already find their handlers.
        view_->setHandlers({.onNavigation = [this](const std::string& url, bool main) { onNavigation(url, main); },
                            .onLoadError = [this](const std::string& message) { onLoadError(message); },
                            .onCloseRequest = [this] { close(); }});
        view_->load(url_);
    }
    view_->show(viewport);
    log(this, "open", url_);
}

void WebPage::close() {
    if (!view_) return;
    view_->hide();
    view_->stopLoading();
    log(this, "close", url_);
}

void WebPage::setViewport(const rt::Rect& viewport) {
    // show() on a closed view would bring it back to the screen.
    if (shown()) view_->show(viewport);
}

void WebPage::onNavigation(const std::string& url, bool mainFrame) {
    if (!mainFrame) {
        log(this, "frame navigation cancelled", url);
        return;
    }
    if (url.find(CLOSE_ADDRESS) != std::string::npos) {
        close();
        return;
    }
    rt::openLink(url);
}

void WebPage::onLoadError(const std::string& message) {
    if (message.starts_with(UNSUPPORTED)) {
        // What follows the prefix is the address the view could not handle.
        rt::openLink(message.substr(std::string(UNSUPPORTED).size()));
        return;
    }
    log(this, "load error", message);
}

}  // namespace hospital::ui
