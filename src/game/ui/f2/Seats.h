#pragma once
// The sofa and the nurses' counter of floor 2's hall, each a thin class
// carrying its numbers; the rocking horse is TanHuangMa.
#include "game/ui/base/SeatRow.h"
#include "game/ui/base/ServiceCenter.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::f2 {

class TwoSofas : public base::SeatRow, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f2.TwoSofas";
    TwoSofas();
};

// The nurses' counter: character 6 stands behind it from its first stage.
class ServiceCenter : public base::ServiceCenter, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f2.ServiceCenter";
    ServiceCenter();
};

}  // namespace hospital::ui::f2
