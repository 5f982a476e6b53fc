#pragma once
// The reception counter and the eye-test corner of the eye and dental clinic.
#include "game/ui/base/ServiceCenter.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::yake {

// The reception counter: character 4 stands behind it from when the room is built.
class ServiceCenter : public base::ServiceCenter, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.ServiceCenter";
    ServiceCenter();
};

// The eye-test corner: characters stand before the chart `tuan`, which shows
// its frame 4 until the examination chair changes it.
class YanKeArea : public base::ServiceCenter {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.YanKeArea";
    static constexpr int START_CHART = 4;
    YanKeArea();
    void onConstructed() override;
};

}  // namespace hospital::ui::yake
