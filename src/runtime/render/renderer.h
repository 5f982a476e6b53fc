#pragma once
// Drawing the display tree. The renderer interface keeps drawing out of the
// node classes; CairoRenderer composites in software with Cairo.
#include <cairo.h>

#include <cstdint>
#include <memory>

#include "runtime/display/bitmap.h"
#include "runtime/display/display_object.h"
#include "runtime/render/damage.h"
#include "runtime/render/damage_tracker.h"
#include "runtime/render/group_cache.h"
#include "runtime/render/raster_cache.h"
#include "runtime/render/underlay.h"

namespace rt {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws root, as it stands on its stage, into target (cleared to opaque
    // black first) and returns the pixels drawn. A frame drawn into the target
    // of the frame before draws only what changed since; one in which nothing
    // changed draws nothing.
    virtual Damage render(const DisplayObject& root, cairo_surface_t* target) = 0;
};

class CairoRenderer final : public Renderer {
public:
    Damage render(const DisplayObject& root, cairo_surface_t* target) override;
    // Draws node over target without clearing it, its own transform, alpha
    // and colour left out: local coordinates are mapped by `deviceFromLocal`.
    void draw(const DisplayObject& node, cairo_surface_t* target, const Matrix& deviceFromLocal);
    // Draws node (an overlay) over the frame just rendered into target, like
    // draw, and returns the pixels it may have covered; the next frame draws
    // them anew from the stage.
    Damage drawOver(const DisplayObject& node, cairo_surface_t* target, const Matrix& deviceFromLocal);

    const RasterCache& rasters() const { return rasters_; }
    const GroupCache& groups() const { return groups_; }
    const ScratchSurfaces& scratch() const { return scratch_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    std::uint64_t framesSkipped() const { return framesSkipped_; }
    const DamageTracker& tracker() const { return tracker_; }

    // Draws every frame whole, whatever changed (the reference for damage regions).
    void setWholeFrames(bool on) { wholeFrames_ = on; }
    // Subtree rasters drawn only in their exact frame (see GroupCache::setSlack).
    void setExactRasters(bool on) { groups_.setSlack(!on); }
    // Outlines the rectangles each frame drew, in a colour that changes per frame.
    void setShowDamage(bool on) { showDamage_ = on; }
    // What render() draws beneath the tree from now on (null: nothing). Its
    // area is drawn anew whenever it moves or its revision changes.
    void setUnderlay(std::shared_ptr<const Underlay> underlay) { underlay_ = std::move(underlay); }

private:
    // Thread CPU time up to which a frame's drawing may go on rasterising
    // ahead (see ahead.h).
    static constexpr double kAheadBudgetMs = 12;

    void paint(const DisplayObject& node, cairo_surface_t* target, const Matrix& deviceFromLocal);
    void endFrame(bool resized = false);
    void trackUnderlay(Damage& changed);
    void rasteriseAhead(const DisplayObject& root, double started);
    static void outline(cairo_t* cr, const Damage& damage, std::uint64_t frame);

    RasterCache rasters_;
    GroupCache groups_;
    ScratchSurfaces scratch_;
    DamageTracker tracker_;
    Damage outlined_;   // the outlines drawn into the last frame
    Damage overdrawn_;  // what overlays covered since
    std::shared_ptr<const Underlay> underlay_;
    Rect underlayArea_{};  // as the last frame drew it
    std::uint64_t underlayRevision_ = 0;
    bool wholeFrames_ = false;
    bool showDamage_ = false;
    const DisplayObject* lastRoot_ = nullptr;
    cairo_surface_t* lastTarget_ = nullptr;
    int lastWidth_ = 0, lastHeight_ = 0;
    std::uint64_t framesDrawn_ = 0;
    std::uint64_t framesSkipped_ = 0;
};

// A snapshot of node in its own coordinates: a transparent width x height
// bitmap over which the node is drawn with `matrix`.
std::shared_ptr<BitmapData> drawToBitmap(const DisplayObject& node, int width, int height, const Matrix& matrix);
// A snapshot of node's bounds at a scale (pixel (0, 0) at the bounds' top
// left); null when the node draws nothing.
std::shared_ptr<BitmapData> drawToBitmap(const DisplayObject& node, double scale = 1);
// The pixels of data without their alpha when every one is opaque (an RGB24
// bitmap composites much faster), else data itself.
std::shared_ptr<BitmapData> asOpaque(std::shared_ptr<BitmapData> data);

}  // namespace rt
