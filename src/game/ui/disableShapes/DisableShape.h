#pragma once
// The placement markers a place's artwork draws inside its `areaViews`
// layer. A floor surface reads them once and removes them:
//   DisableLine      floor lines through its children p1, p2, ... (in order);
//   Disable2Bottom   a blocked area pushing items below it (y +10),
//   Disable2Up       above it (y -10), Disable2Left (x -10), Disable2Right (x +10),
//   Disable2BottomLeft (y +10, then x -10), Disable2BottomRight (y +10, then x +10);
//   any other marker a blocked area that never pushes.
// Each class is linked as "ui.disableShapes.<Name>".
#include <string>
#include <vector>

#include "game/vo/DisableArea.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::disableShapes {

class DisableShape : public rt::MovieClip {
public:
    // The push rules of the area this marker blocks, in order.
    virtual std::vector<vo::AdjustMethod> adjustMethods() const { return {}; }
    // A marker answers no push of its own.
    rt::Point adjust(const rt::Rect& /*r*/) const { return {0, 0}; }
};

class DisableLine : public DisableShape {
public:
    // The children p1, p2, ... while the next name exists, in `space`'s coordinates.
    std::vector<rt::Point> points(const rt::DisplayObject& space) const;
};

class Disable2Bottom : public DisableShape {
public:
    std::vector<vo::AdjustMethod> adjustMethods() const override { return {{vo::AdjustMethod::Y, 10}}; }
};
class Disable2Up : public DisableShape {
public:
    std::vector<vo::AdjustMethod> adjustMethods() const override { return {{vo::AdjustMethod::Y, -10}}; }
};
class Disable2Left : public DisableShape {
public:
    std::vector<vo::AdjustMethod> adjustMethods() const override { return {{vo::AdjustMethod::X, -10}}; }
};
class Disable2Right : public DisableShape {
public:
    std::vector<vo::AdjustMethod> adjustMethods() const override { return {{vo::AdjustMethod::X, 10}}; }
};
class Disable2BottomLeft : public DisableShape {
public:
    std::vector<vo::AdjustMethod> adjustMethods() const override {
        return {{vo::AdjustMethod::Y, 10}, {vo::AdjustMethod::X, -10}};
    }
};
class Disable2BottomRight : public DisableShape {
public:
    std::vector<vo::AdjustMethod> adjustMethods() const override {
        return {{vo::AdjustMethod::Y, 10}, {vo::AdjustMethod::X, 10}};
    }
};

// What a layer of markers gives, in `space`'s coordinates: the blocked areas
// and the floor lines, in the layer's child order.
struct Markers {
    std::vector<vo::DisableArea> areas;
    std::vector<vo::DisableTrapezoid> lines;
};
Markers readMarkers(const rt::DisplayObjectContainer& layer, const rt::DisplayObject& space);
// The blocked area of one marker that is not a DisableLine.
vo::DisableArea areaOf(const rt::DisplayObject& marker, const rt::DisplayObject& space);
// The floor lines of a DisableLine.
std::vector<vo::DisableTrapezoid> linesOf(const DisableLine& marker, const rt::DisplayObject& space);

// Links the marker classes to their names.
void registerClasses();

}  // namespace hospital::ui::disableShapes
