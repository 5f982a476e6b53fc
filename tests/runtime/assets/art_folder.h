#pragma once
// A throw-away asset folder for the tests of the asset library, and the text of an art file.
#include <string>

#include "support/temp_folder.h"

namespace rt::test {

// An art file whose <defs> hold `symbols`, which start on its third line.
inline std::string artFileText(const std::string& symbols) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<defs>\n" + symbols + "\n</defs>\n</svg>\n";
}

class ArtFolder : public testsupport::TempFolder {
public:
    ArtFolder() : TempFolder("assets") {}

    std::string root() const { return dir().string(); }
    // An art file whose <defs> hold `symbols`.
    void writeArt(const std::string& relative, const std::string& symbols) const {
        write("art/" + relative, artFileText(symbols));
    }
};

}  // namespace rt::test
