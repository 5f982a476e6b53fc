#pragma once
// The device's video on libmpv: one mpv player per stream, progressive
// http/https playback (anything else is refused before mpv sees it), no
// configuration, scripts or user files loaded, pictures decoded in software
// into frames the renderer draws, on the plane or in VideoViews. mpv's
// events and properties become the stream's notices in pumpVideo().
#include <memory>

#include "runtime/video/video_stream.h"

namespace rt {

struct MpvSettings {
    bool plane = true;  // the pictures show on a plane beneath the display tree (else in VideoViews)
    bool audio = true;  // false: the videos' sound goes nowhere
};

// Whether this build has libmpv.
bool mpvVideoBuilt();
// The libmpv system; null in a build without libmpv.
std::unique_ptr<VideoSystem> makeMpvVideo(const MpvSettings& settings = {});

}  // namespace rt
