#pragma once
// The mobile rubbish bin: dragged about like any item, it swallows a
// destroyable thing let go near its mouth as the fixed bins do (into itself,
// shrinking to the mouth in 0.5 s, then the thing's reborn). Nothing inside
// it takes presses. It refuses characters, the wheelchair, the stretcher and
// coins, and, as every bin, what reborn would leave inside for good.
#include "game/ui/base/InteractiveContainer.h"

namespace hospital::ui::base {

class YiDongLaJiTong : public InteractiveContainer {
public:
    static constexpr const char* CLASS_NAME = "ui.base.YiDongLaJiTong";
    static constexpr rt::Point MOUTH{44, -87};
    static constexpr double REACH = 100;

    YiDongLaJiTong();
    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
};

}  // namespace hospital::ui::base
