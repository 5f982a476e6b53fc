#include "runtime/assets/svg_fragment.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "runtime/base/trace.h"

namespace rt {
namespace {

// Lengths in the drawings are pixels; only percentages would depend on this.
constexpr RsvgRectangle kViewport{0, 0, 1920, 1080};
// librsvg draws a translucent part through a layer the size of the viewport
// on the device, and fails past Cairo's largest surface (32767 pixels a side).
constexpr double kLargestLayer = 32000;

Rect toRect(const RsvgRectangle& r) { return {r.x, r.y, r.width, r.height}; }

void report(const std::string& what, const std::string& where, GError* error) {
    trace("[assets] " + what + " " + where + ": " + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
}

}  // namespace

SvgFragment::SvgFragment(std::shared_ptr<const std::string> prologue, std::string body, std::string where)
    : prologue_(std::move(prologue)), body_(std::move(body)), where_(std::move(where)) {}

SvgFragment::~SvgFragment() {
    if (handle_) g_object_unref(handle_);
}

std::string SvgFragment::document() const { return *prologue_ + body_ + "</svg>"; }

RsvgHandle* SvgFragment::handle() const {
    if (read_) return handle_;
    read_ = true;
    std::string doc = document();
    GError* error = nullptr;
    handle_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(doc.data()), doc.size(), &error);
    if (!handle_) {
        report("cannot read drawing", where_, error);
        return nullptr;
    }
    RsvgRectangle ink, logical;
    if (rsvg_handle_get_geometry_for_layer(handle_, nullptr, &kViewport, &ink, &logical, &error)) {
        ink_ = toRect(ink);
        logical_ = toRect(logical);
    } else {
        report("cannot measure drawing", where_, error);
    }
    return handle_;
}

Rect SvgFragment::bounds(bool withStrokes) const {
    handle();
    return withStrokes ? ink_ : logical_;
}

void SvgFragment::paint(cairo_t* cr) const {
    RsvgHandle* h = handle();
    if (!h) return;
    // At a huge scale the viewport is cut down until its layers can be made.
    RsvgRectangle viewport = kViewport;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double across = std::fabs(m.xx) * viewport.width + std::fabs(m.xy) * viewport.height;
    const double down = std::fabs(m.yx) * viewport.width + std::fabs(m.yy) * viewport.height;
    if (const double largest = std::max(across, down); largest > kLargestLayer) {
        viewport.width *= kLargestLayer / largest;
        viewport.height *= kLargestLayer / largest;
    }
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(h, cr, nullptr, &viewport, &error)) report("cannot draw", where_, error);
}

}  // namespace rt
