/*
 * Works out a playing time by dividing the sample count in the last Ogg page by the sample rate in
 * the Vorbis header. The whole file is read into memory, but no audio is decoded.
 */
#include "runtime/audio/ogg_length.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace rt {
namespace {

std::uint64_t readLe(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    // Goes from the highest byte down: 44 AC 00 00 gives 0xAC44, or 44100.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

}  // namespace

std::optional<std::uint32_t> oggLengthMs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The minimum size also keeps the backward scan's start index from wrapping below zero.
    if (data.size() < 64 || std::memcmp(data.data(), "OggS", 4) != 0) return std::nullopt;

    // Identification header: 0x01 "vorbis", version (4), channels (1), sample rate (4).
    static const unsigned char kId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    auto id = std::search(data.begin(), data.begin() + std::min<std::size_t>(data.size(), 512), std::begin(kId),
                          std::end(kId));
    if (id == data.end() || data.end() - id < 16) return std::nullopt;
    // The rate follows 7 signature bytes, 4 of version and 1 of channels.
    const std::uint64_t rate = readLe(&*id + 12, 4);
    if (rate == 0) return std::nullopt;

    // The granule position of the last page counts the samples of the stream.
    for (std::size_t i = data.size() - 14; i-- > 0;) {
        if (std::memcmp(&data[i], "OggS", 4) == 0) {
            const std::uint64_t samples = readLe(&data[i + 6], 8);
            // 88200 samples at 44100 Hz give 2000 ms.
            return static_cast<std::uint32_t>(samples * 1000 / rate);
        }
    }
    return std::nullopt;
}

}  // namespace rt
