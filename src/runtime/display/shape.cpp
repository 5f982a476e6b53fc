/*
 * Records drawing calls as a list of runs, each holding a fill, a line and path steps, and replays
 * them through cairo to paint, measure and hit test. Style calls only end the current run; the
 * next path step opens a new one with the styles then set. Each recorded step goes through
 * touched(), which drops the cached bounds and invalidates the owner.
 */
#include "runtime/display/shape.h"

#include <algorithm>
#include <optional>

#include "runtime/display/extent.h"

namespace rt {

namespace {

// Bezier constant for a quarter circle.
constexpr double kKappa = 0.5522847498307936;

// Cairo strokes nothing at width 0, so a thickness of 0 or less counts as 1 when painting,
// measuring and hit testing alike.
double strokeWidth(double thickness) { return thickness > 0 ? thickness : 1; }

// A scratch context for measuring paths.
cairo_t* measuringContext() {
    // One pixel is enough, as cairo's extents and in-fill tests ignore the surface size. The
    // surface is shared, but each caller must destroy the context it gets.
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    return cairo_create(surface);
}

// Strokes as the drawing does: round caps and joins.
void setLine(cairo_t* cr, double thickness) {
    cairo_set_line_width(cr, strokeWidth(thickness));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

}  // namespace

void Graphics::touched() {
    changed();
    // Slot 0 holds the bounds without strokes, slot 1 with them.
    measured_[0].reset();
    measured_[1].reset();
    if (owner_) owner_->invalidate();
}

void Graphics::clear() {
    runs_.clear();
    // The styles go too, so a path drawn after clear() paints nothing until a new fill or line is
    // set.
    fill_.reset();
    line_.reset();
    runOpen_ = false;
    pen_ = {};
    touched();
}

// The run itself is added by currentRun() at the next path step, so beginFill() then lineStyle()
// then drawRect() gives one run with both styles. The bounds stay valid, since runs already
// recorded keep their own styles.
void Graphics::startRun() { runOpen_ = false; }

Graphics::Run& Graphics::currentRun() {
    if (!runOpen_) {
        runs_.push_back({fill_, line_, {}});
        runOpen_ = true;
        // A run goes on from where the pen stands.
        runs_.back().ops.push_back({Op::Move, {pen_.x, pen_.y}});
    }
    return runs_.back();
}

void Graphics::add(Op op) {
    currentRun().ops.push_back(op);
    touched();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    fill_ = Paint{color, alpha};
    startRun();
}

void Graphics::endFill() {
    fill_.reset();
    startRun();
}

void Graphics::lineStyle() {
    line_.reset();
    startRun();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    line_ = Line{thickness, {color, alpha}};
    startRun();
}

void Graphics::moveTo(double x, double y) {
    pen_ = {x, y};
    add({Op::Move, {x, y}});
}

void Graphics::lineTo(double x, double y) {
    pen_ = {x, y};
    add({Op::LineTo, {x, y}});
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    // The quadratic curve as the equivalent cubic.
    Point p0 = pen_;
    // Each control point lies two thirds of the way from an end to the quadratic's control: from
    // (0, 0) by (30, 60) to (60, 0) gives (20, 40) and (40, 40).
    cubicCurveTo(p0.x + 2.0 / 3 * (cx - p0.x), p0.y + 2.0 / 3 * (cy - p0.y), x + 2.0 / 3 * (cx - x),
                 y + 2.0 / 3 * (cy - y), x, y);
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    pen_ = {x, y};
    add({Op::Curve, {c1x, c1y, c2x, c2y, x, y}});
}

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    add({Op::Close, {}});
    // Closing returns the path to its first corner, but add() does not move the pen, which
    // lineTo() left at (x, y + h).
    pen_ = {x, y};
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight) {
    if (ellipseHeight < 0) ellipseHeight = ellipseWidth;
    // The ellipse sizes are full diameters, halved and capped at half the side: ellipseWidth 30
    // gives radius 15, but only 10 on a rectangle 20 wide.
    double rx = std::min(ellipseWidth / 2, w / 2), ry = std::min(ellipseHeight / 2, h / 2);
    // A negative w or h also ends up here, since it makes the radius negative.
    if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    double kx = rx * kKappa, ky = ry * kKappa, r = x + w, b = y + h;
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    // With radius 10 the control points lie about 5.52 from the arc's ends towards the corner. The
    // other corners follow the same pattern.
    cubicCurveTo(r - rx + kx, y, r, y + ry - ky, r, y + ry);
    lineTo(r, b - ry);
    cubicCurveTo(r, b - ry + ky, r - rx + kx, b, r - rx, b);
    lineTo(x + rx, b);
    cubicCurveTo(x + rx - kx, b, x, b - ry + ky, x, b - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
    add({Op::Close, {}});
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry, kx = rx * kKappa, ky = ry * kKappa;
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    add({Op::Close, {}});
}

void Graphics::tracePath(cairo_t* cr, const Run& run) {
    cairo_new_path(cr);
    for (const Op& op : run.ops) {
        switch (op.kind) {
            case Op::Move: cairo_move_to(cr, op.p[0], op.p[1]); break;
            case Op::LineTo: cairo_line_to(cr, op.p[0], op.p[1]); break;
            case Op::Curve: cairo_curve_to(cr, op.p[0], op.p[1], op.p[2], op.p[3], op.p[4], op.p[5]); break;
            case Op::Close: cairo_close_path(cr); break;
        }
    }
}

void Graphics::paint(cairo_t* cr) const {
    cairo_save(cr);
    // Overlapping outlines in one run cut holes: a circle drawn inside a rectangle under the same
    // fill leaves the circle empty.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (const Run& run : runs_) {
        tracePath(cr, run);
        if (run.fill) {
            setSourceColor(cr, run.fill->color, run.fill->alpha);
            // The path is kept for the stroke, which goes on top of the fill.
            cairo_fill_preserve(cr);
        }
        if (run.line) {
            setSourceColor(cr, run.line->paint.color, run.line->paint.alpha);
            setLine(cr, run.line->thickness);
            cairo_stroke_preserve(cr);
        }
    }
    // The path is not part of what cairo_save() keeps, so it is cleared by hand.
    cairo_new_path(cr);
    cairo_restore(cr);
}

std::optional<Graphics::SolidRect> Graphics::solidRect() const {
    if (runs_.size() != 1 || !runs_[0].fill || runs_[0].line) return std::nullopt;
    const std::vector<Op>& ops = runs_[0].ops;
    std::size_t first = 0;
    while (first + 1 < ops.size() && ops[first + 1].kind == Op::Move) ++first;  // the pen's last place counts
    // After beginFill(), drawRect() records two moves, three lines and a close; skipping the first
    // move leaves the five steps wanted.
    if (ops.size() - first != 5 || ops[first].kind != Op::Move || ops[first + 4].kind != Op::Close) return std::nullopt;
    Point p[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0 && ops[first + i].kind != Op::LineTo) return std::nullopt;
        p[i] = {ops[first + i].p[0], ops[first + i].p[1]};
    }
    // `across` starts along a horizontal side, as drawRect() does; `down` starts along a vertical
    // one. Exact comparison works because drawRect() repeats the same corner values.
    const bool across = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool down = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    if (!across && !down) return std::nullopt;
    // Opposite corners may come in either order: drawRect(40, 20, -30, 40) gives left 10 and width
    // 30.
    const double l = std::min(p[0].x, p[2].x), t = std::min(p[0].y, p[2].y);
    const Rect r{l, t, std::max(p[0].x, p[2].x) - l, std::max(p[0].y, p[2].y) - t};
    if (r.isEmpty()) return std::nullopt;
    return SolidRect{r, runs_[0].fill->color, runs_[0].fill->alpha};
}

