/*
 * Each shape takes its measures and colours in the constructor and keeps them unchanged, so
 * painting it again gives the same picture. A shape reports its extent through bounds and draws
 * itself in the same local coordinates through paint, leaving position, rotation and alpha to the
 * node that carries it. Paint works on the caller's Cairo context and leaves its source colour and
 * line width changed.
 */
#pragma once
// Vector art of the synthetic benchmark scene: plain shapes drawn by code.
#include <cairo.h>

#include <cmath>
#include <random>

#include "runtime/display/art.h"

namespace rt::bench {

// Alpha defaults to 1, so the three-value colours used below are opaque.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

inline void setSource(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// A floor: sky gradient, a wall band and rows of windows and doors.
class FloorArt final : public Art {
public:
    FloorArt(double width, double height) : w_(width), h_(height) {}
    Rect bounds(bool = true) const override { return {0, 0, w_, h_}; }
    void paint(cairo_t* cr) const override {
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h_);
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.8, 0.95);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.95, 0.9, 0.8);
        cairo_set_source(cr, sky);
        // Paint fills the whole current clip, not just the bounds rectangle.
        cairo_paint(cr);
        // The context holds its own reference to the pattern once it is the source, so this
        // releases only the local one.
        cairo_pattern_destroy(sky);
        for (double x = 40; x < w_; x += 320) {
            setSource(cr, {0.9, 0.95, 1.0});
            cairo_rectangle(cr, x, 160, 200, 260);
            // Keeps the rectangle as the current path so that the stroke below can outline it.
            cairo_fill_preserve(cr);
            setSource(cr, {0.4, 0.3, 0.2});
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
        }
        setSource(cr, {0.7, 0.55, 0.4});
        // The band takes the lowest quarter: for a height of 1080 it runs from 810 to 1080.
        cairo_rectangle(cr, 0, h_ * 0.75, w_, h_ * 0.25);
        cairo_fill(cr);
    }

private:
    double w_, h_;
};

// A closed wobbly outline with a fill and a stroke, about `size` across.
class BlobArt final : public Art {
public:
    BlobArt(double size, unsigned seed) : size_(size) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> u(0, 1);
        // Each radius is 0.3 to 0.5 of the size, so a blob of size 100 has corners 30 to 50 from
        // its centre.
        for (double& r : radii_) r = size / 2 * (0.6 + 0.4 * u(rng));
        fill_ = {u(rng), u(rng), u(rng), 1};
    }
    Rect bounds(bool = true) const override { return {-size_ / 2 - 3, -size_ / 2 - 3, size_ + 6, size_ + 6}; }
    void paint(cairo_t* cr) const override {
        // Taken from the array, so resizing radii_ changes the number of corners with no edit
        // here.
        constexpr int n = sizeof(radii_) / sizeof(radii_[0]);
        for (int i = 0; i < n; ++i) {
            double t = 2 * M_PI * i / n;
            // With no current point the first call acts as a move, so the path must be empty on
            // entry.
            cairo_line_to(cr, radii_[i] * std::cos(t), radii_[i] * std::sin(t));
        }
        cairo_close_path(cr);
        setSource(cr, fill_);
        cairo_fill_preserve(cr);
        setSource(cr, {0.2, 0.15, 0.1});
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }

private:
    double size_;
    double radii_[14];
    Rgba fill_;
};

// An ellipse centred on the origin; `stroke` false for soft shapes such as light patches.
class EllipseArt final : public Art {
public:
    EllipseArt(double rx, double ry, Rgba fill, bool stroke = true) : rx_(rx), ry_(ry), fill_(fill), stroke_(stroke) {}
    // The outline is 3 wide and reaches 1.5 past the ellipse; the margin of 2 covers it and is
    // kept for unstroked shapes too.
    Rect bounds(bool = true) const override { return {-rx_ - 2, -ry_ - 2, 2 * rx_ + 4, 2 * ry_ + 4}; }
    void paint(cairo_t* cr) const override {
        cairo_save(cr);
        // A unit circle is stretched into the ellipse, so both radii must be nonzero or Cairo
        // rejects the matrix. The scale is undone before stroking; otherwise the pen would be
        // stretched too and the outline would vary in width.
        cairo_scale(cr, rx_, ry_);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setSource(cr, fill_);
        if (!stroke_) {
            cairo_fill(cr);
            return;
        }
        cairo_fill_preserve(cr);
        setSource(cr, {0.1, 0.1, 0.1});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }

private:
    double rx_, ry_;
    Rgba fill_;
    bool stroke_;
};

// A filled rectangle from the origin (the night sheet).
class SheetArt final : public Art {
public:
    SheetArt(double w, double h, Rgba fill) : w_(w), h_(h), fill_(fill) {}
    // There is no outline, so the bounds need no margin.
    Rect bounds(bool = true) const override { return {0, 0, w_, h_}; }
    void paint(cairo_t* cr) const override {
        setSource(cr, fill_);
        cairo_rectangle(cr, 0, 0, w_, h_);
        cairo_fill(cr);
    }

private:
    double w_, h_;
    Rgba fill_;
};

}  // namespace rt::bench
