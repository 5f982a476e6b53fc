#pragma once
// A water drop: a white circle of radius 5 at 80 % opacity. Its user moves it
// and keeps the drop's velocity on it.
#include "runtime/base/geom.h"
#include "runtime/display/shape.h"

namespace hospital::ui::particles {

class WaterParticle : public rt::Shape {
public:
    WaterParticle();

    rt::Point velocity;
};

}  // namespace hospital::ui::particles
