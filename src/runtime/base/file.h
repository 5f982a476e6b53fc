#pragma once
// Whole-file reading.
#include <optional>
#include <string>

namespace rt {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

}  // namespace rt
