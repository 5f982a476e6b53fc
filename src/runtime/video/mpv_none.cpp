// A build without libmpv: no device video.
#include "runtime/video/mpv_video.h"

namespace rt {

bool mpvVideoBuilt() { return false; }
std::unique_ptr<VideoSystem> makeMpvVideo(const MpvSettings& /*settings*/) { return nullptr; }

}  // namespace rt
