#pragma once
// Pictures of symbols for checking art: one symbol at a frame, or a contact
// sheet of every frame of every symbol under a folder, with the registration
// point and instance names of the drawn parts marked.
#include <string>

#include "runtime/assets/asset_library.h"
#include "runtime/render/surface.h"

namespace rt::preview {

struct Request {
    std::string symbol;  // one symbol, or
    std::string folder;  // every symbol whose file lies under art/<folder>
    std::string frame;   // a frame number or label (one symbol); empty: frame 1
    double scale = 1;
    bool names = true;   // label the instance names
    bool markers = false;  // draw the floor lines and blocked areas of a place's `areaViews`
    bool holders = false;  // draw where each furniture holder takes items and where they come to rest
};

// The picture, or null with a message in `error`.
SurfacePtr render(AssetLibrary& library, const Request& request, std::string& error);

}  // namespace rt::preview
