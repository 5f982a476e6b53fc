#pragma once
// A short clip made at test time by libmpv's own encoder from ffmpeg's
// synthetic "testsrc2" picture (moving colour bars and a counter), as WebM.
#include <string>

namespace rt::test {

// Writes the clip to `path`; "" when done, else why it could not be made.
std::string makeTestClip(const std::string& path, double seconds = 1.5, int width = 320, int height = 180);

}  // namespace rt::test
