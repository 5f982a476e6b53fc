#pragma once
// Small builders and readers of display trees shared by the display tests.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"

namespace displaytest {

inline std::shared_ptr<rt::Sprite> named(const std::string& name) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    return s;
}

// The names of the container's children, bottom first.
inline std::vector<std::string> childNames(const rt::DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& child : c.children()) out.push_back(child->name());
    return out;
}

}  // namespace displaytest
