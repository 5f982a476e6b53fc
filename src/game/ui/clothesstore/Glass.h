#pragma once
// Glasses: `glassId` is the frame of the character's glasses picture (see Hat.h for the rule).
#include "game/ui/clothesstore/Hat.h"

namespace hospital::ui::clothesstore {

class Glass : public base::InteractiveObj {
public:
    Glass() { type = vo::Constant::TYPE_GLASS; }
    int glassId();

protected:
    int _glassId = -1;
};

}  // namespace hospital::ui::clothesstore
