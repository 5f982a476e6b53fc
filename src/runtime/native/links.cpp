/*
 * Passes links that isWebUrl() accepts to a replaceable opener. The desktop one starts xdg-open as
 * a child process without waiting for it, and collects finished children on later calls and on
 * destruction.
 */
#include "runtime/native/links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "runtime/base/trace.h"
#include "runtime/net/url.h"

extern char** environ;

namespace rt {
namespace {

std::unique_ptr<LinkOpener>& active() {
    static std::unique_ptr<LinkOpener> o;
    return o;
}

// A link in a trace line: cut short, control characters shown as '?'.
std::string quoted(const std::string& url) {
    // Counted in bytes: a link of 250 shows its first 200 and three dots.
    std::string s = url.substr(0, 200);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return url.size() > 200 ? s + "..." : s;
}

}  // namespace

DesktopLinkOpener::~DesktopLinkOpener() {
    reap();
}

void DesktopLinkOpener::reap() {
    children_.erase(
        std::remove_if(children_.begin(), children_.end(), [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
        children_.end());
}

bool DesktopLinkOpener::open(const std::string& url) {
    reap();
    if (!isWebUrl(url)) return false;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        trace("[link] no opener (xdg-open) for " + quoted(url));
        return false;
    }
    // Success means that the process was started, not that a browser showed the page.
    children_.push_back(pid);
    return true;
}

bool RecordingLinkOpener::open(const std::string& url) {
    opened_.push_back(url);
    trace("[link] open " + url);
    return true;
}

LinkOpener& links() {
    // After setLinks(nullptr) the next use therefore makes a new desktop opener.
    if (!active()) active() = std::make_unique<DesktopLinkOpener>();
    return *active();
}

void setLinks(std::unique_ptr<LinkOpener> opener) {
    active() = std::move(opener);
}

bool openLink(const std::string& url) {
    if (!isWebUrl(url)) {
        trace("[link] refused " + quoted(url));
        return false;
    }
    return links().open(url);
}

}  // namespace rt
