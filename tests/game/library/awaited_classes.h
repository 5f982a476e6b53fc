#pragma once
// Classes the artwork links that are not built yet. The library makes each of
// them as a plain clip meanwhile; a class name not on this list must be
// registered, so a misspelt name still fails. Take a class off the list in
// the change that registers it.
#include <set>
#include <string>

namespace testsupport {

inline const std::set<std::string>& awaitedClasses() {
    static const std::set<std::string> classes = {};
    return classes;
}

}  // namespace testsupport
