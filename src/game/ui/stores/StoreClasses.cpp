#include "game/ui/stores/StoreClasses.h"

#include "game/Linkage.h"
#include "game/ui/base/BaseEV.h"
#include "game/ui/base/EVIndicator.h"
#include "game/ui/base/ZhiTi.h"
#include "game/ui/f2/Doors.h"
#include "game/ui/f3/Doors.h"
#include "game/ui/f4/Doors.h"

namespace hospital::ui::stores {

void registerClasses() {
    link<base::ZhiTi>(base::ZhiTi::CLASS_NAME);
    link<base::EVIndicator>(base::EVIndicator::CLASS_NAME);
    for (const char* housing : {"ui.f1.EV", "ui.f2.EV2", "ui.f3.EV3", "ui.f4.EV4"}) link<base::BaseEV>(housing);
    link<f2::MenZhenDoor>("ui.f2.MenZhenDoor");
    link<f2::YaKeDoor>("ui.f2.YaKeDoor");
    link<f3::MuYingShiDoor>("ui.f3.MuYingShiDoor");
    link<f3::ShouShuShiDoor>("ui.f3.ShouShuShiDoor");
    link<f4::BingFangDoor>("ui.f4.BingFangDoor");
    link<f4::CanTingDoor>("ui.f4.CanTingDoor");
}

}  // namespace hospital::ui::stores
