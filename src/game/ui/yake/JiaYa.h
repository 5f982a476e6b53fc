#pragma once
// Braces. Their kind selects the braces picture on the character's grin and
// the sound "FX_YA_" + kind it plays when they go on.
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::yake {

class JiaYa : public base::InteractiveObj {
public:
    int yaType() const { return _yaType; }

protected:
    explicit JiaYa(int kind = 0) : _yaType(kind) { type = vo::Constant::TYPE_JIA_YA; }
    int _yaType;
};

}  // namespace hospital::ui::yake
