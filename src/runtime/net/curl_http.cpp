/*
 * Runs HTTP requests on one curl multi handle without blocking the main thread, and holds the
 * active client and the site root. A request sits in transfers_ while in flight, then finish()
 * moves its callbacks and result to ready_, from where pump() delivers them. Callbacks therefore
 * run only inside pump(), which has to be called regularly for transfers, timeouts and deliveries
 * to move on.
 */
#include "runtime/net/curl_http.h"

#include <curl/curl.h>

#include <cstdlib>
#include <mutex>

#include "runtime/base/clock.h"
#include "runtime/net/url.h"

namespace rt {

// Held by unique_ptr because curl keeps raw pointers to it and to its error buffer: the address
// must not change while the easy handle lives.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    HttpRequest request;
    std::string body;
    std::uint64_t reported = 0;  // bytes at the last progress notice
    std::uint32_t started = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<CurlHttpClient::Transfer*>(user);
    const std::size_t n = size * count;
    // With maxBytes 100 and 90 bytes held, a chunk of 10 still fits and one of 11 ends the
    // transfer. The flag tells pump() why, since curl itself reports just a write error.
    if (t.body.size() + n > t.request.maxBytes) {
        t.tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t.body.append(data, n);
    return n;
}

// The user's proxy settings hold, but loopback is never sent through a proxy.
const std::string& noProxy() {
    // Built once, on first use. The option set from this list replaces curl's own reading of the
    // variables, so the user's entries are appended here; the first variable that isn't empty
    // wins.
    static const std::string list = [] {
        std::string l = "localhost,127.0.0.1,::1";
        for (const char* var : {"no_proxy", "NO_PROXY"})
            if (const char* v = std::getenv(var); v && *v) return l + "," + v;
        return l;
    }();
    return list;
}

HttpResponse::Error errorOf(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_TOO_MANY_REDIRECTS: return HttpResponse::Error::Refused;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE: return HttpResponse::Error::Connect;
        case CURLE_FILESIZE_EXCEEDED: return HttpResponse::Error::TooLarge;
        case CURLE_OPERATION_TIMEDOUT: return HttpResponse::Error::TimedOut;
        default: return HttpResponse::Error::Transfer;
    }
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    static std::once_flag once;
    // The global setup is shared by the whole process, so it runs once however many clients are
    // made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

// Each easy handle leaves the multi handle before it is freed, and the multi handle goes last.
// Requests still waiting get no callback.
CurlHttpClient::~CurlHttpClient() {
    for (auto& [id, t] : transfers_) {
        curl_multi_remove_handle(multi_, t->easy);
        curl_easy_cleanup(t->easy);
    }
    curl_multi_cleanup(multi_);
}

HttpClient::Id CurlHttpClient::get(HttpRequest request) {
    const Id id = next_++;
    // A bad address still gets an id and is answered through ready_, so the caller has the id
    // before onDone runs.
    if (!isWebUrl(request.url)) {
        HttpResponse r;
        r.error = HttpResponse::Error::BadAddress;
        r.message = "not an http or https address";
        ready_[id].onDone = std::move(request.onDone);
        ready_[id].response = std::move(r);
        return id;
    }
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->started = clock::now();
    CURL* e = t->easy = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two protocols; a sixth redirect ends as Refused.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_NOPROXY, noProxy().c_str());
    curl_easy_setopt(e, CURLOPT_NOBODY, t->request.head ? 1L : 0L);
    // Stops a reply whose announced length is already over the limit; onData() counts the bytes
    // that really arrive, for replies that announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->request.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "hospital/1.0");
    // The id travels in the pointer value itself, so pump() can go from an easy handle back to its
    // entry in transfers_.
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    curl_multi_add_handle(multi_, e);
    transfers_[id] = std::move(t);
    return id;
}

// Covers a request in flight, one answered and waiting, and one whose last progress is being
// delivered. That last one has already left ready_, so clearing delivering_ is what holds back its
// onDone. An unknown id does nothing.
void CurlHttpClient::cancel(Id id) {
    if (id == delivering_) delivering_ = 0;
    ready_.erase(id);
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(multi_, it->second->easy);
    curl_easy_cleanup(it->second->easy);
    transfers_.erase(it);
}

// Frees the easy handle and the Transfer, so whatever is needed from them must be read before the
// call; references to the Transfer are dead afterwards.
void CurlHttpClient::finish(Id id, HttpResponse response, std::optional<Progress> last) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(multi_, it->second->easy);
    curl_easy_cleanup(it->second->easy);
    Outcome& o = ready_[id];
    o.onDone = std::move(it->second->request.onDone);
    o.onProgress = std::move(it->second->request.onProgress);
    o.lastProgress = last;
    o.response = std::move(response);
    transfers_.erase(it);
}

namespace {

// curl gives -1 when the server announced no length.
std::optional<std::uint64_t> announcedLength(CURL* easy) {
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length < 0) return std::nullopt;
    return static_cast<std::uint64_t>(length);
}

}  // namespace

