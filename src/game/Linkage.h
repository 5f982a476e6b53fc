#pragma once
// Classes linked to artwork (data-class in the asset library) are registered
// under their qualified names before anything is built from that artwork.
#include <memory>
#include <string>

#include "runtime/display/class_registry.h"

namespace hospital {

// Registers T under the name unless the name is taken.
template <class T>
void link(const std::string& className) {
    rt::ClassRegistry& registry = rt::ClassRegistry::instance();
    if (!registry.has(className)) registry.add<T>(className);
}

// A new T built from its artwork, registering it first when needed.
template <class T>
std::shared_ptr<T> makeLinked(const std::string& className) {
    link<T>(className);
    return std::dynamic_pointer_cast<T>(rt::ClassRegistry::instance().create(className));
}

}  // namespace hospital
