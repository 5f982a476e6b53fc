#pragma once
// Where a pop-up drawn for the 1920 x 1080 design area stands so that the area
// is centred in the visible part of its parent.
#include "runtime/display/display_object.h"

namespace hospital::ui::base {

void centreDesignArea(rt::DisplayObject& popUp);

}  // namespace hospital::ui::base
