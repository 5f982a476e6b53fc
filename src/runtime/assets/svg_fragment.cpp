#include "runtime/assets/svg_fragment.h"

#include <librsvg/rsvg.h>

#include "runtime/base/trace.h"

namespace rt {
namespace {

// Lengths in the drawings are pixels; only percentages would depend on this.
constexpr RsvgRectangle kViewport{0, 0, 1920, 1080};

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
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(h, cr, nullptr, &kViewport, &error)) report("cannot draw", where_, error);
}

}  // namespace rt
