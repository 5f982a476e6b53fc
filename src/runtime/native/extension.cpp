/*
 * Holds the process-wide tables of extension factories and classes, and the queue that carries
 * statuses from sendStatus() to the listeners called by pumpExtensions(). Queue entries refer to
 * their context weakly, so a waiting status does not keep it alive.
 */
#include "runtime/native/extension.h"

#include <deque>

namespace rt {
namespace {

std::map<std::string, ExtensionFactory>& factories() {
    static std::map<std::string, ExtensionFactory> f;
    return f;
}

std::deque<std::pair<std::weak_ptr<ExtensionContext>, ExtensionStatus>>& queue() {
    static std::deque<std::pair<std::weak_ptr<ExtensionContext>, ExtensionStatus>> q;
    return q;
}

}  // namespace

void ExtensionContext::sendStatus(std::string code, std::string level) {
    queue().emplace_back(weak_from_this(), ExtensionStatus{std::move(code), std::move(level)});
}

void registerExtension(const std::string& id, ExtensionFactory factory) {
    factories()[id] = std::move(factory);
}

std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& id) {
    auto it = factories().find(id);
    // A factory may return null itself; that is traced just like an unknown identifier.
    std::shared_ptr<ExtensionContext> c = it == factories().end() ? nullptr : it->second();
    if (!c) trace("[native] no extension " + id + " on this device");
    return c;
}

std::map<std::string, std::any>& extensionClasses() {
    static std::map<std::string, std::any> c;
    return c;
}

bool hasExtensionClass(const std::string& name) {
    return extensionClasses().contains(name);
}

void pumpExtensions() {
    // Only what was sent before this pump: a status sent from a listener waits for the next frame.
    for (std::size_t n = queue().size(); n > 0 && !queue().empty(); --n) {
        // The entry is taken out before its listener runs, so the listener may send more or call
        // resetExtensions(); the empty() test above ends the loop after such a reset.
        auto [weak, status] = std::move(queue().front());
        queue().pop_front();
        std::shared_ptr<ExtensionContext> c = weak.lock();
        if (!c || !c->listener_) continue;
        // Calling a copy lets the listener replace itself through onStatus() while it runs.
        auto listener = c->listener_;
        listener(status);
    }
}

void resetExtensions() {
    factories().clear();
    extensionClasses().clear();
    queue().clear();
}

Value FakeExtensionContext::call(const std::string& command, const std::vector<Value>& args) {
    calls_.push_back({command, args});
    auto it = answers_.find(command);
    return it == answers_.end() ? Value() : it->second;
}

}  // namespace rt
