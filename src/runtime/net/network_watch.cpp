/*
 * Running watches register in a shared list, and pumpNetworkWatches() turns a change from the
 * active source into a check() on each. A watch has at most one request out: check() sends it or,
 * if one is pending, sets again_, and onResult() then reports, falls back to GET or asks anew.
 * Sockets and requests are both polled, so nothing here blocks or needs a lock.
 */
#include "runtime/net/network_watch.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "runtime/base/trace.h"

namespace rt {
namespace {

class NetlinkChanges final : public NetworkChanges {
public:
    NetlinkChanges() {
        fd_ = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
        sockaddr_nl addr{};
        addr.nl_family = AF_NETLINK;
        addr.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
        if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            close(fd_);
            fd_ = -1;
        }
        if (fd_ < 0) trace("[net] network changes cannot be watched on this system");
    }
    ~NetlinkChanges() override {
        if (fd_ >= 0) close(fd_);
    }
    // Drains the queued notices without parsing them, so a burst of several counts as one change;
    // the socket is non-blocking, which ends the loop once it is empty.
    bool poll() override {
        if (fd_ < 0) return false;
        bool changed = false;
        char buf[8192];
        while (recv(fd_, buf, sizeof buf, 0) > 0) changed = true;
        return changed;
    }

private:
    int fd_ = -1;
};

std::unique_ptr<NetworkChanges>& activeChanges() {
    static std::unique_ptr<NetworkChanges> s;
    return s;
}

std::vector<NetworkWatch*>& watches() {
    static std::vector<NetworkWatch*> w;
    return w;
}

}  // namespace

std::unique_ptr<NetworkChanges> makeNetlinkChanges() {
    return std::make_unique<NetlinkChanges>();
}

NetworkChanges& networkChanges() {
    // Setting a null source therefore brings back a new netlink one at the next call.
    if (!activeChanges()) activeChanges() = makeNetlinkChanges();
    return *activeChanges();
}

void setNetworkChanges(std::unique_ptr<NetworkChanges> source) {
    activeChanges() = std::move(source);
}

void NetworkWatch::start(std::string url, std::function<void(bool)> onReport) {
    // A restart first cancels the old request and leaves the list, so the watch is not registered
    // twice.
    stop();
    url_ = std::move(url);
    onReport_ = std::move(onReport);
    running_ = true;
    watches().push_back(this);
    networkChanges().poll();  // only changes from now on count
    check();
}

void NetworkWatch::stop() {
    if (!running_) return;
    running_ = false;
    again_ = false;
    if (inFlight_) http().cancel(inFlight_);
    inFlight_ = 0;
    auto& w = watches();
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
}

void NetworkWatch::check() {
    if (inFlight_) {
        again_ = true;
        return;
    }
    send(true);
}

void NetworkWatch::send(bool head) {
    HttpRequest req;
    req.url = url_;
    req.head = head;
    req.maxBytes = 1 << 20;
    req.timeoutMs = 10000;
    // The weak pointer expires with the watch, so a late answer does not reach a destroyed object
    // through this.
    std::weak_ptr<bool> alive = alive_;
    req.onDone = [this, alive, head](const HttpResponse& r) {
        if (alive.lock()) onResult(r, head);
    };
    inFlight_ = http().get(std::move(req));
}

void NetworkWatch::onResult(const HttpResponse& r, bool wasHead) {
    inFlight_ = 0;
    if (!running_) return;
    // again_ stays set across the fallback and is handled when the GET answers. A 405 to that GET
    // is reported as unavailable, as wasHead is then false.
    if (wasHead && r.error == HttpResponse::Error::Status && (r.status == 405 || r.status == 501)) {
        send(false);  // the server does not do HEAD
        return;
    }
    if (std::exchange(again_, false)) {
        // The network changed while this check was out: its answer is stale.
        send(true);
        return;
    }
    auto report = onReport_;  // the report may stop or destroy the watch
    report(r.ok());
}

void pumpNetworkWatches() {
    if (watches().empty()) return;
    if (!networkChanges().poll()) return;
    // Walks a copy and looks each pointer up again, so a watch that leaves the list during the
    // loop is skipped rather than dereferenced.
    for (NetworkWatch* w : std::vector<NetworkWatch*>(watches()))
        if (std::find(watches().begin(), watches().end(), w) != watches().end()) w->check();
}

}  // namespace rt
