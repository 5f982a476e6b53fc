/*
 * Looks up a factory by name, makes the node and runs the builder and onConstructed() on it. A
 * second map leads from a C++ type back to a name, for make() and className().
 */
#include "runtime/display/class_registry.h"

#include "runtime/base/trace.h"
#include "runtime/display/movie_clip.h"

namespace rt {

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::addFactory(const std::string& qualifiedName, std::type_index type, Factory factory) {
    factories_[qualifiedName] = std::move(factory);
    // A type added under two names keeps both factories, but this map holds the later name, which
    // make() then uses.
    names_.insert_or_assign(type, qualifiedName);
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, factory] : factories_) out.push_back(name);
    return out;
}

NodePtr ClassRegistry::create(const std::string& qualifiedName) {
    NodePtr node;
    auto it = factories_.find(qualifiedName);
    if (it != factories_.end()) {
        node = it->second();
    } else {
        trace("ClassRegistry: no class '" + qualifiedName + "'; made a plain MovieClip");
        node = std::make_shared<MovieClip>();
    }
    // Set before the builder and onConstructed() run, so className() already answers there, even
    // for an unknown name.
    node->className_ = qualifiedName;
    if (builder_) builder_(*node, qualifiedName);
    node->onConstructed();
    return node;
}

std::string ClassRegistry::className(const DisplayObject& node) const {
    if (!node.className_.empty()) return node.className_;
    auto it = names_.find(typeid(node));
    return it == names_.end() ? std::string() : it->second;
}

void ClassRegistry::unregistered(const char* typeName) {
    trace(std::string("ClassRegistry: type ") + typeName + " is not registered");
}

}  // namespace rt
