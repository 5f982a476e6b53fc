#pragma once
// Whether an asset folder can serve the application: checked once, when the
// library has loaded, before the first frame.
#include <string>
#include <vector>

namespace rt {

class AssetLibrary;

// What the application asks of its artwork by name: every class it links and
// every symbol it makes by name. `essential` names those it cannot run
// without at all (the screens on its way in).
struct ArtDemand {
    std::vector<std::string> names;
    std::vector<std::string> essential;
};

struct ArtCheck {
    std::vector<std::string> missing;  // asked-for names the library lacks, essential ones included
    std::string refusal;               // why the folder cannot serve at all; empty when it can
};

// `loaded` is what AssetLibrary::load answered.
ArtCheck checkArt(const AssetLibrary& library, bool loaded, const ArtDemand& demand);

}  // namespace rt
