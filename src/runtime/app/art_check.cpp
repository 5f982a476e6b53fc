/*
 * Refuses a folder that did not load or holds no symbols before it looks at names, then gathers
 * the names that are neither a symbol nor a linked class. A missing essential name also sets the
 * refusal, while an ordinary one is only listed.
 */
#include "runtime/app/art_check.h"

#include <algorithm>

#include "runtime/assets/asset_library.h"

namespace rt {

ArtCheck checkArt(const AssetLibrary& library, bool loaded, const ArtDemand& demand) {
    ArtCheck check;
    if (!loaded) {
        check.refusal = "there is no asset folder at " + library.root();
        return check;
    }
    if (library.symbolIds().empty()) {
        check.refusal = "its art/ folder holds no artwork";
        return check;
    }
    auto served = [&](const std::string& name) { return library.hasSymbol(name) || library.linksClass(name); };
    for (const std::string& name : demand.names)
        if (!served(name) && std::ranges::find(check.missing, name) == check.missing.end()) check.missing.push_back(name);
    for (const std::string& name : demand.essential) {
        if (served(name)) continue;
        if (std::ranges::find(check.missing, name) == check.missing.end()) check.missing.push_back(name);
        // The first missing essential name gives the reason; later ones only join the list.
        if (check.refusal.empty()) check.refusal = "the artwork of " + name + " is missing";
    }
    return check;
}

}  // namespace rt
