#pragma once
// The libcurl client: one multi handle, moved on by pump() on the main thread.
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/net/http.h"

namespace rt {

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Id get(HttpRequest request) override;
    void cancel(Id id) override;
    void pump() override;
    std::size_t pending() const override { return transfers_.size() + ready_.size(); }

    // Blocks up to `ms` real milliseconds until a transfer has something to do
    // (tools and tests that wait for a reply between pumps).
    void waitForActivity(int ms);

    struct Transfer;  // one request in flight (curl_http.cpp)

private:
    using Progress = std::pair<std::uint64_t, std::optional<std::uint64_t>>;
    struct Outcome {
        std::function<void(const HttpResponse&)> onDone;
        std::function<void(std::uint64_t, std::optional<std::uint64_t>)> onProgress;
        std::optional<Progress> lastProgress;
        HttpResponse response;
    };
    void finish(Id id, HttpResponse response, std::optional<Progress> last = std::nullopt);

    void* multi_;
    Id next_ = 1;
    std::map<Id, std::unique_ptr<Transfer>> transfers_;
    std::map<Id, Outcome> ready_;  // answered, waiting for delivery
    Id delivering_ = 0;            // the outcome being delivered; cleared when it is cancelled
};

}  // namespace rt
