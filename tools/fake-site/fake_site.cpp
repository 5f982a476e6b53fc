/*
 * Runs a small HTTP server on the loopback address that answers GET requests from tables the test
 * fills in. The test's thread and the server's threads meet in one State, guarded by its mutex;
 * the handler takes a copy of what it needs under the lock and answers after letting it go.
 * Routes, files and failures may be set before or after start(), and they outlast stop(). What
 * needs root(), such as the sample routes, has to wait until start() has bound a port.
 */
#include "fake_site.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>

#include "runtime/base/file.h"

namespace fakesite {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes form encoding: "a%20b+c" becomes "a b c". A percent sign without two hex digits after it
// is kept as it stands.
std::string decode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Keeps the order and the duplicates of the parameters. "/x?a=1&&b" gives a with "1" and b with an
// empty value; the empty part between the ampersands is dropped.
std::vector<std::pair<std::string, std::string>> parseQuery(const std::string& target) {
    std::vector<std::pair<std::string, std::string>> out;
    auto q = target.find('?');
    if (q == std::string::npos) return out;
    std::string query = target.substr(q + 1);
    query = query.substr(0, query.find('#'));
    std::size_t start = 0;
    // At start == size the substring is empty and ignored, and the step past end then finishes the
    // loop.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string part = query.substr(start, end - start);
        if (!part.empty()) {
            auto eq = part.find('=');
            // Splits at the first equals sign and decodes afterwards, so an encoded "=" or "&"
            // inside a value does not split it.
            out.emplace_back(decode(part.substr(0, eq)), eq == std::string::npos ? "" : decode(part.substr(eq + 1)));
        }
        start = end + 1;
    }
    return out;
}

// A file, whole or the one byte range asked for ("bytes=A-B", "bytes=A-", "bytes=-N").
void serveFile(const httplib::Request& req, httplib::Response& res, const std::string& bytes, const std::string& type) {
    res.set_header("Accept-Ranges", "bytes");
    std::string range = req.get_header_value("Range");
    if (range.empty()) {
        res.set_content(bytes, type);
        return;
    }
    const std::size_t size = bytes.size();
    // The two ends serve to judge the range; they are not used to cut the body. The test on size
    // keeps size - 1 from wrapping round for an empty file.
    std::size_t first = 0, last = size ? size - 1 : 0;
    // Several ranges in one header are refused, as is a unit other than bytes.
    bool ok = range.rfind("bytes=", 0) == 0 && range.find(',') == std::string::npos;
    if (ok) {
        std::string spec = range.substr(6);
        auto dash = spec.find('-');
        ok = dash != std::string::npos;
        try {
            if (ok && dash == 0) {
                std::size_t n = std::stoul(spec.substr(1));
                ok = n > 0;
                // A suffix range: "bytes=-20" of 100 bytes starts at 80, and one longer than the
                // file means the whole file.
                first = n >= size ? 0 : size - n;
            } else if (ok) {
                first = std::stoul(spec.substr(0, dash));
                // An end past the file is cut to its last byte: "bytes=90-200" of 100 bytes is 90
                // to 99. With no end given, last keeps that value already.
                if (dash + 1 < spec.size()) last = std::min(last, std::stoul(spec.substr(dash + 1)));
            }
        } catch (const std::exception&) {
            // std::stoul throws on text without digits and on numbers too large for it.
            ok = false;
        }
        // An empty file cannot satisfy a range, so it ends in 416 too.
        ok = ok && size > 0 && first <= last && first < size;
    }
    if (!ok) {
        res.status = 416;
        res.set_header("Content-Range", "bytes */" + std::to_string(size));
        return;
    }
    // The server library cuts the range from the whole body itself (and sets Content-Range).
    res.status = 206;
    res.set_content(bytes, type);
}

}  // namespace

// Returns the first value under the key. A missing parameter and an empty one look the same here.
std::string LoggedRequest::param(const std::string& key) const {
    for (auto& [k, v] : query)
        if (k == key) return v;
    return "";
}

