#pragma once
// The spring rocking horse of floor 2. Its timeline rests on frame 1 and
// rocks from frame 2 back round to frame 1. A character or a baby whose valid
// rectangle overlaps the saddle is set on the horse at once (the rider before
// it is handed back), in a rider layer inside `horse` that rocks with it, and
// the horse rocks. A tap on the horse (press and release by one pointer less
// than 30 stage pixels apart) rocks it with "FX_TAN_MA"; a press on the rider
// is the rider's own.
#include "game/ui/base/OccupantHolder.h"
#include "game/vo/Constant.h"

namespace hospital::ui::f2 {

class TanHuangMa : public base::OccupantHolder {
public:
    static constexpr const char* CLASS_NAME = "ui.f2.TanHuangMa";
    static constexpr double TAP_DISTANCE = 30;

    TanHuangMa();
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    rt::Sprite* riders() const { return riders_.get(); }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void onDown(rt::Event& event);
    void onUp(rt::Event& event);
    void rock();

    std::shared_ptr<rt::Sprite> riders_;
    int touchedId = vo::Constant::DEFAULT_TOUCHED_ID;
    std::optional<rt::Point> touchPt;
};

}  // namespace hospital::ui::f2
