/*
 * Checks the index against the bytes at hand before a package exists, so that later lookups can
 * cut out spans without checking them again. parse() keeps the bytes and a map from name to span.
 * picture() cuts out one span, reads the size from the PNG header, decodes it through cairo and
 * keeps the bitmap in its entry. write() makes the same layout from PNGs in memory.
 */
#include "game/controller/ResourcePackage.h"

#include <cairo.h>

#include <cctype>
#include <cstring>

#include "runtime/display/bitmap.h"
#include "runtime/net/json.h"

namespace hospital::controller {

namespace {

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Callers put this on the left of a comma, so the reason is stored before the empty result on the
// right is returned. A null `error` drops the reason.
bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// PNG stores its integers with the most significant byte first: 00 00 04 00 gives 1024. The cast
// keeps a byte of 0x80 or more from being sign-extended over the higher bits. The caller makes
// sure that four bytes exist at `at`.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Feeds cairo's PNG reader from a span of memory.
struct Reader {
    const char* at;
    std::size_t left;
};

// Cairo wants exactly `length` bytes from each call, so asking for more than is left is an error
// and not a short copy. A truncated PNG thus ends in a surface with an error status.
cairo_status_t readChunk(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<Reader*>(closure);
    if (length > reader->left) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->at, length);
    reader->at += length;
    reader->left -= length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// The 24 bytes are 8 of signature, 4 of chunk length, 4 of chunk type and 4 each for width and
// height, which puts the width at 16 and the height at 20.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(const std::string& bytes) {
    // Signature, then the IHDR chunk: length 13, "IHDR", width, height.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), PNG_SIGNATURE, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    return std::pair{bigEndian(bytes, 16), bigEndian(bytes, 20)};
}

bool ResourcePackage::validName(const std::string& name) {
    if (name.empty() || name.size() > MAX_NAME) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

std::optional<ResourcePackage> ResourcePackage::parse(std::string bytes, std::string* error) {
    const std::size_t magic = std::strlen(MAGIC);
    if (bytes.size() > MAX_BYTES) return fail(error, "larger than the cap"), std::nullopt;
    // Bytes shorter than the magic compare unequal, so empty input ends here too.
    if (bytes.compare(0, magic, MAGIC) != 0) return fail(error, "not a package"), std::nullopt;
    const std::size_t eol = bytes.find('\n', magic);
    // Between one and six characters may stand before the line break. The number built below is
    // therefore at most 999999 and cannot overflow before it meets the cap.
    if (eol == std::string::npos || eol == magic || eol - magic > 6)
        return fail(error, "no index length"), std::nullopt;
    std::size_t indexLength = 0;
    for (std::size_t i = magic; i < eol; ++i) {
        if (bytes[i] < '0' || bytes[i] > '9') return fail(error, "bad index length"), std::nullopt;
        indexLength = indexLength * 10 + static_cast<std::size_t>(bytes[i] - '0');
    }
    // `eol` is a position inside the bytes, so the subtraction cannot wrap below zero.
    if (indexLength > MAX_INDEX_BYTES || indexLength > bytes.size() - eol - 1)
        return fail(error, "index past the end or larger than the cap"), std::nullopt;
    std::optional<rt::Json> index = rt::parseJsonObject(bytes.substr(eol + 1, indexLength));
    if (!index || !index->contains("pictures") || !(*index)["pictures"].is_object())
        return fail(error, "the index is not an object of pictures"), std::nullopt;
    const rt::Json& pictures = (*index)["pictures"];
    if (pictures.size() > MAX_PICTURES) return fail(error, "too many pictures"), std::nullopt;

    ResourcePackage package;
    package.dataStart_ = eol + 1 + indexLength;
    // This needs the full size, so the bytes may move into the package only after it.
    const std::size_t dataSize = bytes.size() - package.dataStart_;
    for (const auto& [name, span] : pictures.items()) {
        if (!validName(name)) return fail(error, "bad picture name"), std::nullopt;
        if (!span.is_array() || span.size() != 2 || !span[0].is_number_unsigned() || !span[1].is_number_unsigned())
            return fail(error, "bad span of " + name), std::nullopt;
        const auto offset = span[0].get<std::uint64_t>();
        const auto length = span[1].get<std::uint64_t>();
        // Compared by subtraction because offset + length could wrap around. With 100 bytes of
        // data, [90, 10] passes and [90, 11] fails, since only 10 bytes follow the offset.
        if (offset > dataSize || length > dataSize - offset)
            return fail(error, name + " lies past the end"), std::nullopt;
        package.entries_[name] = {static_cast<std::size_t>(offset), static_cast<std::size_t>(length), nullptr};
    }
    package.bytes_ = std::move(bytes);
    return package;
}

std::string ResourcePackage::write(const std::vector<std::pair<std::string, std::string>>& pictures) {
    rt::Json index = {{"pictures", rt::Json::object()}};
    std::string data;
    for (const auto& [name, png] : pictures) {
        // The offset is the length of the data before this PNG is appended: PNGs of 10 and 20
        // bytes get [0, 10] and [10, 20].
        index["pictures"][name] = {data.size(), png.size()};
        data += png;
    }
    const std::string text = index.dump();
    return std::string(MAGIC) + std::to_string(text.size()) + "\n" + text + data;
}

// The map is sorted by key, so the names come in that order and not in the order of the package.
std::vector<std::string> ResourcePackage::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

std::shared_ptr<rt::BitmapData> ResourcePackage::picture(const std::string& name, std::string* error) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return fail(error, "no picture " + name), nullptr;
    Entry& entry = it->second;
    // Only a successful decode is kept, so a picture that failed is tried again at the next
    // request.
    if (entry.decoded) return entry.decoded;
    const std::string png = bytes_.substr(dataStart_ + entry.offset, entry.length);
    const auto size = pngSize(png);
    if (!size) return fail(error, name + " is not a PNG"), nullptr;
    if (size->first == 0 || size->second == 0 || size->first > MAX_SIDE || size->second > MAX_SIDE)
        return fail(error, name + " is larger than the cap"), nullptr;
    Reader reader{png.data(), png.size()};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readChunk, &reader);
    // On failure cairo returns a surface carrying an error status, not null, and that surface has
    // to be destroyed as well.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_width(surface) <= 0) {
        cairo_surface_destroy(surface);
        return fail(error, name + " cannot be decoded"), nullptr;
    }
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        // Opaque pictures come as RGB24; the game's bitmaps are ARGB32.
        cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                                           cairo_image_surface_get_height(surface));
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        surface = argb;
    }
    entry.decoded = std::make_shared<rt::BitmapData>(surface);
    cairo_surface_destroy(surface);  // the bitmap holds its own reference
    return entry.decoded;
}

}  // namespace hospital::controller
