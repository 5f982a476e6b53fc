/*
 * Holds pixels in a Cairo image surface and shows them on a node. Callers pass and receive
 * straight colours while an ARGB32 surface stores premultiplied ones, so single-pixel reads and
 * writes convert on the way. Bitmap wraps its shared data in a BitmapArt and hands that to
 * setContent; painting and hit testing then go back to the same BitmapData, so the art sees later
 * pixel writes without a copy.
 */
#include "runtime/display/bitmap.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Adding 127 before the division rounds to nearest: channel 255 at alpha 128 gives (32640 + 127) /
// 255 = 128. Low alphas lose colour for good: channel 100 at alpha 1 is stored as 0.
std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    auto ch = [&](int shift) { return (((argb >> shift) & 0xFF) * a + 127) / 255 << shift; };
    return a << 24 | ch(16) | ch(8) | ch(0);
}

// Alpha 0 returns early, since dividing by it is impossible. The cap at 255 matters for a surface
// whose channel exceeds its alpha, where the quotient would spill into the neighbouring channel.
std::uint32_t unpremultiply(std::uint32_t px) {
    std::uint32_t a = px >> 24;
    if (a == 0) return 0;
    auto ch = [&](int shift) { return std::min<std::uint32_t>(255, (((px >> shift) & 0xFF) * 255 + a / 2) / a) << shift; };
    return a << 24 | ch(16) | ch(8) | ch(0);
}

// Shows the pixels at the origin, one pixel per unit.
class BitmapArt final : public Art {
public:
    BitmapArt(std::shared_ptr<BitmapData> data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {}

    Rect bounds(bool) const override { return {0, 0, double(data_->width()), double(data_->height())}; }
    void paint(cairo_t* cr) const override {
        cairo_save(cr);
        cairo_set_source_surface(cr, data_->surface(), 0, 0);
        // The filter belongs to the pattern that cairo_set_source_surface has just installed, so
        // it has to be set after that call.
        cairo_pattern_set_filter(cairo_get_source(cr), smoothing_ ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    bool hitTest(double x, double y) const override {
        // floor rather than a plain cast: x = -0.5 would truncate to column 0 and count as a hit,
        // while floor gives -1, which getPixel32 answers with 0.
        return (data_->getPixel32(int(std::floor(x)), int(std::floor(y))) >> 24) != 0;
    }

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_;
};

}  // namespace

BitmapData::BitmapData(int w, int h, std::uint32_t fillArgb)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 0), std::max(h, 0))) {
    std::uint32_t px = premultiply(fillArgb);
    // Direct access to the memory needs a flush before it and mark_dirty after it, or Cairo may
    // work from stale contents.
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; data && y < height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        std::fill(row, row + width(), px);
    }
    cairo_surface_mark_dirty(surface_);
}

// Adds a reference of its own, which the destructor drops; the caller still has to release theirs.
BitmapData::BitmapData(cairo_surface_t* surface) : surface_(cairo_surface_reference(surface)) {}

BitmapData::~BitmapData() { cairo_surface_destroy(surface_); }

int BitmapData::width() const { return cairo_image_surface_get_width(surface_); }
int BitmapData::height() const { return cairo_image_surface_get_height(surface_); }

bool BitmapData::isOpaque() const { return cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_RGB24; }

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t px = reinterpret_cast<const std::uint32_t*>(row)[x];
    // RGB24 leaves the top byte undefined, so alpha is forced to 255 before unpremultiply divides
    // by it.
    if (isOpaque()) px |= 0xff000000u;
    return unpremultiply(px);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    // The copy replaces surface_, so surface() returns another pointer from here on. BitmapArt
    // asks for it at each paint and so picks up the new one.
    if (isOpaque() && argb >> 24 != 0xff) {
        // A pixel that lets something show through: the bitmap takes an alpha channel again.
        cairo_surface_t* withAlpha = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width(), height());
        cairo_t* cr = cairo_create(withAlpha);
        cairo_set_source_surface(cr, surface_, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(surface_);
        surface_ = withAlpha;
    }
    cairo_surface_flush(surface_);
    unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    reinterpret_cast<std::uint32_t*>(row)[x] = premultiply(argb);
    cairo_surface_mark_dirty(surface_);
}

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {
    updateContent();
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    data_ = std::move(data);
    updateContent();
}

void Bitmap::setSmoothing(bool v) {
    if (smoothing_ == v) return;
    smoothing_ = v;
    updateContent();
}

// The art's data and smoothing are fixed when it is made, so a change of either needs a new one.
// Null data clears the content.
void Bitmap::updateContent() { setContent(data_ ? std::make_shared<BitmapArt>(data_, smoothing_) : nullptr); }

}  // namespace rt
