#pragma once
// HTTP GET (and HEAD) of text or binary data, answered between frames on the
// main thread: rt::http().pump() runs once per displayed frame and delivers
// progress and outcomes from there, never from inside get().
//
// Every request gets exactly one outcome unless it is cancelled first: the
// body, or an error. A status outside 2xx is an error; only http and https are
// fetched, for the request and for every redirect; a body larger than the
// request's cap is an error; a request that has no outcome after its time
// limit, counted on the platform clock, ends as timed out. A client that goes
// takes its open requests with it, without outcomes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {

struct HttpResponse {
    enum class Error {
        None,
        BadAddress,  // not an absolute http or https address
        Refused,     // a redirect to another scheme, or one redirect too many
        Connect,     // no connection (refused, unknown host, TLS failure)
        Status,      // the server answered outside 2xx
        TooLarge,    // the body passed the request's cap
        Transfer,    // the connection broke before the body was complete
        TimedOut,    // no outcome within the request's time limit
    };
    Error error = Error::None;
    int status = 0;       // the last HTTP status seen, 0 when none arrived
    std::string body;     // the bytes of a 2xx reply (empty for HEAD)
    std::string message;  // what went wrong, for the trace

    bool ok() const { return error == Error::None; }
};

const char* httpErrorName(HttpResponse::Error e);

struct HttpRequest {
    std::string url;
    bool head = false;                  // HEAD instead of GET: only the status counts
    std::uint64_t maxBytes = 16 << 20;  // cap on the body
    std::uint32_t timeoutMs = 30000;    // on the platform clock
    // Bytes so far and the announced total (none without a Content-Length);
    // at most once per pump, only when the count moved.
    std::function<void(std::uint64_t loaded, std::optional<std::uint64_t> total)> onProgress;
    std::function<void(const HttpResponse&)> onDone;
};

class HttpClient {
public:
    using Id = std::uint64_t;
    virtual ~HttpClient() = default;
    // Starts the request; its outcome comes from a later pump().
    virtual Id get(HttpRequest request) = 0;
    // Forgets the request: neither progress nor an outcome follows.
    virtual void cancel(Id id) = 0;
    // Moves the transfers on and delivers what happened since the last pump.
    virtual void pump() = 0;
    // Requests started and not yet answered or cancelled.
    virtual std::size_t pending() const = 0;
};

// The active client (a libcurl client made on first use), and its replacement
// (tests; nullptr goes back to a fresh libcurl client on next use).
HttpClient& http();
void setHttp(std::unique_ptr<HttpClient> client);
// Pumps the active client, if one was made (once per frame).
void pumpHttp();

// The maker's web site: scheme and host, no trailing slash; "" when none is
// set, in which case the game requests nothing.
const std::string& siteRoot();
void setSiteRoot(std::string root);

}  // namespace rt
