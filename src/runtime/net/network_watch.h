#pragma once
// Whether a web address answers: a NetworkWatch checks it when started and
// again whenever the device's network changes, and reports each result.
// A check is a HEAD of the address (a GET when the server does not do HEAD);
// "available" means a 2xx status. Checks go through rt::http(), changes are
// read by pumpNetworkWatches() once per frame.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "runtime/net/http.h"

namespace rt {

// Notices that the device's network changed (links or addresses came or went).
class NetworkChanges {
public:
    virtual ~NetworkChanges() = default;
    // True when the network changed since the last poll.
    virtual bool poll() = 0;
};

// The kernel's routing notices (netlink); reports nothing where they cannot be had.
std::unique_ptr<NetworkChanges> makeNetlinkChanges();

// Changes raised by hand (tests, runs without a real network).
class FakeNetworkChanges final : public NetworkChanges {
public:
    void change() { changed_ = true; }
    bool poll() override { return std::exchange(changed_, false); }

private:
    bool changed_ = false;
};

// The active source (netlink, made on first use) and its replacement (tests).
NetworkChanges& networkChanges();
void setNetworkChanges(std::unique_ptr<NetworkChanges> source);

class NetworkWatch {
public:
    NetworkWatch() = default;
    ~NetworkWatch() { stop(); }
    NetworkWatch(const NetworkWatch&) = delete;
    NetworkWatch& operator=(const NetworkWatch&) = delete;

    // Checks `url` now and after every network change until stopped. The
    // report may stop or destroy the watch.
    void start(std::string url, std::function<void(bool available)> onReport);
    void stop();
    bool running() const { return running_; }

private:
    friend void pumpNetworkWatches();
    void check();
    void send(bool head);
    void onResult(const HttpResponse& r, bool wasHead);

    std::string url_;
    std::function<void(bool)> onReport_;
    bool running_ = false;
    HttpClient::Id inFlight_ = 0;
    bool again_ = false;  // a change came while a check was out
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Reads the network changes and rechecks every running watch (once per frame);
// polls nothing while no watch runs.
void pumpNetworkWatches();

}  // namespace rt
