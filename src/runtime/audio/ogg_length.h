#pragma once
// The playing time of an Ogg Vorbis file, read from its headers alone.
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

// Milliseconds, or nothing when the file is not a readable Ogg Vorbis stream.
std::optional<std::uint32_t> oggLengthMs(const std::string& path);

}  // namespace rt
