#pragma once
// A stand-in for the maker's web server, in process on 127.0.0.1 (tests and
// the fake-site tool). Routes are scripted per path: status, body, delay, a
// broken connection, a reply without Content-Length, redirects, "fail the next
// N"; files answer Range requests; every request is logged with its query.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace fakesite {

struct Route {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::uint32_t delayMs = 0;     // real time before the reply
    bool drop = false;             // the connection breaks halfway through the body
    bool noContentLength = false;  // the body is sent chunked, without a length
    std::string location;          // a redirect to this address (status 302 unless set otherwise)
};

struct LoggedRequest {
    std::string method;  // "GET", "HEAD"
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;  // in the order sent, decoded
    std::string range;                                       // the Range header, if any

    // The value of the first query key `key`, or "".
    std::string param(const std::string& key) const;
};

class FakeSite {
public:
    FakeSite();
    ~FakeSite();
    FakeSite(const FakeSite&) = delete;
    FakeSite& operator=(const FakeSite&) = delete;

    // Listens on 127.0.0.1:port (0: any free port). False when it cannot.
    bool start(int port = 0);
    void stop();
    bool running() const { return thread_.joinable(); }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT" (no trailing slash).
    std::string root() const;

    // GET and HEAD of `path` (exact, without the query). "/" answers 200 unless
    // replaced or made unavailable.
    void route(const std::string& path, Route r);
    // A file answered with Range support.
    void file(const std::string& path, std::string bytes, std::string contentType = "application/octet-stream");
    // The next n requests of `path` ("" for any path) answer `status` instead.
    void failNext(const std::string& path, int n, int status = 500);
    // "/" answers 503 while unavailable.
    void setRootAvailable(bool available);

    std::vector<LoggedRequest> requests() const;
    std::size_t count(const std::string& path) const;
    void clearLog();
    // Called for every request as it is logged (the tool prints them).
    void onRequest(std::function<void(const LoggedRequest&)> fn);

private:
    struct State;
    std::shared_ptr<State> state_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

// The sample replies of the maker's server, addresses pointing at this site:
// the advert configuration, the app-info reply, the pages of the web view.
void addSampleRoutes(FakeSite& site);

}  // namespace fakesite
