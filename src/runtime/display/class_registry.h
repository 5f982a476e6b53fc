#pragma once
// ClassRegistry: node classes by qualified name ("ui.shiwai.Bubble3").
//
// Making an instance has three phases:
//   1. the C++ instance is made (a plain MovieClip for an unknown name, with a trace line);
//   2. the builder (the asset library) puts the drawn children of the class's
//      artwork into it, named and typed, themselves made through the registry;
//   3. the instance's onConstructed() runs, so a class can use its drawn children at once.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "runtime/display/display_object.h"

namespace rt {

class ClassRegistry {
public:
    using Factory = std::function<NodePtr()>;
    // Builds the drawn content of a class into a fresh instance.
    using Builder = std::function<void(DisplayObject& instance, const std::string& className)>;

    static ClassRegistry& instance();

    template <class T>
    void add(const std::string& qualifiedName) {
        addFactory(qualifiedName, typeid(T), [] { return std::make_shared<T>(); });
    }
    void addFactory(const std::string& qualifiedName, std::type_index type, Factory factory);
    bool has(const std::string& qualifiedName) const { return factories_.count(qualifiedName) != 0; }
    // The qualified names of every registered class, sorted.
    std::vector<std::string> names() const;

    void setBuilder(Builder builder) { builder_ = std::move(builder); }

    // All three phases.
    NodePtr create(const std::string& qualifiedName);
    // The same for a registered class by its type (null with a trace line if not registered).
    template <class T>
    std::shared_ptr<T> make() {
        auto it = names_.find(typeid(T));
        if (it == names_.end()) {
            unregistered(typeid(T).name());
            return nullptr;
        }
        return std::dynamic_pointer_cast<T>(create(it->second));
    }

    // The qualified name of an instance: the one it was made under, else its registered type's; empty if none.
    std::string className(const DisplayObject& node) const;

private:
    ClassRegistry() = default;
    static void unregistered(const char* typeName);

    std::map<std::string, Factory> factories_;
    std::map<std::type_index, std::string> names_;
    Builder builder_;
};

}  // namespace rt
