#pragma once
// Graphics: a vector drawing recorded as commands and painted with Cairo.
// A fill runs from beginFill to endFill (or the next beginFill / clear) and is
// filled even-odd; lines are stroked with the line style in force when they
// were drawn. A line style or fill change starts a new run. Thickness 0 is a
// hairline of one pixel. Colours are 0xRRGGBB, alphas 0..1.
#include <cairo.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/display/art.h"
#include "runtime/display/display_object.h"

namespace rt {

class Graphics final : public Art {
public:
    // owner: the node to invalidate on every change (may be null).
    explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}

    void clear();
    void beginFill(std::uint32_t color, double alpha = 1);
    void endFill();
    // No line from here on.
    void lineStyle();
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve through the control point.
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void drawRect(double x, double y, double w, double h);
    // ellipseWidth/Height: the size of the corner ellipses (height defaults to width).
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double w, double h);

    bool isEmpty() const { return runs_.empty(); }

    // One filled rectangle, square to the axes, with no line.
    struct SolidRect {
        Rect rect;
        std::uint32_t color = 0;
        double alpha = 1;
    };
    // The drawing when it is exactly one such rectangle.
    std::optional<SolidRect> solidRect() const;

    Rect bounds(bool withStrokes = true) const override;
    void paint(cairo_t* cr) const override;
    bool hitTest(double x, double y) const override;

private:
    struct Paint {
        std::uint32_t color = 0;
        double alpha = 1;
    };
    struct Line {
        double thickness = 0;
        Paint paint;
    };
    struct Op {
        enum Kind { Move, LineTo, Curve, Close } kind;
        double p[6];
    };
    struct Run {
        std::optional<Paint> fill;
        std::optional<Line> line;
        std::vector<Op> ops;
    };

    Run& currentRun();
    void startRun();
    void add(Op op);
    void touched();
    static void tracePath(cairo_t* cr, const Run& run);
    Rect measure(bool withStrokes) const;

    DisplayObject* owner_;
    std::optional<Paint> fill_;
    std::optional<Line> line_;
    std::vector<Run> runs_;
    bool runOpen_ = false;
    Point pen_;
    // bounds(false) and bounds(true), measured on first use after a change.
    mutable std::optional<Rect> measured_[2];
};

// A node that only draws its Graphics.
class Shape : public DisplayObject {
public:
    Shape();
    Graphics& graphics() { return *graphics_; }
    const Graphics& graphics() const { return *graphics_; }

private:
    std::shared_ptr<Graphics> graphics_;
};

}  // namespace rt