// Held by shared pointer, and the handler has its own share, so it does not depend on the FakeSite
// object's address.
struct FakeSite::State {
    mutable std::mutex mutex;
    std::map<std::string, Route> routes;
    std::map<std::string, std::pair<std::string, std::string>> files;  // path -> bytes, type
    std::map<std::string, std::pair<int, int>> failing;                // path -> (n, status)
    bool rootAvailable = true;
    std::vector<LoggedRequest> log;
    std::function<void(const LoggedRequest&)> onRequest;
    // Atomic because waiting handlers read it without the mutex.
    std::atomic<bool> stopping{false};
};

FakeSite::FakeSite() : state_(std::make_shared<State>()) {}

FakeSite::~FakeSite() {
    // The thread has to be joined before its member is destroyed, or the program would terminate.
    stop();
}

std::string FakeSite::root() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

bool FakeSite::start(int port) {
    // A running site keeps its port; the one asked for is then ignored.
    if (running()) return true;
    server_ = std::make_unique<httplib::Server>();
    std::shared_ptr<State> st = state_;
    // Left set by an earlier stop(), it would cut the delays of the new run short.
    st->stopping = false;
    // One request per connection, so stopping never waits on an idle kept-alive one.
    server_->set_keep_alive_max_count(1);
    server_->Get(".*", [st](const httplib::Request& req, httplib::Response& res) {
        LoggedRequest entry{req.method, req.path, parseQuery(req.target), req.get_header_value("Range")};
        Route route;
        bool isFile = false;
        std::string fileType;
        std::function<void(const LoggedRequest&)> notify;
        {
            std::lock_guard<std::mutex> lock(st->mutex);
            // Logged before the answer is chosen, so requests that fail on purpose or find nothing
            // count as well.
            st->log.push_back(entry);
            // Copied so that it can be called after the lock is gone; a callback may then use the
            // site's own methods without deadlock.
            notify = st->onRequest;
            bool failing = false;
            // An entry for the path itself goes first, then one under the empty path, which
            // matches whatever is requested. One request uses up one failure at most: after
            // failNext("/a", 2, 503), two requests get 503 and the third is answered normally.
            for (const std::string& key : {req.path, std::string()}) {
                auto f = st->failing.find(key);
                if (!failing && f != st->failing.end() && f->second.first > 0) {
                    --f->second.first;
                    route.status = f->second.second;
                    route.body = "failing on purpose";
                    route.contentType = "text/plain";
                    failing = true;
                }
            }
            // The order decides: a failure beats a route, a route beats a file at the same path,
            // and the plain root page and 404 come last.
            if (failing) {
            } else if (auto r = st->routes.find(req.path); r != st->routes.end()) {
                route = r->second;
            } else if (auto f = st->files.find(req.path); f != st->files.end()) {
                route.body = f->second.first;
                fileType = f->second.second;
                isFile = true;
            } else if (req.path == "/") {
                route.contentType = "text/html";
                route.body = "<html><body>ok</body></html>";
                if (!st->rootAvailable) route.status = 503;
            } else {
                route.status = 404;
                route.contentType = "text/html";
                route.body = "<html><body>not found</body></html>";
            }
        }
        if (notify) notify(entry);
        // Sleeps in steps of 10 ms so that stop() need not sit out a long delay. A delay of 25
        // therefore takes three steps, about 30 ms.
        for (std::uint32_t waited = 0; waited < route.delayMs && !st->stopping; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.status = route.status;
        if (isFile) {
            serveFile(req, res, route.body, fileType);
            return;
        }
        if (!route.location.empty()) {
            // A route with a location but its status left at 200 is sent as 302.
            res.set_redirect(route.location, route.status == 200 ? 302 : route.status);
            return;
        }
        // The providers below run after this handler has returned, so they share ownership of the
        // body instead of referring to the local route.
        auto body = std::make_shared<std::string>(route.body);
        if (route.drop) {
            // Promises more than it sends: 10 bytes are announced as 64 and sent whole, while of
            // 200 bytes 100 are sent. The client sees the connection end early in both cases.
            const std::size_t length = std::max<std::size_t>(body->size(), 64);
            res.set_content_provider(length, route.contentType,
                                     [body, length](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         sink.write(body->data(), std::min(body->size(), length / 2));
                                         return false;  // breaks the connection
                                     });
        } else if (route.noContentLength) {
            res.set_chunked_content_provider(route.contentType, [body](std::size_t offset, httplib::DataSink& sink) {
                if (offset < body->size()) sink.write(body->data() + offset, body->size() - offset);
                sink.done();
                return true;
            });
        } else {
            res.set_content(*body, route.contentType);
        }
    });
    // Port 0 lets the system pick a free one; a given port that cannot be bound becomes -1.
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) {
        server_.reset();
        port_ = 0;
        return false;
    }
    // The thread uses the server through a plain pointer, so stop() must join it before the server
    // is destroyed.
    httplib::Server* s = server_.get();
    thread_ = std::thread([s] { s->listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave it listening.
    while (!s->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void FakeSite::stop() {
    if (!running()) return;
    // Set first, so that handlers in a delay finish soon and the join does not wait for them. The
    // tables and the log stay for a later start().
    state_->stopping = true;
    server_->stop();
    thread_.join();
    server_.reset();
}

void FakeSite::route(const std::string& path, Route r) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->routes[path] = std::move(r);
}

void FakeSite::file(const std::string& path, std::string bytes, std::string contentType) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->files[path] = {std::move(bytes), std::move(contentType)};
}

// Replaces what was left of an earlier count for the path instead of adding to it.
void FakeSite::failNext(const std::string& path, int n, int status) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->failing[path] = {n, status};
}

void FakeSite::setRootAvailable(bool available) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->rootAvailable = available;
}

