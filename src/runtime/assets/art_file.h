#pragma once
// Reading one SVG art file into symbol definitions (see assets/README.md).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/symbol.h"

namespace rt {

struct ArtFile {
    std::vector<std::shared_ptr<const SymbolDef>> symbols;
    // "path:line: what is wrong"; a malformed file has one problem and no symbols.
    std::vector<std::string> problems;
};

ArtFile parseArtFile(std::string_view text, const std::string& path);
ArtFile loadArtFile(const std::string& path);

}  // namespace rt
