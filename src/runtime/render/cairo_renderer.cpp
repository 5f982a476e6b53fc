#include "runtime/render/renderer.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "runtime/display/container.h"
#include "runtime/display/shape.h"
#include "runtime/render/ahead.h"
#include "runtime/render/blur.h"
#include "runtime/render/color_transform.h"
#include "runtime/render/composite.h"
#include "runtime/render/damage.h"
#include "runtime/render/drawn_bounds.h"

namespace rt {
namespace {

struct DrawState {
    Matrix matrix;          // the node's local coordinates to device pixels
    ColorTransform color;   // the node's and everything's above, alpha included
    bool inGroup = false;   // drawing into a group of its own, where erasing works
};

bool hasChildren(const DisplayObject& node) {
    const DisplayObjectContainer* c = node.asContainer();
    return c && c->numChildren() > 0;
}

cairo_operator_t operatorOf(BlendMode mode) {
    switch (mode) {
        case BlendMode::Erase: return CAIRO_OPERATOR_DEST_OUT;
        case BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
        case BlendMode::Add: return CAIRO_OPERATOR_ADD;
        case BlendMode::Normal:
        case BlendMode::Layer: break;
    }
    return CAIRO_OPERATOR_OVER;
}

// A device rectangle in whole pixels: r within the current clip, rounded out.
Rect clippedPixels(cairo_t* cr, const Rect& r) {
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    const double l = std::floor(std::max(r.left(), x1)), t = std::floor(std::max(r.top(), y1));
    const double rr = std::ceil(std::min(r.right(), x2)), b = std::ceil(std::min(r.bottom(), y2));
    return rr > l && b > t ? Rect{l, t, rr - l, b - t} : Rect{};
}

void clipTo(cairo_t* cr, const Rect& r) {
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One walk of a tree onto one context, whose transform stays the identity:
// every drawing is placed with its own device matrix.
class TreeWalker {
public:
    // `depth`: the scratch surfaces below it are in use by the walks that made this one.
    TreeWalker(cairo_t* cr, RasterCache& rasters, GroupCache& groups, ScratchSurfaces& scratch,
               const Matrix& deviceFromRoot, std::size_t depth = 0)
        : cr_(cr), rasters_(rasters), groups_(groups), scratch_(scratch), deviceFromRoot_(deviceFromRoot),
          depth_(depth) {}

    // The surface still has to be cleared over `area` (to opaque black or to
    // transparent). The first drawing does it, or stands in for it when it
    // covers the whole area anyway (a floor's background, a night sheet).
    void owesClear(const Rect& area, bool toBlack) { clear_ = PendingClear{area, toBlack}; }
    // Settles a clear that no drawing took over.
    void finish() { settleClear(); }
    // This walk draws a subtree raster, which may serve a single frame: turned
    // art is painted as vectors rather than rasterised unturned and then
    // resampled (sharper, and no raster is kept for a scale seen once).
    void drawIntoSubtreeRaster() { intoSubtreeRaster_ = true; }
    // Rasterises what the drawing needs (art rasters, subtree rasters) without
    // drawing anything, until `deadline` (thread CPU milliseconds) passes.
    void warmOnly(double deadline) {
        warming_ = true;
        deadline_ = deadline;
    }
    // Whether a warming walk ran out of time.
    bool outOfTime() const { return outOfTime_; }
    // Leaves out subtrees that the tracker (updated for this very frame and
    // tree, on this walk's surface) found outside `area`.
    void cullBy(const DamageTracker& tracker, const Rect& area) {
        cull_ = &tracker;
        cullArea_ = area;
    }
    // Draws only inside `damage`, moved by (dx, dy) onto this walk's surface.
    void restrictTo(const Damage& damage, int dx, int dy) {
        damage_ = &damage;
        damageDx_ = dx;
        damageDy_ = dy;
        damage.clip(cr_, dx, dy);
    }

    // A child under its parent's state: its own transform, alpha and colour applied.
    void drawChild(const DisplayObject& node, const DrawState& parent) {
        if (!node.visible() || node.isMask()) return;
        if (cull_ && !cull_->lastBounds(node).intersects(cullArea_)) return;
        if (warming_ && (outOfTime_ = outOfTime_ || cpuMs() > deadline_)) return;
        DrawState s{parent.matrix * node.matrix(), parent.color.concat(ownColor(node)), parent.inGroup};
        if (transparent(s.color)) return;
        drawAs(node, s);
    }

    // The node with its state already worked out.
    void drawAs(const DisplayObject& node, const DrawState& s) {
        if (node.mask())
            drawMasked(node, s);
        else
            drawUnmasked(node, s);
    }

private:
    void drawUnmasked(const DisplayObject& node, const DrawState& s) {
        if ((node.cacheAsBitmap() || !node.filters().empty()) && drawCached(node, s)) return;
        drawUncached(node, s);
    }

    void drawUncached(const DisplayObject& node, const DrawState& s) {
        const bool grouped = node.blendMode() != BlendMode::Normal && hasChildren(node);
        if (grouped)
            drawGroup(node, s);
        else
            drawPlain(node, s, operatorOf(node.blendMode()));
    }

    // The node's content, then its children, within its scroll rectangle.
    void drawPlain(const DisplayObject& node, const DrawState& s, cairo_operator_t op) {
        if (op == CAIRO_OPERATOR_DEST_OUT && !s.inGroup) return;  // erasing needs a group to erase from
        const auto& scroll = node.scrollRect();
        if (scroll) {
            cairo_save(cr_);
            clipToQuad(cr_, s.matrix, *scroll);
            ++clipDepth_;
        }
        drawContent(node, s, op);
        if (const DisplayObjectContainer* c = node.asContainer())
            for (const NodePtr& child : c->children()) drawChild(*child, s);
        if (scroll) {
            cairo_restore(cr_);
            --clipDepth_;
        }
    }

    // The subtree composited as one: its children blend with each other first.
    void drawGroup(const DisplayObject& node, const DrawState& s) {
        if (warming_) {
            drawPlain(node, {s.matrix, s.color, true}, CAIRO_OPERATOR_OVER);
            return;
        }
        const cairo_operator_t op = operatorOf(node.blendMode());
        if (op == CAIRO_OPERATOR_DEST_OUT && !s.inGroup) return;
        if (drawSheetWithHoles(node, s)) return;
        const Rect area = clippedPixels(cr_, padded(drawnBounds(node, s.matrix, false), kBleed));
        if (area.isEmpty()) return;
        const ColorSplit split = splitColor(s.color);
        cairo_surface_t* group = offscreen(depth_, area, [&](TreeWalker& inner, const Matrix& shift) {
            inner.drawPlain(node, {shift * s.matrix, split.tint, true}, CAIRO_OPERATOR_OVER);
        });
        if (!group) return;
        settleClear();
        cairo_save(cr_);
        clipTo(cr_, area);
        cairo_set_source_surface(cr_, group, area.x, area.y);
        cairo_set_operator(cr_, op);
        cairo_paint_with_alpha(cr_, split.alpha);
        cairo_restore(cr_);
    }

    // A layer that is a sheet of one colour with holes erased in it (a night
    // with pools of lamplight): the holes are kept as one raster of the
    // sheet's colour with the holes erased, in the layer's frame, so that
    // moving the layer or the sheet under it costs a composite rather than a
    // group drawn anew. False, drawing nothing, for any other group.
    bool drawSheetWithHoles(const DisplayObject& node, const DrawState& s) {
        const DisplayObjectContainer* c = node.asContainer();
        if (!c || node.blendMode() != BlendMode::Layer || node.content() || node.scrollRect() || node.cacheAsBitmap() ||
            !node.filters().empty() || intoSubtreeRaster_ || s.matrix.b != 0 || s.matrix.c != 0)
            return false;
        const ColorSplit split = splitColor(s.color);
        if (!split.tint.isIdentity()) return false;
        const Shape* sheet = nullptr;
        std::vector<const DisplayObject*> holes;
        for (const NodePtr& child : c->children()) {
            if (!child->visible() || child->isMask()) continue;
            if (child->mask() || child->cacheAsBitmap() || !child->filters().empty() || child->scrollRect()) return false;
            if (!sheet) {
                sheet = dynamic_cast<const Shape*>(child.get());
                if (!sheet || child->blendMode() != BlendMode::Normal) return false;
                continue;
            }
            if (child->blendMode() != BlendMode::Erase) return false;
            holes.push_back(child.get());
        }
        if (!sheet) return false;
        if (holes.empty()) {  // the sheet alone: a group of one child is that child
            drawPlain(node, s, CAIRO_OPERATOR_OVER);
            return true;
        }
        const auto solid = sheet->graphics().solidRect();
        const ColorSplit sheetColor = splitColor(ownColor(*sheet));
        const Matrix sheetMatrix = s.matrix * sheet->matrix();
        if (!solid || !sheetColor.tint.isIdentity() || sheetMatrix.b != 0 || sheetMatrix.c != 0) return false;
        const double r = (solid->color >> 16 & 0xff) / 255.0, g = (solid->color >> 8 & 0xff) / 255.0,
                     b = (solid->color & 0xff) / 255.0, a = solid->alpha * sheetColor.alpha;

        // The holes' raster, kept while the holes and the colour stay as they are.
        std::uint64_t stamp = 0;
        auto mix = [&stamp](std::uint64_t v) { stamp = (stamp ^ v) * 0x100000001b3ull; };
        mix(solid->color);
        mix(std::hash<double>{}(a));
        for (const DisplayObject* hole : holes) {
            mix(reinterpret_cast<std::uintptr_t>(hole));
            mix(hole->subtreeRevision());
        }
        GroupKey key{stamp, {}, std::nullopt};
        const Matrix frame = linearPart(s.matrix);
        const Raster* raster = groups_.find(node, key, frame);
        if (raster && !(raster->frame == frame)) raster = nullptr;
        if (!raster) {
            Rect area;
            for (const DisplayObject* hole : holes) area = area.united(drawnBounds(*hole, frame * hole->matrix()));
            Raster made = rasterise(padded(area, kBleed), frame, kMaxRasterPixels,
                                    [&](cairo_t* cr, const Matrix& pixelFromLocal) {
                                        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                                        cairo_set_source_rgba(cr, r, g, b, a);
                                        cairo_paint(cr);
                                        const Matrix pixelFromDevice = pixelFromLocal * s.matrix.inverted();
                                        TreeWalker inner(cr, rasters_, groups_, scratch_,
                                                         pixelFromDevice * deviceFromRoot_, depth_);
                                        inner.drawIntoSubtreeRaster();
                                        for (const DisplayObject* hole : holes)
                                            inner.drawChild(*hole, {pixelFromLocal, {}, true});
                                    });
            if (!made.surface) return false;
            raster = groups_.store(node, std::move(key), std::move(made));
        }

        // The sheet on whole pixels: the raster where the holes are, its colour elsewhere.
        const Rect sheetArea = sheetMatrix.mapRect(solid->rect);
        const Rect onPixels{std::round(sheetArea.left()), std::round(sheetArea.top()),
                            std::round(sheetArea.right()) - std::round(sheetArea.left()),
                            std::round(sheetArea.bottom()) - std::round(sheetArea.top())};
        const Rect area = clippedPixels(cr_, onPixels);
        if (area.isEmpty()) return true;
        const Matrix placed = rasterToDevice(s.matrix, *raster);
        const Rect holesArea{std::round(placed.tx), std::round(placed.ty), double(raster->width()),
                             double(raster->height())};
        cairo_save(cr_);
        clipTo(cr_, area);
        ++clipDepth_;
        paintSurface(raster->surface.get(), placed, s.color, {});
        --clipDepth_;
        Damage rest(static_cast<int>(area.right()), static_cast<int>(area.bottom()));
        rest.add(area);
        Damage holesPixels(static_cast<int>(area.right()), static_cast<int>(area.bottom()));
        holesPixels.add(holesArea);
        rest.subtract(holesPixels);
        if (!rest.empty()) {
            rest.clip(cr_);
            cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
            cairo_set_source_rgba(cr_, r, g, b, a * split.alpha);
            cairo_paint(cr_);
        }
        cairo_restore(cr_);
        return true;
    }

    // The node drawn, then kept only where its mask draws.
    void drawMasked(const DisplayObject& node, const DrawState& s) {
        const DisplayObject& mask = *node.mask();
        const Matrix maskParent = mask.parent() ? mask.parent()->concatenatedMatrix() : Matrix{};
        if (warming_) {
            drawUnmasked(node, s);
            drawAs(mask, {deviceFromRoot_ * maskParent * mask.matrix(), {}, false});
            return;
        }
        const Rect area = clippedPixels(cr_, padded(drawnBounds(node, s.matrix), kBleed));
        if (area.isEmpty()) return;
        cairo_surface_t* content = offscreen(depth_, area, [&](TreeWalker& inner, const Matrix& shift) {
            inner.drawUnmasked(node, {shift * s.matrix, s.color, s.inGroup});
        });
        cairo_surface_t* shape = offscreen(depth_ + 1, area, [&](TreeWalker& inner, const Matrix& shift) {
            inner.drawAs(mask, {shift * deviceFromRoot_ * maskParent * mask.matrix(), {}, false});
        });
        if (!content || !shape) return;
        settleClear();
        cairo_save(cr_);
        clipTo(cr_, area);
        cairo_set_source_surface(cr_, content, area.x, area.y);
        cairo_mask_surface(cr_, shape, area.x, area.y);
        cairo_restore(cr_);
    }

    // Draws into a cleared scratch surface standing for the device pixels of
    // `area`: `draw` gets a walker onto it and the shift from device pixels to
    // its pixels. Returns the surface (its pixel (0, 0) is the area's top
    // left), or null when memory runs out.
    template <class Draw>
    cairo_surface_t* offscreen(std::size_t depth, const Rect& area, Draw&& draw) {
        cairo_surface_t* surface = scratch_.at(depth, static_cast<int>(area.width), static_cast<int>(area.height));
        if (!surface) return nullptr;
        CairoPtr cr(cairo_create(surface));
        clipTo(cr.get(), {0, 0, area.width, area.height});
        const Matrix shift{1, 0, 0, 1, -area.x, -area.y};
        TreeWalker inner(cr.get(), rasters_, groups_, scratch_, shift * deviceFromRoot_, depth + 1);
        inner.intoSubtreeRaster_ = intoSubtreeRaster_;
        if (damage_)
            inner.restrictTo(*damage_, damageDx_ - static_cast<int>(area.x), damageDy_ - static_cast<int>(area.y));
        inner.owesClear({0, 0, area.width, area.height}, false);
        draw(inner, shift);
        inner.finish();
        cairo_surface_flush(surface);
        return surface;
    }

    // The subtree from its kept raster (cache as bitmap, filters). False when
    // it is too large to keep: it is then drawn directly, without filters.
    bool drawCached(const DisplayObject& node, const DrawState& s) {
        const Matrix frame = linearPart(s.matrix);
        GroupKey key = GroupKey::of(node);
        const Raster* raster = groups_.find(node, key, frame);
        if (!raster) {
            // Drawn in `frame`, so that while the node keeps its frame the raster
            // goes down on whole pixels. Blurs run along the node's own axes: a
            // filtered subtree is drawn and blurred unturned, then turned.
            const auto& filters = node.filters();
            const RasterScale scale = RasterScale::ofAxes(frame);
            const Matrix drawnIn = filters.empty() ? frame : scale.matrix();
            const Rect area = drawnBounds(node, drawnIn, false);
            if (area.isEmpty() || frame.determinant() == 0) return true;
            Raster r = rasterise(area, drawnIn, kMaxRasterPixels, [&](cairo_t* cr, const Matrix& pixelFromLocal) {
                const Matrix pixelFromDevice = pixelFromLocal * s.matrix.inverted();
                TreeWalker inner(cr, rasters_, groups_, scratch_, pixelFromDevice * deviceFromRoot_, depth_);
                inner.drawIntoSubtreeRaster();
                inner.drawUncached(node, {pixelFromLocal, {}, true});
            });
            if (!r.surface) return false;
            for (const Filter& f : filters) applyBlur(r, f, scale);
            if (!(r.frame == frame))
                if (Raster turned = reframe(r, frame); turned.surface) r = std::move(turned);
            raster = groups_.store(node, std::move(key), std::move(r));
        }
        const cairo_operator_t op = operatorOf(node.blendMode());
        if (warming_ || (op == CAIRO_OPERATOR_DEST_OUT && !s.inGroup)) return true;
        paintSurface(raster->surface.get(), rasterToDevice(s.matrix, *raster), s.color, {.op = op});
        return true;
    }

    // Blur sizes are in the node's units, so they follow the node's scale.
    static void applyBlur(Raster& r, const Filter& f, RasterScale scale) {
        Blurred b = blurSurface(r.surface.get(), f.blurX * std::fabs(scale.sx), f.blurY * std::fabs(scale.sy), f.quality);
        if (!b.surface) return;
        r.surface = std::move(b.surface);
        r.x -= b.padX;
        r.y -= b.padY;
    }

    // --- one drawing helper per kind of content

    void drawContent(const DisplayObject& node, const DrawState& s, cairo_operator_t op) {
        if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node))
            drawBitmap(*bitmap, s, op);
        else if (node.content())
            drawArt(node.content(), s, op);
    }

