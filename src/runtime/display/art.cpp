#include "runtime/display/art.h"

namespace rt {

// Paints the art into a single alpha pixel placed at the point.
bool Art::hitTest(double x, double y) const {
    if (!bounds(true).contains(x, y)) return false;
    cairo_surface_t* pixel = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(pixel);
    cairo_translate(cr, -x + 0.5, -y + 0.5);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(pixel);
    bool hit = cairo_image_surface_get_data(pixel)[0] != 0;
    cairo_surface_destroy(pixel);
    return hit;
}

void setSourceColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

}  // namespace rt
