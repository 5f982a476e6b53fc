/*
 * Paints a surface through a matrix, either as a pixel-aligned copy or as a filtered pattern. A
 * negligible turn is dropped from the matrix first, and what remains decides the path: a pure move
 * is rounded to whole pixels, anything else is sampled through the inverse matrix. The target's
 * state is saved and restored around the paint.
 */
#include "runtime/render/composite.h"

#include <cmath>

#include "runtime/render/surface.h"

namespace rt {
namespace {

constexpr double kLinearEps = 1e-6;

bool near(double v, double target) { return std::fabs(v - target) < kLinearEps; }

// Cairo draws turned surfaces far slower than scaled ones, so a turn or skew
// too small to move any corner of src by more than kTurnSlack pixels is
// dropped, the surface's centre kept in place.
constexpr double kTurnSlack = 0.25;

// A corner lies w / 2 from the centre, so b moves it by b * w / 2. With w = 200 and b = 0.002 that
// is 0.2 pixels, within the slack, and ty grows by 0.2 to hold the centre.
Matrix straightened(const Matrix& m, cairo_surface_t* src) {
    const double w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    if ((m.b == 0 && m.c == 0) || std::fabs(m.b) * w > 2 * kTurnSlack || std::fabs(m.c) * h > 2 * kTurnSlack) return m;
    return {m.a, 0, 0, m.d, m.tx + m.c * h / 2, m.ty + m.b * w / 2};
}

}  // namespace

bool isTranslationOnly(const Matrix& m) { return near(m.a, 1) && near(m.d, 1) && near(m.b, 0) && near(m.c, 0); }

void clipToQuad(cairo_t* cr, const Matrix& m, const Rect& r) {
    const Point corners[4] = {m.apply({r.left(), r.top()}), m.apply({r.right(), r.top()}),
                              m.apply({r.right(), r.bottom()}), m.apply({r.left(), r.bottom()})};
    // A path left over on cr would otherwise become part of the clip.
    cairo_new_path(cr);
    for (const Point& p : corners) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    cairo_clip(cr);
}

void compositeSurface(cairo_t* cr, cairo_surface_t* src, const Matrix& deviceFromSurface,
                      const CompositeStyle& style) {
    if (style.alpha <= 0) return;
    const Matrix placed = straightened(deviceFromSurface, src);
    cairo_save(cr);
    cairo_set_operator(cr, style.op);
    if (isTranslationOnly(placed)) {
        cairo_set_source_surface(cr, src, std::round(placed.tx), std::round(placed.ty));
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    } else {
        // Cairo's pattern matrix maps target to source, hence the inverse. A singular one would
        // put cr into a lasting error state, so nothing is drawn.
        Matrix inverse = placed.inverted();
        if (inverse.determinant() == 0) {
            cairo_restore(cr);
            return;
        }
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(src);
        cairo_matrix_t cm = toCairo(inverse);
        cairo_pattern_set_matrix(pattern, &cm);
        cairo_pattern_set_filter(pattern, style.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        cairo_set_source(cr, pattern);
        // cr holds its own reference by now.
        cairo_pattern_destroy(pattern);
        // Padding repeats the edge pixels without limit, so the clip has to end them at the
        // surface's border.
        if (style.clampEdges) {
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            clipToQuad(cr, placed, {0, 0, double(cairo_image_surface_get_width(src)),
                                    double(cairo_image_surface_get_height(src))});
        }
    }
    if (style.alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, style.alpha);
    cairo_restore(cr);
}

}  // namespace rt
