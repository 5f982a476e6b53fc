#pragma once
// Native extensions: services that live outside the application (an ad
// network's SDK, an analytics service), reached through a context made by the
// extension's identifier. The application calls commands by name with plain
// arguments and gets the answer at once; the native side answers later with
// status messages (a code text and a level text), which pumpExtensions()
// delivers between frames, in the order they were sent.
//
// Nothing is registered by default: on a desktop no extension exists, and
// createExtensionContext answers null. Stand-ins register themselves.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/trace.h"
#include "runtime/base/value.h"

namespace rt {

struct ExtensionStatus {
    std::string code;
    std::string level;
};

class ExtensionContext : public std::enable_shared_from_this<ExtensionContext> {
public:
    explicit ExtensionContext(std::string id) : id_(std::move(id)) {}
    virtual ~ExtensionContext() = default;
    ExtensionContext(const ExtensionContext&) = delete;
    ExtensionContext& operator=(const ExtensionContext&) = delete;

    const std::string& id() const { return id_; }
    // A synchronous call; the answer is null for commands that give none.
    virtual Value call(const std::string& command, const std::vector<Value>& args) = 0;

    // One listener for the statuses of this context.
    void onStatus(std::function<void(const ExtensionStatus&)> listener) { listener_ = std::move(listener); }
    // The native side's status message: queued for the next pumpExtensions().
    void sendStatus(std::string code, std::string level);

private:
    friend void pumpExtensions();
    std::string id_;
    std::function<void(const ExtensionStatus&)> listener_;
};

using ExtensionFactory = std::function<std::shared_ptr<ExtensionContext>()>;

// Contexts by extension identifier.
void registerExtension(const std::string& id, ExtensionFactory factory);
// A new context, or null (traced) when no extension has that identifier.
std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& id);

// Classes of an extension looked up by qualified name at run time, each made
// by a factory of its own type T.
std::map<std::string, std::any>& extensionClasses();
template <class T>
void registerExtensionClass(const std::string& name, std::function<std::shared_ptr<T>()> factory) {
    extensionClasses()[name] = std::move(factory);
}
bool hasExtensionClass(const std::string& name);
// A new instance, or null when the name is unknown or names another type.
template <class T>
std::shared_ptr<T> makeExtensionClass(const std::string& name) {
    auto it = extensionClasses().find(name);
    if (it == extensionClasses().end()) return nullptr;
    auto* factory = std::any_cast<std::function<std::shared_ptr<T>()>>(&it->second);
    if (!factory) {
        trace("[native] extension class " + name + " is not of the type asked for");
        return nullptr;
    }
    return (*factory)();
}

// Delivers the statuses sent before this call, in order (once per frame).
// Statuses of contexts that are gone are dropped.
void pumpExtensions();
// Forgets every registration and queued status (tests).
void resetExtensions();

// A context for tests: records every call and answers from a table.
class FakeExtensionContext final : public ExtensionContext {
public:
    struct Call {
        std::string command;
        std::vector<Value> args;
    };
    using ExtensionContext::ExtensionContext;

    Value call(const std::string& command, const std::vector<Value>& args) override;
    void answer(const std::string& command, Value v) { answers_[command] = std::move(v); }
    const std::vector<Call>& calls() const { return calls_; }

private:
    std::map<std::string, Value> answers_;
    std::vector<Call> calls_;
};

}  // namespace rt
