/*
 * Saves a cairo surface as a PNG, tracing the path and returning false for a null surface or a
 * failed write.
 */
#include "runtime/render/png.h"

#include "runtime/base/trace.h"

namespace rt {

bool savePng(cairo_surface_t* surface, const std::string& path) {
    if (!surface) {
        trace("[render] cannot write PNG " + path + ": nothing to write");
        return false;
    }
    // Pending drawing must reach the surface's pixels before they are read.
    cairo_surface_flush(surface);
    cairo_status_t st = cairo_surface_write_to_png(surface, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        trace("[render] cannot write PNG " + path + ": " + cairo_status_to_string(st));
        return false;
    }
    return true;
}

}  // namespace rt
