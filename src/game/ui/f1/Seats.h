#pragma once
// The seats and the reception counter of floor 1's hall, each a thin class
// carrying its numbers.
#include "game/ui/base/BaseLongChair.h"
#include "game/ui/base/SeatRow.h"
#include "game/ui/base/ServiceCenter.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::f1 {

class ThreeChairs : public base::SeatRow {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.ThreeChairs";
    ThreeChairs();
};

// The waiting bench.
class LongChair : public base::BaseLongChair {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.LongChair";
};

// The reception counter: character 1 stands behind it from its first stage.
class ServiceCenter : public base::ServiceCenter, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.ServiceCenter";
    ServiceCenter();
};

}  // namespace hospital::ui::f1
