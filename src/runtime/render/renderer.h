#pragma once
// Drawing the display tree. The renderer interface keeps drawing out of the
// node classes; CairoRenderer composites in software with Cairo.
#include <cairo.h>

#include <cstdint>
#include <memory>

#include "runtime/display/bitmap.h"
#include "runtime/display/display_object.h"
#include "runtime/render/group_cache.h"
#include "runtime/render/raster_cache.h"

namespace rt {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws root, as it stands on its stage, over the whole target (cleared to
    // opaque black first). A frame in which nothing changed since the last
    // one drawn into the same target is skipped.
    virtual void render(const DisplayObject& root, cairo_surface_t* target) = 0;
};

class CairoRenderer final : public Renderer {
public:
    void render(const DisplayObject& root, cairo_surface_t* target) override;
    // Draws node over target without clearing it, its own transform, alpha
    // and colour left out: local coordinates are mapped by `deviceFromLocal`.
    void draw(const DisplayObject& node, cairo_surface_t* target, const Matrix& deviceFromLocal);

    const RasterCache& rasters() const { return rasters_; }
    const GroupCache& groups() const { return groups_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    std::uint64_t framesSkipped() const { return framesSkipped_; }

private:
    void endFrame();

    RasterCache rasters_;
    GroupCache groups_;
    ScratchSurfaces scratch_;
    const DisplayObject* lastRoot_ = nullptr;
    cairo_surface_t* lastTarget_ = nullptr;
    int lastWidth_ = 0, lastHeight_ = 0;
    std::uint64_t lastRevision_ = 0;
    std::uint64_t framesDrawn_ = 0;
    std::uint64_t framesSkipped_ = 0;
};

// A snapshot of node in its own coordinates: a transparent width x height
// bitmap over which the node is drawn with `matrix`.
std::shared_ptr<BitmapData> drawToBitmap(const DisplayObject& node, int width, int height, const Matrix& matrix);
// A snapshot of node's bounds at a scale (pixel (0, 0) at the bounds' top
// left); null when the node draws nothing.
std::shared_ptr<BitmapData> drawToBitmap(const DisplayObject& node, double scale = 1);

}  // namespace rt
