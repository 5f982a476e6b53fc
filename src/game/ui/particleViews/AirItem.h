#pragma once
// The puff of an extinguisher cloud: a white circle of radius 30 at 70 %
// opacity, centred on its origin.
#include "runtime/display/shape.h"

namespace hospital::ui::particleViews {

class AirItem : public rt::Shape {
public:
    AirItem();
};

}  // namespace hospital::ui::particleViews
