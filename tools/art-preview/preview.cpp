/*
 * Turns symbols into cells, lays the cells out in rows and paints them on one Cairo surface. Sizes
 * have to be known before the surface can be made, so the nodes are built and measured first and
 * drawn in a second pass. One matrix per cell, deviceFromLocal, takes the symbol's coordinates to
 * sheet pixels; the artwork and the marks over it share it, which keeps them aligned. Failures
 * come back as a null surface with a message in error.
 */
#include "preview.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <vector>

#include "game/ui/base/Holder.h"
#include "game/ui/disableShapes/DisableShape.h"
#include "runtime/display/movie_clip.h"
#include "runtime/render/renderer.h"

namespace rt::preview {
namespace {

// Sheet pixels, not affected by the scale: kPad lies on all four sides of the artwork and kCaption
// is extra height above it.
constexpr double kPad = 24;
constexpr double kCaption = 22;
constexpr double kCaptionSize = 12;
// A limit for wrapping rows; a single cell wider than this still gets a row and widens the sheet.
constexpr double kMaxSheetWidth = 2400;

// One picture of a sheet: a symbol shown at one of its frames.
struct Cell {
    NodePtr node;
    std::string caption;
    Rect bounds;  // in the symbol's coordinates
    // In sheet pixels, with padding and caption included.
    double width = 0, height = 0;
};

// The caller owns the layout and must release it with g_object_unref. The font description can be
// freed here because Pango copies it into the layout.
PangoLayout* layoutText(cairo_t* cr, const std::string& text, double size) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans");
    // An absolute size is in device units rather than points, so text measures the same whatever
    // the resolution setting.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

double captionWidth(const std::string& text) {
    // Measuring needs a Cairo context, and the sheet does not exist yet because its size depends
    // on this width; a one pixel surface stands in.
    SurfacePtr scratch = makeSurface(1, 1);
    CairoPtr cr(cairo_create(scratch.get()));
    PangoLayout* layout = layoutText(cr.get(), text, kCaptionSize);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    return w;
}

// The point (x, y) is the top left corner of the text, not its baseline. The box is a translucent
// white ground that keeps names readable over artwork.
void drawText(cairo_t* cr, const std::string& text, double x, double y, double size, bool boxed) {
    PangoLayout* layout = layoutText(cr, text, size);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    if (boxed) {
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_rectangle(cr, x - 2, y - 1, w + 4, h + 2);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0.2, 0.13, 0.1);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

void drawMark(cairo_t* cr, Point p, double r, double red, double green, double blue) {
    cairo_set_source_rgb(cr, red, green, blue);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, p.x - r, p.y);
    cairo_line_to(cr, p.x + r, p.y);
    cairo_move_to(cr, p.x, p.y - r);
    cairo_line_to(cr, p.x, p.y + r);
    cairo_stroke(cr);
}

// Marks the origin of every named node below `node` with its name.
void labelNames(cairo_t* cr, const DisplayObject& node, const Matrix& deviceFromLocal) {
    const DisplayObjectContainer* container = node.asContainer();
    if (!container) return;
    for (const NodePtr& child : container->children()) {
        // Skips the whole subtree of a hidden child, while an unnamed child is still searched for
        // named ones.
        if (!child->visible()) continue;
        if (!child->name().empty()) {
            // The child's matrix carries its own origin up through its parents, and
            // deviceFromLocal then places it on the sheet.
            Point at = (deviceFromLocal * child->concatenatedMatrix()).apply({0, 0});
            drawMark(cr, at, 4, 0.1, 0.5, 0.9);
            drawText(cr, child->name(), at.x + 5, at.y + 2, 11, true);
        }
        labelNames(cr, *child, deviceFromLocal);
    }
}

void drawArrow(cairo_t* cr, Point from, Point to) {
    double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
    // Equal points have no direction, and the division below would be by zero.
    if (length == 0) return;
    double ux = dx / length, uy = dy / length;
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    // The barbs end 9 back along the shaft and 5 to either side: for an arrow from (0, 0) to (10,
    // 0) they are at (1, -5) and (1, 5).
    cairo_move_to(cr, to.x - 9 * ux + 5 * uy, to.y - 9 * uy - 5 * ux);
    cairo_line_to(cr, to.x, to.y);
    cairo_line_to(cr, to.x - 9 * ux - 5 * uy, to.y - 9 * uy + 5 * ux);
    cairo_stroke(cr);
}

// The placement markers of a place as the game reads them: floor lines in blue, blocked areas in red
// with an arrow for each push.
void drawMarkers(cairo_t* cr, const DisplayObject& node, const Matrix& deviceFromLocal) {
    const DisplayObjectContainer* container = node.asContainer();
    NodePtr layer = container ? container->getChildByName("areaViews") : nullptr;
    // A symbol without an areaViews container has no markers, which is no error.
    if (!layer || !layer->asContainer()) return;
    hospital::ui::disableShapes::Markers markers =
        hospital::ui::disableShapes::readMarkers(*layer->asContainer(), node);
    cairo_set_line_width(cr, 3);
    for (const hospital::vo::DisableArea& area : markers.areas) {
        Rect r = deviceFromLocal.mapRect(area.rect);
        cairo_set_source_rgba(cr, 0.9, 0.1, 0.1, 0.25);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        // Keeps the path so that the stroke below outlines the same rectangle.
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.8, 0.05, 0.05);
        cairo_stroke(cr);
        Point centre{r.x + r.width / 2, r.y + r.height / 2};
        for (const hospital::vo::AdjustMethod& rule : area.adjustMethods) {
            bool x = rule.direction == hospital::vo::AdjustMethod::X;
            // The offset's sign picks the side, and its size is not drawn. A positive X rule on an
            // area from x 100 to 200 draws from the centre at 150 to 224, which is 24 pixels past
            // the right edge.
            double sign = rule.offset > 0 ? 1 : -1;
            Point edge = x ? Point{sign > 0 ? r.right() : r.x, centre.y} : Point{centre.x, sign > 0 ? r.bottom() : r.y};
            Point beyond = x ? Point{edge.x + sign * 24, edge.y} : Point{edge.x, edge.y + sign * 24};
            drawArrow(cr, centre, beyond);
        }
    }
    cairo_set_source_rgb(cr, 0.1, 0.3, 0.95);
    for (const hospital::vo::DisableTrapezoid& t : markers.lines) {
        Point a = deviceFromLocal.apply(t.line.pt1), b = deviceFromLocal.apply(t.line.pt2);
        // Vertical lines are drawn thin to set them apart from the others.
        cairo_set_line_width(cr, t.line.isVertical() ? 1 : 4);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_stroke(cr);
        for (Point p : {a, b}) {
            cairo_arc(cr, p.x, p.y, 5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
}

// Where a holder takes a 40 x 40 item let go with its bottom centre at each point of a grid over it
// (green) and where that item comes to rest (red), measured by the holder itself.
void drawHolder(cairo_t* cr, hospital::ui::base::Holder& holder, const Matrix& deviceFromLocal, double scale) {
    constexpr double kSize = 40, kMargin = 80;
    const DisplayObject& space = holder.probeSpace();
    Matrix toDevice = deviceFromLocal * space.concatenatedMatrix();
    Rect area = holder.getBounds(&space);
    // The grid step is in the probe space's units, about 4 sheet pixels but at least 2 units,
    // which bounds the number of probes at large scales. Scale 1 gives step 4 and dot 4; scale 4
    // gives step 2 and dot 8.
    double step = std::max(2.0, 4 / scale), dot = step * scale;
    std::vector<Point> rests;
    cairo_set_source_rgba(cr, 0.1, 0.75, 0.25, 0.3);
    for (double y = area.y - kMargin; y < area.bottom() + kMargin; y += step) {
        for (double x = area.x - kMargin; x < area.right() + kMargin; x += step) {
            // The grid point is the item's bottom centre, so (100, 200) probes the rectangle at
            // (80, 160). An empty result means the holder does not take the item there.
            std::optional<Rect> rest = holder.probe({x - kSize / 2, y - kSize, kSize, kSize});
            if (!rest) continue;
            Point p = toDevice.apply({x, y});
            cairo_rectangle(cr, p.x - dot / 2, p.y - dot / 2, dot, dot);
            rests.push_back(toDevice.apply({rest->x + rest->width / 2, rest->bottom()}));
        }
    }
    // The dots are filled as one path, so where they overlap the translucent green does not
    // darken.
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
    for (Point p : rests) cairo_rectangle(cr, p.x - 1.5, p.y - 1.5, 3, 3);
    cairo_fill(cr);
}

void drawHolders(cairo_t* cr, const NodePtr& node, const Matrix& deviceFromLocal, double scale) {
    if (!node->visible()) return;
    // The search goes on below a holder, so holders nested in it are drawn as well.
    if (auto holder = nodeAs<hospital::ui::base::Holder>(node)) drawHolder(cr, *holder, deviceFromLocal, scale);
    if (const DisplayObjectContainer* container = node->asContainer())
        for (const NodePtr& child : container->children()) drawHolders(cr, child, deviceFromLocal, scale);
}

std::string frameCaption(const MovieClip& clip) {
    std::string caption = "frame " + std::to_string(clip.currentFrame());
    if (!clip.currentFrameLabel().empty()) caption += " \"" + clip.currentFrameLabel() + "\"";
    return caption;
}

Cell makeCell(NodePtr node, std::string caption, double scale) {
    Rect b = node->getBounds(node.get());
    // A symbol with nothing to measure still gets a cell, so its caption and origin show up on the
    // sheet.
    if (b.isEmpty()) b = {0, 0, 1, 1};
    // Bounds of 100 x 50 at scale 2 give a width of 248, unless the caption needs more, and a
    // height of 170. The 12 leaves 6 pixels on either side of the caption, matching where render
    // draws it.
    double width = std::max(std::ceil(b.width * scale) + 2 * kPad, captionWidth(caption) + 12);
    double height = std::ceil(b.height * scale) + 2 * kPad + kCaption;
    return {std::move(node), std::move(caption), b, width, height};
}

// The symbol once per frame (only `frame` when one is asked for).
bool cellsOf(AssetLibrary& library, const std::string& id, const std::string& frame, double scale,
             std::vector<Cell>& out, std::string& error) {
    NodePtr probe = library.instantiate(id);
    auto clip = nodeAs<MovieClip>(probe);
    // A frame asked for, or a symbol that is not a clip, makes a single cell.
    int frames = clip && frame.empty() ? clip->totalFrames() : 1;
    for (int f = 1; f <= frames; ++f) {
        // A fresh instance per frame, because the cells are drawn later and one node can show just
        // one frame at a time.
        NodePtr node = f == 1 ? probe : library.instantiate(id);
        auto shown = nodeAs<MovieClip>(node);
        if (shown) {
            int number = 0;
            auto [end, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), number);
            // The frame counts as a number only if the whole text parses: "12" is frame 12, "12a"
            // a label. The number reading wins over a label spelled the same.
            bool numeric = !frame.empty() && ec == std::errc{} && end == frame.data() + frame.size();
            if (numeric && (number < 1 || number > shown->totalFrames())) {
                error = id + " has no frame " + frame;
                return false;
            }
            if (numeric) shown->gotoAndStop(number);
            else if (!frame.empty()) shown->gotoAndStop(frame);
            else shown->gotoAndStop(f);
        }
        out.push_back(makeCell(node, id + (shown ? ", " + frameCaption(*shown) : ""), scale));
    }
    return true;
}

bool inFolder(const SymbolDef& def, const std::filesystem::path& folder) {
    // Compares whole path components as text, without touching the disk. For the folder art/ui, a
    // file art/ui/f1/a gives f1/a and is inside; art/uix/b gives ../uix/b and is not, despite the
    // shared prefix.
    auto rel = std::filesystem::path(def.file).lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

SurfacePtr render(AssetLibrary& library, const Request& request, std::string& error) {
    std::vector<Cell> cells;
    // A symbol takes precedence over a folder if a caller sets both.
    if (!request.symbol.empty()) {
        if (!library.hasSymbol(request.symbol)) {
            error = "no symbol " + request.symbol;
            return nullptr;
        }
        if (!cellsOf(library, request.symbol, request.frame, request.scale, cells, error)) return nullptr;
    } else {
        std::filesystem::path folder = std::filesystem::path(library.root()) / "art" / request.folder;
        for (const std::string& id : library.symbolIds())
            if (inFolder(*library.symbol(id), folder) && !cellsOf(library, id, "", request.scale, cells, error))
                return nullptr;
        if (cells.empty()) {
            error = "no symbols under " + folder.string();
            return nullptr;
        }
    }

    // Rows of cells, wrapped at the sheet width.
    std::vector<Point> at;
    double x = 0, y = 0, rowHeight = 0, sheetWidth = 0;
    for (const Cell& c : cells) {
        // The x > 0 test keeps an overwide cell from wrapping off an empty row. Three cells of
        // width 1000 land at x 0, 1000 and, on the next row, 0.
        if (x > 0 && x + c.width > kMaxSheetWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        at.push_back({x, y});
        x += c.width;
        rowHeight = std::max(rowHeight, c.height);
        sheetWidth = std::max(sheetWidth, x);
    }
    // Cell sizes are whole numbers already, from rounded-up artwork and pixel text widths, so the
    // casts cut nothing off.
    SurfacePtr sheet = makeSurface(static_cast<int>(sheetWidth), static_cast<int>(y + rowHeight));
    if (!sheet) {
        error = "the picture would be too large";
        return nullptr;
    }
    CairoPtr cr(cairo_create(sheet.get()));
    cairo_set_source_rgb(cr.get(), 0.96, 0.95, 0.92);
    cairo_paint(cr.get());
    CairoRenderer renderer;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        cairo_set_source_rgb(cr.get(), 0.85, 0.82, 0.78);
        cairo_set_line_width(cr.get(), 1);
        // Half a pixel in, a line of width 1 covers exactly one row or column of pixels instead of
        // blurring over two.
        cairo_rectangle(cr.get(), at[i].x + 0.5, at[i].y + 0.5, c.width - 1, c.height - 1);
        cairo_stroke(cr.get());
        drawText(cr.get(), c.caption, at[i].x + 6, at[i].y + 4, kCaptionSize, false);
        // Shifts the bounds' top left corner to the padding. At scale 2 with bounds starting at x
        // -10, the origin lands 44 pixels into the cell and the left edge at 24.
        Matrix deviceFromLocal{request.scale, 0, 0, request.scale, at[i].x + kPad - c.bounds.x * request.scale,
                               at[i].y + kPad + kCaption - c.bounds.y * request.scale};
        renderer.draw(*c.node, sheet.get(), deviceFromLocal);
        // The marks follow the artwork so that they lie on top of it, with the names last.
        drawMark(cr.get(), deviceFromLocal.apply({0, 0}), 7, 0.9, 0.1, 0.3);
        if (request.markers) drawMarkers(cr.get(), *c.node, deviceFromLocal);
        if (request.holders) drawHolders(cr.get(), c.node, deviceFromLocal, request.scale);
        if (request.names) labelNames(cr.get(), *c.node, deviceFromLocal);
    }
    return sheet;
}

}  // namespace rt::preview
