#pragma once
// A segment of a floor line: its ends, slope and intercept, and the bounds of
// the two ends. Ends less than 1 px apart horizontally make a vertical
// segment: its slope is not a number and `b` holds its x.
#include <string>
#include <vector>

#include "runtime/base/geom.h"

namespace hospital::vo {

class LineVo {
public:
    LineVo(rt::Point p1, rt::Point p2);

    rt::Point pt1, pt2;
    double k = 0;
    double b = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;

    bool isVertical() const;
    // The line's y at x (not a number for a vertical segment).
    double getY(double x) const;
    // The line's x at y (a vertical segment's own x; not a number for a flat one).
    double getX(double y) const;
    bool containX(double x) const { return minX <= x && x <= maxX; }
    double getLength() const;
    // Radians from pt1 to pt2, and from pt2 to pt1.
    double getAngle() const;
    double getReverseAngle() const;
    // Whether the point lies within the ends' bounds, with 0.001 of slack.
    bool inBounds(rt::Point p) const;
    rt::Rect getRect() const;
    // Whether the point lies on the segment's line (slope and intercept within 0.001).
    bool isOnLine(rt::Point p) const;
    // The crossing point with another segment within both segments' bounds, if any.
    bool crossPoint(const LineVo& other, rt::Point& at) const;
    // A step of 10 px from `from` away from the line, toward the first point of `toward` not on it.
    rt::Point stepAway(rt::Point from, const std::vector<rt::Point>& toward) const;
    LineVo clone() const { return *this; }
    std::string toString() const;

    // The segments of the polyline through the points.
    static std::vector<LineVo> polyline(const std::vector<rt::Point>& points);
};

}  // namespace hospital::vo
