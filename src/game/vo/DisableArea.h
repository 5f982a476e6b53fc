#pragma once
// The placement records of a floor surface: a blocked rectangle with its push
// rules, and one segment of a floor line that dropped items settle onto.
#include <optional>
#include <string>
#include <vector>

#include "game/vo/LineVo.h"
#include "runtime/base/geom.h"

namespace hospital::vo {

// One push rule of a blocked area: along "x" or "y", to the side of the
// offset's sign, ending |offset| px beyond the area's edge.
struct AdjustMethod {
    static constexpr const char* X = "x";
    static constexpr const char* Y = "y";

    std::string direction;
    double offset = 0;
};

class DisableArea {
public:
    rt::Rect rect;
    std::vector<AdjustMethod> adjustMethods;

    void addAdjustPolicy(const AdjustMethod& rule);
    // The push that takes an item's rectangle out of the area by the rules, or none.
    std::optional<rt::Point> adjust(const rt::Rect& r) const;
    // Whether the rectangle stands in the area as its last x rule sees it.
    bool contains(const rt::Rect& r) const;

private:
    std::optional<AdjustMethod> lastX_;  // the last x rule added
};

// A floor line segment: an item whose bottom centre lies over it and whose
// bottom is above it goes down onto it.
class DisableTrapezoid {
public:
    explicit DisableTrapezoid(LineVo l) : line(std::move(l)) {}

    LineVo line;

    // The displacement (0, dy) that sets the rectangle's bottom on the line, or none.
    // The x argument is not used.
    std::optional<rt::Point> handleView(const rt::Rect& r, double x = 0) const;
};

}  // namespace hospital::vo
