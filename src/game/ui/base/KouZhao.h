#pragma once
// A face mask. Its number selects the frame of the character's mask picture.
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::base {

class KouZhao : public InteractiveObj {
public:
    int kouZhaoId() const { return _kouZhaoId; }

protected:
    explicit KouZhao(int id = 0) : _kouZhaoId(id) { type = vo::Constant::TYPE_KOU_ZHAO; }
    int _kouZhaoId;
};

}  // namespace hospital::ui::base
