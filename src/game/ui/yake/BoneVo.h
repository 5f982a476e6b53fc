#pragma once
// One bone of a robot arm: its display part turns about `fixedPt` (arm
// coordinates) and keeps its drawn relation to the bone's direction.
#include "runtime/display/display_object.h"

namespace hospital::ui::yake {

class BoneVo {
public:
    BoneVo(rt::NodePtr view, rt::Point fixedPt, rt::Point endPt, bool fixedObj = false);

    // The bone's direction becomes `radians`; the view turns with it.
    void setAngle(double radians);
    // Where the bone ends at its current angle.
    rt::Point getEndPt() const;
    // The joint moves to the point, the view with it.
    void moveTo(rt::Point point);

    rt::NodePtr view;
    rt::Point fixedPt, endPt;
    double initRotation;    // degrees, 0 to 360
    double rotationOffset;  // degrees
    double curAngle;        // radians
    double distance, distance_2;
    bool fixedObj;
};

}  // namespace hospital::ui::yake