void CurlHttpClient::pump() {
    int running = 0;
    curl_multi_perform(multi_, &running);

    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        const Id id = static_cast<Id>(reinterpret_cast<std::uintptr_t>(priv));
        Transfer& t = *transfers_.at(id);
        HttpResponse r;
        std::optional<Progress> last;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int>(status);
        // Copied now because the message doesn't outlive the handle's removal in finish().
        const CURLcode code = msg->data.result;
        // Tested before the general error case, where the write error from onData() would come out
        // as Transfer.
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            r.error = HttpResponse::Error::TooLarge;
            r.message = "reply larger than " + std::to_string(t.request.maxBytes) + " bytes";
        } else if (code != CURLE_OK) {
            r.error = errorOf(code);
            r.message = t.error[0] ? t.error : curl_easy_strerror(code);
        } else if (status < 200 || status > 299) {
            // A 404, say, is no error to curl, so it is caught here; its body is dropped.
            r.error = HttpResponse::Error::Status;
            r.message = "status " + std::to_string(status);
        } else {
            // This transfer leaves before the progress pass below, so its last bytes are noted
            // here: with 4096 reported and 5000 received, a final notice of 5000 goes out before
            // onDone. The size must be read before the body is moved away.
            if (t.body.size() != t.reported) last = Progress{t.body.size(), announcedLength(t.easy)};
            r.body = std::move(t.body);
        }
        finish(id, std::move(r), last);
    }

    const std::uint32_t now = clock::now();
    // Finished transfers are already out of the map, so a reply that is complete in this pump
    // beats its timeout. The unsigned difference survives the clock's wrap: started at 4294967290
    // and now 10 gives 16 ms. Ids are collected first because finish() erases from the map.
    std::vector<Id> late;
    for (auto& [id, t] : transfers_)
        if (now - t->started >= t->request.timeoutMs) late.push_back(id);
    for (Id id : late) {
        HttpResponse r;
        r.error = HttpResponse::Error::TimedOut;
        r.message = "no reply within " + std::to_string(transfers_.at(id)->request.timeoutMs) + " ms";
        finish(id, std::move(r));
    }

    // Progress first, then outcomes; a callback may cancel or start requests.
    std::vector<Id> moving;
    for (auto& [id, t] : transfers_)
        if (t->request.onProgress && t->body.size() != t->reported) moving.push_back(id);
    for (Id id : moving) {
        // Looked up again, since an earlier callback in this pass may have cancelled it.
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        Transfer& t = *it->second;
        // Set before the callback, which may destroy t by cancelling.
        t.reported = t.body.size();
        auto onProgress = t.request.onProgress;  // the callback may cancel its own request
        onProgress(t.reported, announcedLength(t.easy));
    }
    // A snapshot of the ids: an outcome added by a callback, such as a bad address, waits for the
    // next pump.
    std::vector<Id> answered;
    for (auto& [id, o] : ready_) answered.push_back(id);
    for (Id id : answered) {
        auto it = ready_.find(id);
        if (it == ready_.end()) continue;
        // Taken out of the map first, so callbacks can change ready_ freely.
        Outcome o = std::move(it->second);
        ready_.erase(it);
        if (o.lastProgress && o.onProgress) {
            // The bytes of the last stretch, before the outcome; the callback may cancel.
            delivering_ = id;
            o.onProgress(o.lastProgress->first, o.lastProgress->second);
            // Ids start at 1, so 0 can mean cancelled: if the callback cancelled this request, the
            // exchange yields 0 and onDone is skipped.
            if (std::exchange(delivering_, 0) != id) continue;
        }
        if (o.onDone) o.onDone(o.response);
    }
}

void CurlHttpClient::waitForActivity(int ms) {
    // Only waits; the transfers move on at the next pump().
    curl_multi_poll(multi_, nullptr, 0, ms, nullptr);
}

const char* httpErrorName(HttpResponse::Error e) {
    switch (e) {
        case HttpResponse::Error::None: return "none";
        case HttpResponse::Error::BadAddress: return "bad address";
        case HttpResponse::Error::Refused: return "refused";
        case HttpResponse::Error::Connect: return "no connection";
        case HttpResponse::Error::Status: return "status";
        case HttpResponse::Error::TooLarge: return "too large";
        case HttpResponse::Error::Transfer: return "broken transfer";
        case HttpResponse::Error::TimedOut: return "timed out";
    }
    return "?";
}

namespace {
std::unique_ptr<HttpClient>& active() {
    static std::unique_ptr<HttpClient> c;
    return c;
}
std::string& site() {
    static std::string s;
    return s;
}
}  // namespace

HttpClient& http() {
    if (!active()) active() = std::make_unique<CurlHttpClient>();
    return *active();
}

// Destroys the client before it. After a null, http() makes a new curl client on its next call.
void setHttp(std::unique_ptr<HttpClient> client) {
    active() = std::move(client);
}

void pumpHttp() {
    // Doesn't create a client just to pump it.
    if (active()) active()->pump();
}

const std::string& siteRoot() {
    return site();
}

void setSiteRoot(std::string root) {
    while (!root.empty() && root.back() == '/') root.pop_back();
    // Stored without trailing slashes: a root ending in "/app//" is kept ending in "/app", and one
    // of slashes alone becomes empty.
    site() = std::move(root);
}

}  // namespace rt
