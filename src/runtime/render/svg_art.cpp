/*
 * Loads SVG text through librsvg, settles the drawing's size once on construction, and paints it
 * into a viewport of that size. Both factories return an object even on failure: it has a null
 * handle and an empty size, so bounds() is empty and paint() does nothing.
 */
#include "runtime/render/svg_art.h"

#include <librsvg/rsvg.h>

#include <optional>
#include <string>

#include "runtime/base/file.h"
#include "runtime/base/trace.h"

namespace rt {
namespace {

// The drawing's size: its width and height in pixels, else its view box, else its drawn extent.
Rect documentSize(RsvgHandle* h) {
    double w = 0, hh = 0;
    // This gives no size for percentage widths or heights, which need a viewport to resolve; the
    // view box is tried next.
    if (rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hh) && w > 0 && hh > 0) return {0, 0, w, hh};
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength width, height;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(h, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) return {0, 0, viewBox.width, viewBox.height};
    RsvgRectangle ink, logical;
    // Measured from the origin, not from the ink's own edge: ink at x 10 and 30 wide gives a width
    // of 40.
    if (rsvg_handle_get_geometry_for_element(h, nullptr, &ink, &logical, nullptr))
        return {0, 0, ink.x + ink.width, ink.y + ink.height};
    return {};
}

}  // namespace

SvgArt::SvgArt(RsvgHandle* handle, std::string name) : handle_(handle), name_(std::move(name)) {
    if (handle_) size_ = documentSize(handle_);
}

SvgArt::~SvgArt() {
    // The object owns the one reference that creating the handle gave it.
    if (handle_) g_object_unref(handle_);
}

std::shared_ptr<SvgArt> SvgArt::fromData(std::string_view svg, const std::string& name) {
    GError* error = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!h) {
        trace("[render] cannot read SVG " + name + ": " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
    }
    // A null h is passed on deliberately; callers tell failure by ok(), not by a null pointer.
    return std::shared_ptr<SvgArt>(new SvgArt(h, name));
}

std::shared_ptr<SvgArt> SvgArt::fromFile(const std::string& path) {
    std::optional<std::string> data = readFile(path);
    if (!data) {
        trace("[render] cannot open SVG " + path);
        return std::shared_ptr<SvgArt>(new SvgArt(nullptr, path));
    }
    return fromData(*data, path);
}

Rect SvgArt::bounds(bool) const { return size_; }

void SvgArt::paint(cairo_t* cr) const {
    if (!handle_ || size_.isEmpty()) return;
    // The viewport matches bounds(), so the drawing fills its own local size and any scaling comes
    // from cr's transform.
    RsvgRectangle viewport{0, 0, size_.width, size_.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle_, cr, &viewport, &error)) {
        trace("[render] cannot draw SVG " + name_ + ": " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
    }
}

}  // namespace rt