    void drawBitmap(const Bitmap& bitmap, const DrawState& s, cairo_operator_t op) {
        if (warming_) return;
        if (const auto& data = bitmap.bitmapData())
            paintSurface(data->surface(), s.matrix, s.color, {.op = op, .smooth = bitmap.smoothing(), .clampEdges = true});
    }

    void drawArt(const std::shared_ptr<Art>& art, const DrawState& s, cairo_operator_t op) {
        const bool turned = s.matrix.b != 0 || s.matrix.c != 0;
        if (intoSubtreeRaster_ && turned && splitColor(s.color).tint.isIdentity()) {
            paintVectors(*art, s, op);
            return;
        }
        const RasterScale scale = RasterScale::of(s.matrix);
        bool tooLarge = false;
        if (warming_) {
            if (!rasters_.warm(art, scale, [this] { return cpuMs() > deadline_; })) outOfTime_ = true;
            return;
        }
        if (const Raster* r = rasters_.get(art, scale, &tooLarge))
            paintSurface(r->surface.get(), rasterToDevice(s.matrix, *r), s.color, {.op = op});
        else if (tooLarge)
            paintVectors(*art, s, op);
    }

    // Art painted straight through its transform (the colour's tint left out);
    // through a group unless it goes down plainly.
    void paintVectors(const Art& art, const DrawState& s, cairo_operator_t op) {
        if (warming_) return;
        settleClear();
        const double alpha = splitColor(s.color).alpha;
        const bool grouped = alpha < 1 || op != CAIRO_OPERATOR_OVER;
        cairo_save(cr_);
        if (grouped) cairo_push_group(cr_);
        cairo_matrix_t m = toCairo(s.matrix);
        cairo_set_matrix(cr_, &m);
        art.paint(cr_);
        cairo_identity_matrix(cr_);
        if (grouped) {
            cairo_pop_group_to_source(cr_);
            cairo_set_operator(cr_, op);
            cairo_paint_with_alpha(cr_, alpha);
        }
        cairo_restore(cr_);
    }

