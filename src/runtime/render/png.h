#pragma once
// PNG export of rendered surfaces and bitmap snapshots.
#include <cairo.h>

#include <string>

namespace rt {

// Writes an ARGB32 surface as PNG; false, with a trace line naming the file, on failure.
bool savePng(cairo_surface_t* surface, const std::string& path);

}  // namespace rt
