/*
 * Requests wait in open_, keyed by rising ids, while progress(), reply() and fail() merely queue
 * what to deliver; the callbacks run from pump(). An entry leaves the map on cancel() or just
 * before its outcome is delivered, and queuing for an id that is no longer open does nothing.
 */
#include "runtime/net/fake_http.h"

namespace rt {

HttpClient::Id FakeHttpClient::get(HttpRequest request) {
    const Id id = next_++;
    sent_.push_back({id, request.url, request.head, request.maxBytes});
    open_[id] = {std::move(request), {}, std::nullopt};
    return id;
}

void FakeHttpClient::cancel(Id id) {
    open_.erase(id);
}

HttpClient::Id FakeHttpClient::last() const {
    return open_.empty() ? 0 : open_.rbegin()->first;
}

void FakeHttpClient::progress(Id id, std::uint64_t loaded, std::optional<std::uint64_t> total) {
    if (auto it = open_.find(id); it != open_.end()) it->second.progress.emplace_back(loaded, total);
}

void FakeHttpClient::reply(Id id, std::string body, int status) {
    auto it = open_.find(id);
    if (it == open_.end()) return;
    HttpResponse r;
    r.status = status;
    if (status < 200 || status > 299) {
        r.error = HttpResponse::Error::Status;
        r.message = "status " + std::to_string(status);
    } else if (!it->second.request.head) {
        r.body = std::move(body);
    }
    // A second reply() or fail() before the next pump replaces this outcome.
    it->second.outcome = std::move(r);
}

void FakeHttpClient::fail(Id id, HttpResponse::Error error, int status) {
    auto it = open_.find(id);
    if (it == open_.end()) return;
    HttpResponse r;
    r.error = error;
    r.status = status;
    r.message = httpErrorName(error);
    it->second.outcome = std::move(r);
}

void FakeHttpClient::pump() {
    // Callbacks may open or cancel requests, so the ids are copied first and each is looked up
    // again; requests opened meanwhile wait for the next pump.
    std::vector<Id> ids;
    for (auto& [id, o] : open_) ids.push_back(id);
    for (Id id : ids) {
        auto it = open_.find(id);
        if (it == open_.end()) continue;
        auto steps = std::move(it->second.progress);
        it->second.progress.clear();
        for (auto [loaded, total] : steps) {
            auto cur = open_.find(id);
            if (cur == open_.end()) break;
            // The callback is copied, since cancelling from inside it would destroy the stored one
            // while it runs.
            if (auto cb = cur->second.request.onProgress) cb(loaded, total);
        }
        it = open_.find(id);
        if (it == open_.end() || !it->second.outcome) continue;
        auto onDone = std::move(it->second.request.onDone);
        HttpResponse r = std::move(*it->second.outcome);
        open_.erase(it);
        if (onDone) onDone(r);
    }
}

}  // namespace rt