    // `style` gives everything but the alpha, which comes from the colour.
    void paintSurface(cairo_surface_t* surface, const Matrix& deviceFromSurface, const ColorTransform& color,
                      CompositeStyle style) {
        const ColorSplit split = splitColor(color);
        SurfacePtr tinted;
        if (!split.tint.isIdentity() && (tinted = copySurface(surface))) {
            applyColorTransform(tinted.get(), split.tint);
            surface = tinted.get();
        }
        style.alpha = split.alpha;
        if (takesOverClear(surface, deviceFromSurface, style))
            style.op = CAIRO_OPERATOR_SOURCE;
        else
            settleClear();
        compositeSurface(cr_, surface, deviceFromSurface, style);
    }

    // Whether drawing surface copied over the owed clear's area gives what
    // clearing and then drawing would.
    bool takesOverClear(cairo_surface_t* surface, const Matrix& m, const CompositeStyle& style) {
        if (!clear_ || clipDepth_ > 0 || style.op != CAIRO_OPERATOR_OVER || style.alpha < 1 || !isTranslationOnly(m))
            return false;
        if (clear_->toBlack && cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24) return false;
        const double x = std::round(m.tx), y = std::round(m.ty);
        const Rect& a = clear_->area;
        const bool covers = x <= a.left() && y <= a.top() && x + cairo_image_surface_get_width(surface) >= a.right() &&
                            y + cairo_image_surface_get_height(surface) >= a.bottom();
        if (covers) clear_.reset();
        return covers;
    }

