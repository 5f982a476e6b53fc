#pragma once
// BitmapData: pixels in a Cairo ARGB32 image surface (premultiplied).
// Bitmap: a node that shows a BitmapData at its origin, one pixel per unit;
// it is hit where its pixels are not transparent. Pixels changed after the
// data was shown need invalidate() on the Bitmaps that show them.
#include <cairo.h>

#include <cstdint>
#include <memory>

#include "runtime/display/display_object.h"

namespace rt {

class BitmapData {
public:
    // A surface filled with an 0xAARRGGBB colour (non-premultiplied).
    BitmapData(int width, int height, std::uint32_t fillArgb = 0);
    // Takes a reference to an existing image surface (ARGB32, or RGB24 for
    // a picture with nothing to show through).
    explicit BitmapData(cairo_surface_t* surface);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const;
    int height() const;
    cairo_surface_t* surface() const { return surface_; }
    // Whether its pixels have no alpha (RGB24): every one opaque.
    bool isOpaque() const;
    // 0xAARRGGBB, non-premultiplied; 0 outside.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);

private:
    cairo_surface_t* surface_;
};

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    // Bilinear filtering when drawn scaled or rotated.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v);

private:
    void updateContent();

    std::shared_ptr<BitmapData> data_;
    bool smoothing_;
};

}  // namespace rt
