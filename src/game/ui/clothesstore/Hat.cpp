/*
 * Derives a hat's or glasses' number from its class name and caches it, with -1 meaning not read
 * yet.
 */
#include "game/ui/clothesstore/Hat.h"

#include <cctype>
#include <typeinfo>

#include "game/Log.h"
#include "game/ui/clothesstore/Glass.h"
#include "runtime/display/class_registry.h"

namespace hospital::ui::clothesstore {

int numberFromClassName(const rt::DisplayObject& node) {
    std::string name = rt::ClassRegistry::instance().className(node);
    if (name.empty()) name = qualifiedClassName(typeid(node));
    if (name.empty()) return 0;
    // The cast is needed because isdigit is undefined for negative char values. Only one digit is
    // read, so a name ending in 12 gives 2.
    unsigned char last = static_cast<unsigned char>(name.back());
    return std::isdigit(last) ? last - '0' : 0;
}

int Hat::hatId() {
    if (_hatId < 0) _hatId = numberFromClassName(*this);
    return _hatId;
}

int Glass::glassId() {
    if (_glassId < 0) _glassId = numberFromClassName(*this);
    return _glassId;
}

}  // namespace hospital::ui::clothesstore