    void settleClear() {
        if (!clear_) return;
        cairo_save(cr_);
        cairo_reset_clip(cr_);
        if (damage_) damage_->clip(cr_, damageDx_, damageDy_);
        clipTo(cr_, clear_->area);
        cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr_, 0, 0, 0, clear_->toBlack ? 1 : 0);
        cairo_paint(cr_);
        cairo_restore(cr_);
        clear_.reset();
    }

    cairo_t* cr_;
    RasterCache& rasters_;
    GroupCache& groups_;
    ScratchSurfaces& scratch_;
    Matrix deviceFromRoot_;
    std::size_t depth_;
    struct PendingClear {
        Rect area;
        bool toBlack;
    };
    std::optional<PendingClear> clear_;
    int clipDepth_ = 0;  // scroll rectangles clipping the drawing now
    bool intoSubtreeRaster_ = false;
    const Damage* damage_ = nullptr;  // where this frame draws, if not everywhere
    const DamageTracker* cull_ = nullptr;
    Rect cullArea_;
    bool warming_ = false;
    bool outOfTime_ = false;
    double deadline_ = 0;
    int damageDx_ = 0, damageDy_ = 0;
};

}  // namespace

Damage CairoRenderer::render(const DisplayObject& root, cairo_surface_t* target) {
    const double started = cpuMs();
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    const bool resized = w != lastWidth_ || h != lastHeight_;
    const bool whole = wholeFrames_ || resized || &root != lastRoot_ || target != lastTarget_;
    // What a larger stage needed is let go at once.
    if (resized) scratch_.limit(w, h);
    if (whole) tracker_.reset();
    const Matrix parent = root.parent() ? root.parent()->concatenatedMatrix() : Matrix{};
    Damage changed = tracker_.update(root, parent, w, h);
    // Subtree rasters drawn off their scale last frame may now be drawn sharp.
    for (const DisplayObject* node : groups_.takeApproximate()) changed.add(tracker_.lastBounds(*node));
    trackUnderlay(changed);
    if (whole) changed = Damage::whole(w, h);
    changed.simplify();
    Damage drawn = changed;
    drawn.add(outlined_);  // last frame's outlines and overlays are drawn over
    drawn.add(overdrawn_);
    outlined_ = overdrawn_ = Damage(w, h);
    lastRoot_ = &root;
    lastTarget_ = target;
    lastWidth_ = w;
    lastHeight_ = h;
    if (drawn.empty()) {
        ++framesSkipped_;
        rasteriseAhead(root, started);
        return drawn;
    }
    {
        CairoPtr cr(cairo_create(target));
        TreeWalker walker(cr.get(), rasters_, groups_, scratch_, Matrix{});
        if (!drawn.coversWhole()) walker.restrictTo(drawn, 0, 0);
        const PixelRect b = drawn.bounds();
        const Rect area{double(b.x), double(b.y), double(b.width), double(b.height)};
        walker.owesClear(area, true);
        walker.cullBy(tracker_, area);
        if (underlay_ && underlayArea_.intersects(area)) {
            walker.finish();  // cleared first, so the tree's drawing cannot take the clear over
            cairo_save(cr.get());
            clipTo(cr.get(), underlayArea_);
            underlay_->paint(cr.get());
            cairo_restore(cr.get());
        }
        walker.drawChild(root, {parent, {}, false});
        walker.finish();
        if (showDamage_ && !changed.empty()) {
            outline(cr.get(), changed, framesDrawn_);
            outlined_ = changed;
        }
    }
    cairo_surface_flush(target);
    ++framesDrawn_;
    rasteriseAhead(root, started);
    endFrame(resized);
    return drawn;
}

