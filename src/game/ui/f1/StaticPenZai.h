#pragma once
// The big flower pot of floor 1: a fixed piece that stands behind movable things.
#include "game/vo/SortChildren.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::f1 {

class StaticPenZai : public rt::MovieClip, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.StaticPenZai";
};

}  // namespace hospital::ui::f1