// Returns a copy, which later requests do not change.
std::vector<LoggedRequest> FakeSite::requests() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->log;
}

std::size_t FakeSite::count(const std::string& path) const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return static_cast<std::size_t>(
        std::count_if(state_->log.begin(), state_->log.end(), [&](const LoggedRequest& r) { return r.path == path; }));
}

void FakeSite::clearLog() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->log.clear();
}

// The function runs on a server thread, before the answer is sent. A request that has already
// copied the previous one still calls that.
void FakeSite::onRequest(std::function<void(const LoggedRequest&)> fn) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->onRequest = std::move(fn);
}

void addSampleRoutes(FakeSite& site) {
    // Written into the bodies as text, so the site must be started first and the routes added
    // again if its port changes.
    const std::string root = site.root();
    site.route("/getConfig.php", {.body = R"({"appId":"TEST_APP","splashId":"S1","bannerId":"","bannerPosition":2,)"
                                          R"("interstitialId":"I1","videoId":"V1","nativeId":"","limits":2})"});
    site.route(
        "/appinfo/getinfo/",
        {.body = R"({"thumbs":[{"id":"a1","view":"cp_a1"},{"id":"a2","view":"cp_a2"}],)"
                 R"("info":{"a1":{"link":"https://example.invalid/a1"},"a2":{"link":"https://example.invalid/a2"}},)"
                 R"("resURL":")" +
                 root +
                 R"(/res/promo.pkg",)"
                 R"("movies":[{"zh":{"movie":")" +
                 root +
                 R"(/v/1zh.webm","time":"05:12"},)"
                 R"("en":{"movie":")" +
                 root +
                 R"(/v/1en.webm","time":"05:12"}}],)"
                 R"("movieSetting":{"status":"on","newVideo":"1","limit":6},)"
                 R"("covers":[],"apps":[],"parentMessage":{},"rate":""})"});
    // The sample promotion package (tools/art/promo_art.py --samples).
    if (auto package = rt::readFile(std::string(FAKE_SITE_SAMPLES_DIR) + "/res/promo.pkg"))
        site.file("/res/promo.pkg", std::move(*package));
    const char* page =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%s</title></head>"
        "<body><h1>%s</h1><p>A page of the local fake site.</p></body></html>";
    for (auto [path, title] : {std::pair{"/appresource/pages/forparents.html", "For parents"},
                               std::pair{"/appresource/pages/moreapps.html", "More apps"}}) {
        char html[512];
        // The title fills both places in the page; snprintf would cut a longer page off at the
        // buffer's end rather than write past it.
        std::snprintf(html, sizeof html, page, title, title);
        site.route(path, {.body = html, .contentType = "text/html; charset=utf-8"});
    }
}

}  // namespace fakesite
