#pragma once
// A recording HTTP client for tests: requests are kept until the test answers
// them; answers (and progress) are delivered at the next pump(), as the real
// client would.
#include <map>
#include <vector>

#include "runtime/net/http.h"

namespace rt {

class FakeHttpClient final : public HttpClient {
public:
    struct Sent {
        Id id;
        std::string url;
        bool head;
        std::uint64_t maxBytes;
    };

    Id get(HttpRequest request) override;
    void cancel(Id id) override;
    void pump() override;
    std::size_t pending() const override { return open_.size(); }

    // Every request made, in order (cancelled ones too).
    const std::vector<Sent>& sent() const { return sent_; }
    // The open request made last, or 0.
    Id last() const;
    bool isOpen(Id id) const { return open_.contains(id); }

    // Queue what the next pump delivers for an open request.
    void progress(Id id, std::uint64_t loaded, std::optional<std::uint64_t> total);
    void reply(Id id, std::string body, int status = 200);
    void fail(Id id, HttpResponse::Error error, int status = 0);

private:
    struct Open {
        HttpRequest request;
        std::vector<std::pair<std::uint64_t, std::optional<std::uint64_t>>> progress;
        std::optional<HttpResponse> outcome;
    };
    std::map<Id, Open> open_;
    std::vector<Sent> sent_;
    Id next_ = 1;
};

}  // namespace rt
