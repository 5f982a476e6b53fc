#pragma once
// The shower stall of the mother-and-baby room. Characters stand in it (any
// number, on y 230 at their own x) in a holder behind the curtain `lian`,
// and take no drops there. One finger at a time draws the curtain: moving
// right closes it (horizontal scale 0.4 at x -124 open, 1 at x -28 closed,
// 318 px of finger for the whole scale), with "FX_LIAN" looping while it
// moved within the last second. A closed curtain (scale above 0.8) lets no
// one in. A tap on `btnShower` turns the water on (frame 2, "FX_SHOWER"
// bound to the stall while on screen) and off.
#include <optional>

#include "game/ui/base/OccupantHolder.h"

namespace hospital::ui::muyingshi {

class YuLianC : public base::OccupantHolder {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.YuLianC";
    static constexpr double OPEN_SCALE = 0.4, OPEN_X = -124;
    static constexpr double CLOSED_SCALE = 1, CLOSED_X = -28;
    static constexpr double PULL_WIDTH = 318;  // px of finger for the whole scale
    static constexpr double REFUSING_SCALE = 0.8;
    static constexpr double FLOOR_Y = 230;
    static constexpr double QUIET_MS = 1000;
    static constexpr const char* CURTAIN_SOUND = "FX_LIAN";
    static constexpr const char* SHOWER_SOUND = "FX_SHOWER";

    YuLianC();
    ~YuLianC() override;
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    rt::Sprite* container() const { return container_.get(); }
    bool isCurtainHeld() const { return touchInfo_.has_value(); }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    struct TouchInfo {
        int id;
        double lastX;
    };
    void onCurtainDown(rt::Event& event);
    void onStageMove(rt::Event& event);
    void onStageUp(rt::Event& event);
    void onSoundCheck(const rt::RecordPtr& tick);
    void onShowerTap(rt::Event& event);
    void letGo();

    std::shared_ptr<rt::Sprite> container_;
    rt::NodePtr lian_;
    std::optional<TouchInfo> touchInfo_;
    bool isSoundOn_ = false;
    std::uint32_t lastStamp_ = 0;
    std::weak_ptr<rt::DisplayObject> listeningStage_;
};

}  // namespace hospital::ui::muyingshi
