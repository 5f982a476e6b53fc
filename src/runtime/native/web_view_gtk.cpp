// The desktop's web view: WebKitGTK in a window of its own, kept above the
// game's window. GTK runs on the main thread; pumpWebViews() lets it handle
// what is pending once per frame and then delivers the views' reports.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <deque>
#include <functional>
#include <set>

#include "runtime/base/trace.h"
#include "runtime/native/web_view.h"

namespace rt {
namespace {

constexpr int kMaxIterationsPerFrame = 64;

class GtkWebView;

// Both outlive every view, also views held by singletons that go at exit.
std::set<GtkWebView*>& views() {
    static auto* all = new std::set<GtkWebView*>;
    return *all;
}

// Reports wait here until the end of the pump.
std::deque<std::function<void()>>& reports() {
    static auto* queue = new std::deque<std::function<void()>>;
    return *queue;
}

class GtkWebView final : public WebView {
public:
    GtkWebView() {
        window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        g_object_ref_sink(window_);
        gtk_window_set_keep_above(GTK_WINDOW(window_), TRUE);
        gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
        view_ = WEBKIT_WEB_VIEW(webkit_web_view_new());
        gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
        g_signal_connect(window_, "delete-event", G_CALLBACK(onDelete), this);
        g_signal_connect(window_, "key-press-event", G_CALLBACK(onKey), this);
        g_signal_connect(view_, "decide-policy", G_CALLBACK(onDecide), this);
        g_signal_connect(view_, "load-failed", G_CALLBACK(onFailed), this);
        g_signal_connect(view_, "load-changed", G_CALLBACK(onChanged), this);
        g_signal_connect(view_, "create", G_CALLBACK(onCreate), this);
        views().insert(this);
    }
    ~GtkWebView() override {
        views().erase(this);
        g_signal_handlers_disconnect_by_data(view_, this);
        g_signal_handlers_disconnect_by_data(window_, this);
        gtk_widget_destroy(window_);
        g_object_unref(window_);
    }

    void load(const std::string& url) override {
        asked_ = url;
        loading_ = true;
        webkit_web_view_load_uri(view_, url.c_str());
    }
    void show(const Rect& viewport) override {
        gtk_window_resize(GTK_WINDOW(window_), std::max(1, static_cast<int>(viewport.width)),
                          std::max(1, static_cast<int>(viewport.height)));
        gtk_widget_show_all(window_);
        gtk_window_present(GTK_WINDOW(window_));
        shown_ = true;
    }
    void hide() override {
        gtk_widget_hide(window_);
        shown_ = false;
    }
    void stopLoading() override { webkit_web_view_stop_loading(view_); }
    bool shown() const override { return shown_; }

private:
    void report(std::function<void(const WebViewHandlers&)> fn) {
        reports().push_back([this, fn = std::move(fn)] {
            if (views().count(this)) fn(handlers_);
        });
    }
    void close() {
        report([](const WebViewHandlers& h) {
            if (h.onCloseRequest) h.onCloseRequest();
        });
    }

    static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer self) {
        static_cast<GtkWebView*>(self)->close();
        return TRUE;  // the window stays made; the owner hides it
    }
    static gboolean onKey(GtkWidget*, GdkEventKey* event, gpointer self) {
        if (event->keyval != GDK_KEY_Escape) return FALSE;
        static_cast<GtkWebView*>(self)->close();
        return TRUE;
    }
    static void onChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
        if (event == WEBKIT_LOAD_FINISHED) static_cast<GtkWebView*>(self)->loading_ = false;
    }
    // A page's window.open or target="_blank": no new window; reported as a navigation.
    static GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer self) {
        auto* me = static_cast<GtkWebView*>(self);
        WebKitURIRequest* request = webkit_navigation_action_get_request(action);
        me->reportNavigation(webkit_uri_request_get_uri(request), webkit_navigation_action_is_user_gesture(action));
        return nullptr;
    }
    // WebKitGTK does not tell a frame's navigation from the main frame's. What loads while
    // the page asked for is loading, without the child's touch, is the page with its frames
    // and goes ahead; everything else is cancelled, and counts as the main frame's (to be
    // opened outside or to close the view) only when the child's touch started it.
    static gboolean onDecide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                             gpointer self) {
        auto* me = static_cast<GtkWebView*>(self);
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const std::string uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        const bool touch = webkit_navigation_action_is_user_gesture(action);
        const bool withThePage = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && me->loading_ &&
                                 (uri == me->asked_ || webkit_navigation_action_is_redirect(action) || !touch);
        if (withThePage) {
            webkit_policy_decision_use(decision);
            return TRUE;
        }
        webkit_policy_decision_ignore(decision);
        me->reportNavigation(uri, touch);
        return TRUE;
    }
    void reportNavigation(std::string uri, bool mainFrame) {
        report([uri = std::move(uri), mainFrame](const WebViewHandlers& h) {
            if (h.onNavigation) h.onNavigation(uri, mainFrame);
        });
    }
    static gboolean onFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self) {
        auto* me = static_cast<GtkWebView*>(self);
        me->loading_ = false;
        if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) return FALSE;
        std::string message = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_UNKNOWN_PROTOCOL)
                                  ? std::string("The protocol is not supported.: ") + (uri ? uri : "")
                                  : std::string(error->message) + ": " + (uri ? uri : "");
        me->report([message = std::move(message)](const WebViewHandlers& h) {
            if (h.onLoadError) h.onLoadError(message);
        });
        return FALSE;  // WebKit shows its error page
    }

    GtkWidget* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    std::string asked_;
    bool loading_ = false;
    bool shown_ = false;
};

}  // namespace

std::unique_ptr<WebView> createDesktopWebView() {
    static const bool ready = gtk_init_check(nullptr, nullptr);
    if (!ready) {
        trace("[webview] no display for a web view");
        return nullptr;
    }
    return std::make_unique<GtkWebView>();
}

void pumpWebViews() {
    if (views().empty() && reports().empty()) return;
    for (int i = 0; i < kMaxIterationsPerFrame && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
    while (!reports().empty()) {
        std::function<void()> next = std::move(reports().front());
        reports().pop_front();
        next();
    }
}

}  // namespace rt
