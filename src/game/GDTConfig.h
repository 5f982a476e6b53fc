#pragma once
// The advert configuration request, one per launch: a GET of the maker's
// configuration endpoint, ended by its first outcome: the reply (parsed as a
// JSON object), a failure, or 10000 ms of frame-clock time without a reply.
// Without a maker's site (no --site) nothing is requested and the answer is
// none, at once.
#include <cstdint>
#include <string>

#include "runtime/base/value.h"
#include "runtime/display/callback.h"
#include "runtime/net/http.h"
#include "runtime/net/json.h"

namespace hospital {

class GDTConfig {
public:
    static constexpr std::uint32_t TIME_LIMIT_MS = 10000;

    // Called exactly once per init: with the configuration, or null.
    // The receiver is the callback's owner (rt::bind).
    using ConfigCallback = rt::Callback<void(const rt::Value&)>;

    static GDTConfig& getInstance();

    GDTConfig() = default;
    ~GDTConfig();
    GDTConfig(const GDTConfig&) = delete;
    GDTConfig& operator=(const GDTConfig&) = delete;

    void init(const ConfigCallback& callback, bool test = false);
    // Drops a pending request without an answer (tests).
    void cancel();

    // The configuration an answer carries (a JSON object), or null for none.
    static const rt::Json* configuration(const rt::Value& answer);
    // The request's address on the site root.
    static std::string address(const std::string& siteRoot, bool test);

    // Frame-clock time since the request left.
    std::uint32_t times() const { return times_; }

private:
    void onTick(const rt::RecordPtr& tick);
    void onReply(const rt::HttpResponse& response);
    void finish(const rt::Value& answer);

    ConfigCallback callback_;
    std::uint32_t times_ = 0;
    rt::HttpClient::Id request_ = 0;
    bool pending_ = false;
};

}  // namespace hospital
