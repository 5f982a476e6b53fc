#pragma once
// A short clip made at test time by libmpv's own encoder from ffmpeg's
// synthetic "testsrc2" picture (moving colour bars and a counter), as WebM.
#include <cstdint>
#include <cstdlib>
#include <string>

namespace rt::test {

// Writes the clip to `path`; "" when done, else why it could not be made.
std::string makeTestClip(const std::string& path, double seconds = 1.5, int width = 320, int height = 180);

// Whether a 0x??RRGGBB pixel is clearly coloured (not black, grey or white), as most of the clip is.
inline bool colourful(std::uint32_t pixel) {
    const int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
    return std::abs(r - g) > 60 || std::abs(g - b) > 60 || std::abs(r - b) > 60;
}

}  // namespace rt::test
