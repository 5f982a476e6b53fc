/*
 * Does the straight-line geometry for floor segments: position at a coordinate, crossings, and
 * small steps off the line. The constructor derives slope and intercept once, and the other
 * methods rely on them, so changing pt1 or pt2 later leaves k, b and the bounds stale. A vertical
 * segment is marked by a slope that is not a number, which is why methods test isVertical() before
 * using k.
 */
#include "game/vo/LineVo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/Log.h"

namespace hospital::vo {
namespace {

constexpr double kSlack = 0.001;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string pointText(rt::Point p) {
    std::string out;
    detail::appendValue(out, rt::Value(p));
    return out;
}

}  // namespace

LineVo::LineVo(rt::Point p1, rt::Point p2)
    : pt1(p1), pt2(p2), minX(std::min(p1.x, p2.x)), maxX(std::max(p1.x, p2.x)), minY(std::min(p1.y, p2.y)),
      maxY(std::max(p1.y, p2.y)) {
    if (std::abs(p2.x - p1.x) < 1) {
        k = kNaN;
        b = p1.x;
    } else {
        // Ends (10, 20) and (30, 30) give k = 0.5 and b = 20 - 0.5 * 10 = 15.
        k = (p2.y - p1.y) / (p2.x - p1.x);
        b = p1.y - k * p1.x;
    }
}

bool LineVo::isVertical() const { return std::isnan(k); }

double LineVo::getY(double x) const { return k * x + b; }

double LineVo::getX(double y) const {
    if (isVertical()) return b;
    // A flat line has no single x for a y, and dividing by its zero slope must be avoided.
    if (k == 0) return kNaN;
    return (y - b) / k;
}

double LineVo::getLength() const { return std::hypot(pt2.x - pt1.x, pt2.y - pt1.y); }

double LineVo::getAngle() const { return std::atan2(pt2.y - pt1.y, pt2.x - pt1.x); }

double LineVo::getReverseAngle() const { return std::atan2(pt1.y - pt2.y, pt1.x - pt2.x); }

bool LineVo::inBounds(rt::Point p) const {
    return p.x >= minX - kSlack && p.x <= maxX + kSlack && p.y >= minY - kSlack && p.y <= maxY + kSlack;
}

rt::Rect LineVo::getRect() const { return {minX, minY, maxX - minX, maxY - minY}; }

bool LineVo::isOnLine(rt::Point p) const {
    if (isVertical()) return std::abs(p.x - b) < kSlack;
    // Directly above or below pt1 the slope would divide by almost zero, so the heights are
    // compared instead.
    if (std::abs(p.x - pt1.x) < kSlack) return std::abs(p.y - pt1.y) < kSlack;
    double slope = (p.y - pt1.y) / (p.x - pt1.x);
    double intercept = p.y - slope * p.x;
    return std::abs(slope - k) < kSlack && std::abs(intercept - b) < kSlack;
}

bool LineVo::crossPoint(const LineVo& other, rt::Point& at) const {
    if (isVertical() && other.isVertical()) return false;
    rt::Point p;
    if (isVertical()) {
        p = {b, other.getY(b)};
    } else if (other.isVertical()) {
        p = {other.b, getY(other.b)};
    } else {
        // Near-parallel lines count as not crossing, even when they coincide; this also keeps the
        // divisor below away from zero.
        if (std::abs(k - other.k) < kSlack) return false;
        // For y = 0.5x + 15 and y = -0.5x + 35, x is (35 - 15) / (0.5 + 0.5) = 20, and y is 25.
        double x = (other.b - b) / (k - other.k);
        p = {x, getY(x)};
    }
    // The lines may meet beyond the segments' ends; `at` is left untouched in that case.
    if (!inBounds(p) || !other.inBounds(p)) return false;
    at = p;
    return true;
}

rt::Point LineVo::stepAway(rt::Point from, const std::vector<rt::Point>& toward) const {
    for (rt::Point p : toward) {
        if (isOnLine(p)) continue;
        double dx = p.x - from.x, dy = p.y - from.y, length = std::hypot(dx, dy);
        if (length == 0) return from;
        // From (0, 0) toward (30, 40) the length is 50, so the step ends at (6, 8).
        return {from.x + dx / length * 10, from.y + dy / length * 10};
    }
    return from;
}

std::string LineVo::toString() const {
    std::string out = "line pt1 " + pointText(pt1) + ",pt2 " + pointText(pt2) + ",k=";
    detail::appendNumber(out, k);
    out += ",b=";
    detail::appendNumber(out, b);
    return out;
}

std::vector<LineVo> LineVo::polyline(const std::vector<rt::Point>& points) {
    std::vector<LineVo> lines;
    // Starting at 1 pairs each point with its predecessor; fewer than two points yield no
    // segments.
    for (std::size_t i = 1; i < points.size(); ++i) lines.emplace_back(points[i - 1], points[i]);
    return lines;
}

}  // namespace hospital::vo