void CairoRenderer::draw(const DisplayObject& node, cairo_surface_t* target, const Matrix& deviceFromLocal) {
    if (target == lastTarget_) lastTarget_ = nullptr;  // its next frame is drawn in full
    paint(node, target, deviceFromLocal);
    endFrame();
}

Damage CairoRenderer::drawOver(const DisplayObject& node, cairo_surface_t* target, const Matrix& deviceFromLocal) {
    Damage covered(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    covered.add(padded(drawnBounds(node, deviceFromLocal), kBleed));
    paint(node, target, deviceFromLocal);
    if (target == lastTarget_) overdrawn_.add(covered);
    return covered;
}

void CairoRenderer::paint(const DisplayObject& node, cairo_surface_t* target, const Matrix& deviceFromLocal) {
    {
        CairoPtr cr(cairo_create(target));
        TreeWalker walker(cr.get(), rasters_, groups_, scratch_, deviceFromLocal * node.concatenatedMatrix().inverted());
        walker.drawAs(node, {deviceFromLocal, {}, false});
    }
    cairo_surface_flush(target);
}

// Rasterises some of the art of the screens about to show on root's stage
// (touching what was done before, so that it is kept until they show), in
// what is left of the frame's budget since `started`.
void CairoRenderer::rasteriseAhead(const DisplayObject& root, double started) {
    auto& requests = aheadRequests();
    const double deadline = started + kAheadBudgetMs;
    for (auto it = requests.begin(); it != requests.end();) {
        NodePtr node = it->node.lock(), parent = it->parent.lock();
        if (!node || !parent || node->root() == &root) {
            it = requests.erase(it);
            continue;
        }
        ++it;
        if (parent->root() != &root) continue;  // for another stage
        SurfacePtr none = makeSurface(1, 1);
        CairoPtr cr(cairo_create(none.get()));
        TreeWalker walker(cr.get(), rasters_, groups_, scratch_, Matrix{});
        walker.warmOnly(deadline);
        walker.drawChild(*node, {parent->concatenatedMatrix(), {}, false});
        if (walker.outOfTime()) break;
    }
}

// The rectangles drawn, outlined in a colour that changes from frame to frame.
void CairoRenderer::outline(cairo_t* cr, const Damage& damage, std::uint64_t frame) {
    static constexpr double kColours[][3] = {{1, 0.2, 0.2}, {0.2, 0.9, 0.2}, {0.3, 0.5, 1},
                                             {1, 0.9, 0.1}, {1, 0.3, 1},    {0.1, 0.9, 0.9}};
    const auto& c = kColours[frame % std::size(kColours)];
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_set_source_rgba(cr, c[0], c[1], c[2], 0.85);
    cairo_set_line_width(cr, 2);
    for (const PixelRect& r : damage.rects())
        cairo_rectangle(cr, r.x + 1, r.y + 1, std::max(r.width - 2, 0), std::max(r.height - 2, 0));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// An underlay that moved or changed damages where it was and where it is.
void CairoRenderer::trackUnderlay(Damage& changed) {
    const Rect area = underlay_ ? underlay_->area() : Rect{};
    const std::uint64_t revision = underlay_ ? underlay_->revision() : 0;
    if (area == underlayArea_ && revision == underlayRevision_) return;
    if (!underlayArea_.isEmpty()) changed.add(underlayArea_);
    if (!area.isEmpty()) changed.add(area);
    underlayArea_ = area;
    underlayRevision_ = revision;
}

// After a resize, the rasters of the scales drawn before and not drawn in the
// frame at the new size are let go.
void CairoRenderer::endFrame(bool resized) {
    rasters_.endFrame(resized ? 0 : RasterCache::kKeepFrames);
    groups_.endFrame(resized ? 0 : GroupCache::kKeepFrames);
    scratch_.endFrame();
}

std::shared_ptr<BitmapData> drawToBitmap(const DisplayObject& node, int width, int height, const Matrix& matrix) {
    if (width <= 0 || height <= 0) return nullptr;
    auto data = std::make_shared<BitmapData>(width, height);
    CairoRenderer().draw(node, data->surface(), matrix);
    return data;
}

std::shared_ptr<BitmapData> asOpaque(std::shared_ptr<BitmapData> data) {
    if (!data) return data;
    SurfacePtr opaque = opaqueCopy(data->surface());
    return opaque ? std::make_shared<BitmapData>(opaque.get()) : data;
}

std::shared_ptr<BitmapData> drawToBitmap(const DisplayObject& node, double scale) {
    const Matrix scaling{scale, 0, 0, scale, 0, 0};
    const Rect b = node.boundsUnder(scaling, true);
    if (b.isEmpty()) return nullptr;
    const double left = std::floor(b.left()), top = std::floor(b.top());
    const int w = static_cast<int>(std::ceil(b.right()) - left), h = static_cast<int>(std::ceil(b.bottom()) - top);
    return drawToBitmap(node, w, h, Matrix::translation(-left, -top) * scaling);
}

}  // namespace rt
