#pragma once
// Hats and glasses: their number selects the frame of the character's hat or
// glasses picture. A kind that sets no number takes the last character of its
// class name on the first read (a digit d gives d, a letter 0) and keeps it.
#include <string>

#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::clothesstore {

// The last character of the node's class name as a number; 0 for a letter.
int numberFromClassName(const rt::DisplayObject& node);

class Hat : public base::InteractiveObj {
public:
    Hat() { type = vo::Constant::TYPE_HAT; }
    int hatId();

protected:
    int _hatId = -1;
};

}  // namespace hospital::ui::clothesstore
