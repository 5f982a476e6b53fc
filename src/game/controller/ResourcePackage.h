#pragma once
// The promotion pictures' package: data only, read from memory, never
// extracted. Layout:
//
//   "HOSPKG1\n" <index length in decimal> "\n" <index JSON> <data>
//
// The index is {"pictures": {NAME: [offset, length], ...}}, offsets counted
// from the first byte after the index. NAME is a key (letters, digits, `_`,
// `-`, at most 64), never a path. Every entry is a PNG; a picture is decoded
// only when asked for, after its size has been read from its header and
// checked against the caps.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {
class BitmapData;
}

namespace hospital::controller {

class ResourcePackage {
public:
    static constexpr const char* MAGIC = "HOSPKG1\n";
    static constexpr std::size_t MAX_BYTES = 8u << 20;
    static constexpr std::size_t MAX_INDEX_BYTES = 64u << 10;
    static constexpr std::size_t MAX_PICTURES = 256;
    static constexpr std::size_t MAX_NAME = 64;
    static constexpr int MAX_SIDE = 1024;

    // The package, or nothing with the reason in `error`.
    static std::optional<ResourcePackage> parse(std::string bytes, std::string* error = nullptr);
    // The bytes of a package holding these PNGs by name (the tools' and tests' writer).
    static std::string write(const std::vector<std::pair<std::string, std::string>>& pictures);
    static bool validName(const std::string& name);

    bool has(const std::string& name) const { return entries_.count(name) != 0; }
    std::vector<std::string> names() const;
    // The picture of that name, decoded once and shared; null (with the reason) when
    // the name is not in the index or its bytes are no acceptable PNG.
    std::shared_ptr<rt::BitmapData> picture(const std::string& name, std::string* error = nullptr);

private:
    struct Entry {
        std::size_t offset = 0;
        std::size_t length = 0;
        std::shared_ptr<rt::BitmapData> decoded;
    };
    std::string bytes_;
    std::size_t dataStart_ = 0;
    std::map<std::string, Entry> entries_;
};

// A PNG's width and height from its header, or nothing when the bytes do not start as a PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(const std::string& bytes);

}  // namespace hospital::controller