Rect Graphics::bounds(bool withStrokes) const {
    std::optional<Rect>& cached = measured_[withStrokes ? 1 : 0];
    // Measured on first request and kept until touched() resets it.
    if (!cached) cached = measure(withStrokes);
    return *cached;
}

Rect Graphics::measure(bool withStrokes) const {
    cairo_t* cr = measuringContext();
    std::optional<Rect> all;
    for (const Run& run : runs_) {
        bool draws = std::any_of(run.ops.begin(), run.ops.end(), [](const Op& op) { return op.kind != Op::Move; });
        // Runs that paint nothing must not widen the bounds. A fill of alpha 0 still counts here,
        // though hitTest() passes over it.
        if (!draws || (!run.fill && !run.line)) continue;
        tracePath(cr, run);
        double x1, y1, x2, y2;
        if (withStrokes && run.line) {
            // A 100 by 50 rectangle at (0, 0) with thickness 10 measures 110 by 60 from (-5, -5)
            // with strokes.
            setLine(cr, run.line->thickness);
            cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
        } else {
            cairo_path_extents(cr, &x1, &y1, &x2, &y2);
        }
        extend(all, {x1, y1, x2 - x1, y2 - y1});
    }
    cairo_destroy(cr);
    return all.value_or(Rect{});
}

bool Graphics::hitTest(double x, double y) const {
    // Spares tracing every path for points outside; strokes are included because a line can be hit
    // beyond its path.
    if (!bounds(true).contains(x, y)) return false;
    cairo_t* cr = measuringContext();
    // Must match the rule in paint(), or holes would take hits.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    bool hit = false;
    for (auto it = runs_.rbegin(); it != runs_.rend() && !hit; ++it) {
        const Run& run = *it;
        tracePath(cr, run);
        if (run.fill && run.fill->alpha > 0) hit = cairo_in_fill(cr, x, y);
        if (!hit && run.line && run.line->paint.alpha > 0) {
            setLine(cr, run.line->thickness);
            hit = cairo_in_stroke(cr, x, y);
        }
    }
    cairo_destroy(cr);
    return hit;
}

// The same Graphics is drawn into and used as the shape's content; it gets the shape as owner so
// that touched() can invalidate it.
Shape::Shape() : graphics_(std::make_shared<Graphics>(this)) { setContent(graphics_); }

}  // namespace rt
