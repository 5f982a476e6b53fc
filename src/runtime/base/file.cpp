/*
 * Reads a whole file in binary mode, so line endings and zero bytes arrive unchanged.
 */
#include "runtime/base/file.h"

#include <fstream>
#include <sstream>

namespace rt {

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream data;
    data << in.rdbuf();
    return data.str();
}

}  // namespace rt
